// Stand-ins for the characters that the records' single-byte texts cannot
// hold: the nearest text the receiver can show (Ł → L, € → EUR), from one
// table of our own so that every build reads a name to the same bytes.
#ifndef TOVALU_DOCUMENT_STAND_INS_H_
#define TOVALU_DOCUMENT_STAND_INS_H_

#include <optional>
#include <string>
#include <string_view>

namespace tovalu {

// What stands in for `code_point` in UTF-8 (possibly empty: dropped), or
// nullopt when the byte conversion holds it as it is. A character that
// neither holds becomes "?".
[[nodiscard]] std::optional<std::string_view> StandInFor(char32_t code_point);

// `utf8` with every character that the byte conversion cannot hold replaced
// by its stand-in, and every byte that is not part of a well-formed UTF-8
// sequence by "?". nullopt when nothing needs replacing.
[[nodiscard]] std::optional<std::string> WithStandIns(std::string_view utf8);

}  // namespace tovalu

#endif  // TOVALU_DOCUMENT_STAND_INS_H_
