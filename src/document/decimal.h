// Decimal numbers in documents: an optional sign and decimal digits that fit
// a signed 32-bit integer. Nothing else (blanks, hexadecimal, an empty text)
// is a number.
#ifndef TOVALU_DOCUMENT_DECIMAL_H_
#define TOVALU_DOCUMENT_DECIMAL_H_

#include <cstdint>
#include <optional>
#include <string_view>

namespace tovalu {

[[nodiscard]] std::optional<int32_t> ParseDecimal(std::string_view text);

// ParseDecimal, or a FormatError naming `what` and the text.
[[nodiscard]] int32_t DecimalOrThrow(std::string_view text,
                                     std::string_view what);

}  // namespace tovalu

#endif  // TOVALU_DOCUMENT_DECIMAL_H_
