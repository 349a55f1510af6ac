// Texts from a set or a log made safe for a terminal, and their width there.
#ifndef TOVALU_TOOLS_STC_TERMINAL_TEXT_H_
#define TOVALU_TOOLS_STC_TERMINAL_TEXT_H_

#include <cstddef>
#include <string>
#include <string_view>

namespace tovalu::stc {

// `text` with every control character written as an escape: C0 controls and
// DEL as \xNN, C1 controls as \u0080 to \u009F, bytes that are no UTF-8 as
// \xNN; a backslash stays as it is. With `keep_line_breaks`, LF, CR and TAB
// pass (for a log's own lines).
std::string Printable(std::string_view text, bool keep_line_breaks = false);

// The columns a terminal gives the UTF-8 `text`: two for East Asian wide and
// full-width characters, none for combining marks, one for any other.
std::size_t DisplayWidth(std::string_view text);

// `text` followed by blanks up to `width` columns.
std::string PadToWidth(std::string text, std::size_t width);

}  // namespace tovalu::stc

#endif  // TOVALU_TOOLS_STC_TERMINAL_TEXT_H_
