// The read-from-receiver workflow: the user backs the receiver's lists up to a
// USB stick, the plug-in finds the stick and the backup on it and opens it.
#include <string>
#include <vector>

#include "records/host_language.h"
#include "editorinfo/editor_information_layout.h"
#include "editorinfo/string_fields.h"
#include "platform/platform.h"
#include "plugin/host_build.h"
#include "plugin/plugin.h"
#include "transfer/file_search.h"
#include "transfer/progress_window.h"
#include "transfer/transfer_steps.h"
#include "transfer/transfer_texts.h"

namespace tovalu {
namespace {

constexpr std::string_view kBackupPattern = "*.tvtpp";

// `path` with every occurrence of `root` removed.
std::string WithoutRoot(std::string path, const std::string& root) {
  if (root.empty()) return path;
  for (std::size_t at = path.find(root); at != std::string::npos;
       at = path.find(root, at)) {
    path.erase(at, root.size());
  }
  return path;
}

}  // namespace

int32_t Plugin::ReadWorkflow(const TransferArguments& arguments) {
  if (arguments.host_context == nullptr || !module_objects_) return 0;
  const HostContextView<> host(static_cast<uint8_t*>(arguments.host_context));
  host.Channels().SetCount(0);
  host.Transponders().SetCount(0);
  host.Satellites().SetCount(0);
  host.Regionals().SetCount(0);

  const int build = host.HostInformation().Get(host_information::kHostBuild);
  RememberHostBuild(build);
  if (!CheckHostBuild(platform_, build)) return 0;

  language_index_ = HostLanguageIndex(host);
  update_check_->Check(
      {kPluginName, build, language_index_,
       StringFieldText(editor_information_copy_.data(),
                       editor_information::kVersionText.kOffset)});
  StartTransferLog(*this, build);

  if (ShowMessageDialog(
          platform_,
          TransferDialog(*this, arguments, ReadInstruction(language_index_)),
          language_index_) == kDialogCancelled) {
    return 0;
  }
  if (BypassPresent(host)) return 0;

  const ProgressWindow progress(arguments.progress_window);
  const std::optional<LogicalDrive> drive =
      ChooseDrive(*this, arguments, ReadDrivePrompt(language_index_));
  if (!drive) {
    LogTransfer(*this, kCancelReachedEntry);
    progress.Hide();
    return 0;
  }

  std::vector<std::string> found;
  SearchFiles(platform_, drive->root, kBackupPattern, found);
  for (std::string& path : found) path = WithoutRoot(path, drive->root);
  std::string relative;
  if (found.size() == 1) {
    relative = found.front();
  } else if (found.size() > 1) {
    if (const auto index = ChooseLine(*this, arguments,
                                      ReadFilePrompt(language_index_), found)) {
      relative = found[*index];
    }
  }
  LogTransfer(*this, kCancelReachedEntry);
  progress.Hide();

  // Without a backup there is nothing to open: the user is told instead of
  // being left with an empty list.
  if (relative.empty()) {
    LogTransfer(*this, NoSettingsFileMessage(language_index_));
    ShowMessageDialog(
        platform_,
        TransferDialog(*this, arguments,
                       std::string(NoSettingsFileMessage(language_index_)),
                       host_window_),
        language_index_);
    return 0;
  }
  const std::string file_name =
      arguments.file_name != nullptr ? arguments.file_name : "";
  if (!file_name.empty()) return 2;

  const std::string path = drive->root + relative;
  LogTransfer(*this, "Open File " + path + "\r\n");
  bool opened = false;
  try {
    opened = OpenFile(path, static_cast<uint8_t*>(arguments.host_context),
                      arguments.work_copy);
  } catch (...) {
    return 1;
  }
  // A backup that does not open is a failed read, which ExportRead reports.
  LogTransfer(*this, opened ? kOpenSucceededEntry : kOpenFailedEntry);
  return opened ? 2 : 1;
}

}  // namespace tovalu
