// ExportEditorInformation and ExportEIFromSettings: the start-up installs the
// hooks, resolves the folders, describes the family and fills the host's
// record, of which the plug-in keeps a copy.
#include <string>
#include <vector>

#include "editorinfo/diagnostics.h"
#include "editorinfo/start_up.h"
#include "platform/platform.h"
#include "plugin/plugin.h"

namespace tovalu {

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
  model_ = DescribeFamily(list_limits_);
  // The program-folder file list (DiagnosticList) is built when a transfer
  // log needs it: its clock measurement blocks for half a second.
  std::vector<std::string> scratch_lines;  // before BaseVersion: no line list
  FillEditorInformation(
      info, *model_, list_limits_, editor_information_copy_.data(),
      module_objects_ ? module_objects_->lines : scratch_lines);
  editor_information_copy_.Assign(info);
}

void Plugin::EIFromSettings(int32_t work_copy, uint8_t* info) {
  if (info == nullptr) return;
  EditorInformation(info);
  const std::string path =
      EIFromSettingsDocumentPath(working_folders_, work_copy);
  // A document that is no XML leaves the record as the start-up made it.
  if (platform_.PathExists(path) && !LoadSetIntoLineList(path)) return;
  // The load may have changed the model.
  RefreshSpecialBlock(info, *model_, list_limits_);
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
