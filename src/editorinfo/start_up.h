// The start-up's description of the receiver family: the field model and list
// limits it makes, and the host's editor information record it fills.
#ifndef TOVALU_EDITORINFO_START_UP_H_
#define TOVALU_EDITORINFO_START_UP_H_

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "editorinfo/field_model.h"
#include "editorinfo/list_limits.h"
#include "editorinfo/previous_call.h"
#include "editorinfo/working_folders.h"

namespace tovalu {

// A fresh field model with this family's descriptions, and the list limits
// that describing them sets.
[[nodiscard]] std::unique_ptr<FieldModel> DescribeFamily(TListLimits& limits);

// Fills the host's editor information record at `info` from the model and the
// limits. `previous_copy` is the copy kept from the last call (all zero before
// the first); the panel layout's text lines go to `lines`.
void FillEditorInformation(uint8_t* info, const FieldModel& model,
                           const TListLimits& limits,
                           const uint8_t* previous_copy,
                           std::vector<std::string>& lines);

// The special block again, after a document load changed the model.
void RefreshSpecialBlock(uint8_t* info, const FieldModel& model,
                         const TListLimits& limits);

// The saved document set that ExportEIFromSettings reloads: the work copy
// TempFolder + "TovaluSTC" + number + ".tmp", or for number 0 the stored
// satellite set AppDataFolder + "TovaluSTC.sat".
std::string EIFromSettingsDocumentPath(const WorkingFolders& folders,
                                       int32_t number);

// What the panel and menu builders take from the editor information copy.
PreviousCallFacts FactsOfPreviousCall(const uint8_t* editor_information_copy);

}  // namespace tovalu

#endif  // TOVALU_EDITORINFO_START_UP_H_
