#include "document/decimal.h"

#include <string>

#include "support/errors.h"

namespace tovalu {

std::optional<int32_t> ParseDecimal(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  if (text.size() <= 9) {  // below 10^9: no limit to check
    uint32_t value = 0;
    for (char c : text) {
      const auto digit = static_cast<uint32_t>(static_cast<uint8_t>(c) - '0');
      if (digit > 9) return std::nullopt;
      value = value * 10 + digit;
    }
    const auto magnitude = static_cast<int32_t>(value);
    return negative ? -magnitude : magnitude;
  }
  // The magnitude may reach 2^31 for the lowest negative value.
  const int64_t limit = negative ? int64_t{1} << 31 : (int64_t{1} << 31) - 1;
  int64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    if (value > limit) return std::nullopt;
  }
  return static_cast<int32_t>(negative ? -value : value);
}

int32_t DecimalOrThrow(std::string_view text, std::string_view what) {
  if (const std::optional<int32_t> value = ParseDecimal(text)) return *value;
  throw FormatError(std::string(what) + " \"" + std::string(text) +
                    "\" is not a number");
}

}  // namespace tovalu
