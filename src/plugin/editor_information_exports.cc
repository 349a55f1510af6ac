// ExportEditorInformation and ExportEIFromSettings: the start-up that installs
// the hooks, resolves the folders, sets the list limits, builds the model and
// fills the host's record, of which the plug-in keeps a copy.
#include "editorinfo/start_up.h"

#include <cstring>
#include <string>
#include <vector>

#include "editorinfo/diagnostics.h"
#include "editorinfo/editor_information.h"
#include "editorinfo/menus.h"
#include "editorinfo/option_block.h"
#include "editorinfo/panel_layout.h"
#include "editorinfo/special_block.h"
#include "editorinfo/string_fields.h"
#include "platform/platform.h"
#include "plugin/plugin.h"

namespace tovalu {

namespace ei = editor_information;

std::string EIFromSettingsDocumentPath(const WorkingFolders& folders,
                                       int32_t number) {
  if (number == 0)
    return folders.AppDataFolder + std::string(kPluginName) + ".sat";
  return folders.TempFolder + std::string(kPluginName) +
         std::to_string(number) + ".tmp";
}

PreviousCallFacts FactsOfPreviousCall(const uint8_t* editor_information_copy) {
  PreviousCallFacts facts;
  facts.has_plugin_name =
      !StringFieldText(editor_information_copy, ei::kPluginName.kOffset)
           .empty();
  std::memcpy(facts.value_set.bits.data(),
              editor_information_copy + ei::kSpecialOffset +
                  special::kValueSet290.kOffset,
              facts.value_set.bits.size());
  return facts;
}

void Plugin::EditorInformation(uint8_t* info) {
  if (info == nullptr) return;  // no record to describe the family in
  hooks_.ReadHook = [this](const TransferArguments& a) {
    return ReadWorkflow(a);
  };
  hooks_.WriteHook = [this](const TransferArguments& a) {
    return WriteWorkflow(a);
  };
  hooks_.LoadSatHook = [this](uint8_t* host_context, int32_t mode) {
    return LoadSat(host_context, mode);
  };
  working_folders_ = ResolveWorkingFolders(platform_);

  list_limits_.Clear();
  list_limits_[kSatelliteLimit] = kSatelliteListLimit;
  model_ = std::make_unique<FieldModel>();
  model_->DescribeTransponderFields();
  list_limits_[kTransponderLimit] = kTransponderListLimit;
  model_->DescribeChannelFields();
  list_limits_[kChannelLimit] = kChannelListLimit;
  list_limits_[kLimit4] = kListLimit4;
  model_->DescribeSatelliteFields(list_limits_[kSatelliteLimit].record_size);
  model_->RebuildReverseTables();
  // The program-folder file list (DiagnosticList) is built when a transfer
  // log needs it: its clock measurement blocks for half a second.

  ClearEditorInformation(info);
  FillEditorInformationHead(info);
  StoreSpecial(info, list_limits_, model_->switches().satellite_switch == 1);
  FillOptionBlock(info + ei::kOptionBlockOffset);
  const PreviousCallFacts previous =
      FactsOfPreviousCall(editor_information_copy_.data());
  std::vector<std::string> scratch_lines;  // before BaseVersion: no line list
  BuildPanelLayout(*model_, previous,
                   module_objects_ ? module_objects_->lines : scratch_lines,
                   info + ei::kPanelLayoutOffset);
  BuildMenus(*model_, previous, info + ei::kMenusOffset);
  SwitchOffUnusedPanelBytes(info);
  FillEditorInformationTail(info);
  StoreCapabilityList(info);
  editor_information_copy_.Assign(info);
}

void Plugin::EIFromSettings(int32_t work_copy, uint8_t* info) {
  if (info == nullptr) return;
  EditorInformation(info);
  const std::string path =
      EIFromSettingsDocumentPath(working_folders_, work_copy);
  // A document that is no XML leaves the record as the start-up made it.
  if (platform_.PathExists(path) && !LoadDocumentSet(path)) return;
  // The load may have changed the model.
  StoreSpecial(info, list_limits_, model_->switches().satellite_switch == 1);
  editor_information_copy_.Assign(info);
}

const std::vector<std::string>& Plugin::RefreshDiagnosticList() {
  static const std::vector<std::string> kNone;
  if (!module_objects_) return kNone;
  module_objects_->program_folder_files =
      BuildDiagnosticList(platform_, working_folders_.ProgramFolder);
  return module_objects_->program_folder_files;
}

}  // namespace tovalu
