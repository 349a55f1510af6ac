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
