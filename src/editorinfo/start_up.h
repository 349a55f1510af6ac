// The plug-in's start-up: Plugin::EditorInformation and
// Plugin::EIFromSettings are defined in start_up.cc beside the helpers below.
#ifndef TOVALU_EDITORINFO_START_UP_H_
#define TOVALU_EDITORINFO_START_UP_H_

#include <cstdint>
#include <string>

#include "editorinfo/previous_call.h"
#include "editorinfo/working_folders.h"

namespace tovalu {

// The saved document set that ExportEIFromSettings reloads: the work copy
// TempFolder + "TovaluSTC" + number + ".tmp", or for number 0 the stored
// satellite set AppDataFolder + "TovaluSTC.sat".
std::string EIFromSettingsDocumentPath(const WorkingFolders& folders,
                                       int32_t number);

// What the panel and menu builders take from the editor information copy.
PreviousCallFacts FactsOfPreviousCall(const uint8_t* editor_information_copy);

}  // namespace tovalu

#endif  // TOVALU_EDITORINFO_START_UP_H_
