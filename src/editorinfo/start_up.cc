// The start-up's description of the family: the model, the list limits and
// the record the host gets.
#include "editorinfo/start_up.h"

#include <cstring>

#include "editorinfo/editor_information.h"
#include "editorinfo/menus.h"
#include "editorinfo/option_block.h"
#include "editorinfo/panel_layout.h"
#include "editorinfo/special_block.h"
#include "editorinfo/string_fields.h"
#include "support/product.h"

namespace tovalu {

namespace ei = editor_information;

// Clears the limits first so that no entry from an earlier call survives. Each limit is set beside
// its description. The satellite limit must be set at the start, because describing the satellite
// fields reads its record_size.
std::unique_ptr<FieldModel> DescribeFamily(TListLimits& limits) {
  limits.Clear();
  limits[kSatelliteLimit] = kSatelliteListLimit;
  auto model = std::make_unique<FieldModel>();
  model->DescribeTransponderFields();
  limits[kTransponderLimit] = kTransponderListLimit;
  model->DescribeChannelFields();
  limits[kChannelLimit] = kChannelListLimit;
  limits[kLimit4] = kListLimit4;
  // The record size comes from the satellite limit stored on the first assignment after Clear.
  // Describing these fields before that limit is set would read a cleared entry.
  model->DescribeSatelliteFields(limits[kSatelliteLimit].record_size);
  // Runs after all three Describe calls, so the reverse tables cover every field described above.
  model->RebuildReverseTables();
  return model;
}

void FillEditorInformation(uint8_t* info, const FieldModel& model,
                           const TListLimits& limits,
                           const uint8_t* previous_copy,
                           std::vector<std::string>& lines) {
  // Everything below writes into the cleared record. Blocks that a step leaves alone stay zero.
  ClearEditorInformation(info);
  FillEditorInformationHead(info);
  RefreshSpecialBlock(info, model, limits);
  FillOptionBlock(info + ei::kOptionBlockOffset);
  // The facts come from previous_copy and not from `info`, because `info` was cleared at the start
  // of this call. Both the panel layout and the menus then see the same facts.
  const PreviousCallFacts previous = FactsOfPreviousCall(previous_copy);
  BuildPanelLayout(model, previous, lines, info + ei::kPanelLayoutOffset);
  BuildMenus(model, previous, info + ei::kMenusOffset);
  // Runs after BuildPanelLayout and BuildMenus, so it acts on the bytes those two wrote.
  SwitchOffUnusedPanelBytes(info);
  FillEditorInformationTail(info);
  StoreCapabilityList(info);
}

void RefreshSpecialBlock(uint8_t* info, const FieldModel& model,
                         const TListLimits& limits) {
  // The flag is true only when satellite_switch is exactly 1. Any other value, 0 or not, passes
  // false.
  StoreSpecial(info, limits, model.switches().satellite_switch == 1);
}

std::string EIFromSettingsDocumentPath(const WorkingFolders& folders,
                                       int32_t number) {
  // For example, number 0 gives AppDataFolder + kPluginName + ".sat", and number 3 gives
  // TempFolder + kPluginName + "3.tmp".
  if (number == 0)
    return folders.AppDataFolder + std::string(kPluginName) + ".sat";
  return folders.TempFolder + std::string(kPluginName) +
         std::to_string(number) + ".tmp";
}

PreviousCallFacts FactsOfPreviousCall(const uint8_t* editor_information_copy) {
  PreviousCallFacts facts;
  // True when the copy's plugin-name String field holds text. An address of 0 reads as empty, so
  // before the first call this gives false.
  facts.has_plugin_name =
      !StringFieldText(editor_information_copy, ei::kPluginName)
           .empty();
  // Copies the value set's raw bytes, bits.size() of them, out of the copy's special block.
  std::memcpy(facts.value_set.bits.data(),
              editor_information_copy + ei::kSpecialOffset +
                  special::kValueSet290.kOffset,
              facts.value_set.bits.size());
  return facts;
}

}  // namespace tovalu
