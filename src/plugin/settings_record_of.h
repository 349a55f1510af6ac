// Finding the settings record that a host context names, and telling the user
// when it names none.
#ifndef TOVALU_PLUGIN_SETTINGS_RECORD_OF_H_
#define TOVALU_PLUGIN_SETTINGS_RECORD_OF_H_

#include <cstdint>
#include <string>

#include "records/settings_layout.h"

namespace tovalu {

class Platform;

// The message for a host context without a settings record; German for
// language index 0, English otherwise.
[[nodiscard]] std::string NoSettingsRecordMessage(int language_index);

// The settings record named by the host's SettingsPointer. When it names none
// (0, or on 64-bit builds no live record) the user gets NoSettingsRecordMessage
// in a plain message box and the result is null: the export then changes
// nothing.
[[nodiscard]] uint8_t* SettingsRecordOf(Platform& platform,
                                        ConstHostContextView host,
                                        int language_index);

}  // namespace tovalu

#endif  // TOVALU_PLUGIN_SETTINGS_RECORD_OF_H_
