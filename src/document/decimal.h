// Decimal numbers in documents: an optional sign and decimal digits that fit
// a signed 32-bit integer. Nothing else (blanks, hexadecimal, an empty text)
// is a number.
#ifndef TOVALU_DOCUMENT_DECIMAL_H_
#define TOVALU_DOCUMENT_DECIMAL_H_

#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace tovalu {

namespace decimal_internal {

// What Parse gives for a text that is not a number: no int32 value.
inline constexpr int64_t kNotANumber = std::numeric_limits<int64_t>::min();

// The number, or kNotANumber. A plain integer comes back in a register, where
// an optional returned from another unit is assembled in memory and read back
// at a stall; the inline wrappers below build it at the caller instead.
[[nodiscard]] int64_t Parse(std::string_view text);

[[noreturn]] void ThrowNotANumber(std::string_view text, std::string_view what);

// An optional sign and up to 18 decimal digits: every value the writer puts
// in a tuning element (unsigned 32-bit numbers, kHz of those) fits.
[[nodiscard]] std::optional<int64_t> ParseWide(std::string_view text);

}  // namespace decimal_internal

[[nodiscard]] inline std::optional<int32_t> ParseDecimal(
    std::string_view text) {
  const int64_t value = decimal_internal::Parse(text);
  if (value == decimal_internal::kNotANumber) return std::nullopt;
  return static_cast<int32_t>(value);
}

// ParseDecimal, or a FormatError naming `what` and the text.
[[nodiscard]] inline int32_t DecimalOrThrow(std::string_view text,
                                            std::string_view what) {
  const int64_t value = decimal_internal::Parse(text);
  if (value == decimal_internal::kNotANumber) {
    decimal_internal::ThrowNotANumber(text, what);
  }
  return static_cast<int32_t>(value);
}

// A number of a tuning element, which the writer writes unsigned: a negative
// frequency comes back as a number above the signed range, and the caller
// keeps its low bits, so that a saved set opens again. A FormatError naming
// `what` and the text when it is no number.
[[nodiscard]] int64_t TuningNumberOrThrow(std::string_view text,
                                          std::string_view what);

}  // namespace tovalu

#endif  // TOVALU_DOCUMENT_DECIMAL_H_
