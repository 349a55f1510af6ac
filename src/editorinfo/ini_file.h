// Reading values from the text of an INI file, as the system's profile
// functions do: section and key names without regard to case, blanks around
// names and values ignored, ';' comment lines.
#ifndef TOVALU_EDITORINFO_INI_FILE_H_
#define TOVALU_EDITORINFO_INI_FILE_H_

#include <optional>
#include <string_view>

namespace tovalu {

// The value of `key` in the first `section` that holds it; nullopt when
// absent.
std::optional<std::string_view> IniValue(std::string_view text,
                                         std::string_view section,
                                         std::string_view key);

// A boolean key: a whole number (true when not 0) or "true"/"false" in any
// case; `fallback` when absent or anything else.
bool IniBool(std::string_view text, std::string_view section,
             std::string_view key, bool fallback);

}  // namespace tovalu

#endif  // TOVALU_EDITORINFO_INI_FILE_H_
