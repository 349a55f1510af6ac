// ExportOpenFile's work (Plugin::OpenFile, defined in open_file.cc) and what
// it shows the user.
#ifndef TOVALU_DOCUMENT_OPEN_FILE_H_
#define TOVALU_DOCUMENT_OPEN_FILE_H_

#include <cstdint>
#include <string>

#include "records/settings_layout.h"

namespace tovalu {

// The host's language index: its Language byte when the host marks it valid
// (LanguageValid 99, build above 67), else 1 (English).
[[nodiscard]] int HostLanguageIndex(ConstHostContextView host);

// The message for a set with more items than the channel table holds; German
// for language index 0, English otherwise.
[[nodiscard]] std::string TooManyChannelsMessage(uint32_t item_count,
                                                 int language_index);

}  // namespace tovalu

#endif  // TOVALU_DOCUMENT_OPEN_FILE_H_
