// The reader's numbers are a few digits long: a tight loop without a limit
// check reads them, and longer texts take the checked loop.
#include "document/decimal.h"

#include <string>

#include "support/errors.h"

namespace tovalu::decimal_internal {

int64_t Parse(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return kNotANumber;
  if (text.size() <= 9) {  // below 10^9: no limit to check
    uint32_t value = 0;
    for (char c : text) {
      const auto digit = static_cast<uint32_t>(static_cast<uint8_t>(c) - '0');
      if (digit > 9) return kNotANumber;
      value = value * 10 + digit;
    }
    return negative ? -int64_t{value} : int64_t{value};
  }
  // The magnitude may reach 2^31 for the lowest negative value.
  const int64_t limit = negative ? int64_t{1} << 31 : (int64_t{1} << 31) - 1;
  int64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return kNotANumber;
    value = value * 10 + (c - '0');
    if (value > limit) return kNotANumber;
  }
  return negative ? -value : value;
}

std::optional<int64_t> ParseWide(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  constexpr std::size_t kMostDigits = 18;  // below 10^18 < 2^63
  if (text.empty() || text.size() > kMostDigits) return std::nullopt;
  int64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return negative ? -value : value;
}

void ThrowNotANumber(std::string_view text, std::string_view what) {
  throw FormatError(std::string(what) + " \"" + std::string(text) +
                    "\" is not a number");
}

}  // namespace tovalu::decimal_internal

namespace tovalu {

int64_t TuningNumberOrThrow(std::string_view text, std::string_view what) {
  const std::optional<int64_t> value = decimal_internal::ParseWide(text);
  if (!value) decimal_internal::ThrowNotANumber(text, what);
  return *value;
}

}  // namespace tovalu
