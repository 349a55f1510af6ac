#include "transfer/read_workflow.h"

#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"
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

int32_t ReadFromReceiver(const TransferContext& context,
                         const TransferRequest& request) {
  StartTransferLog(context, request.host_build);
  const ConstHostContextView host(request.host_context);
  if (ShowTransferDialog(context,
                         TransferDialog(context, request.window,
                                        ReadInstruction(context.language_index))) ==
      kDialogCancelled) {
    return 0;
  }
  if (BypassPresent(host)) return 0;

  const ProgressWindow progress(request.progress_window);
  const std::optional<LogicalDrive> drive = ChooseDrive(
      context, request.window, ReadDrivePrompt(context.language_index));
  if (!drive) {
    LogTransfer(context, kCancelReachedEntry);
    progress.Hide();
    return 0;
  }

  std::vector<std::string> found;
  SearchFiles(context.platform, drive->root, kBackupPattern, found);
  for (std::string& path : found) path = WithoutRoot(path, drive->root);
  std::string relative;
  if (found.size() == 1) {
    relative = found.front();
  } else if (found.size() > 1) {
    if (const auto index =
            ChooseLine(context, request.window,
                       ReadFilePrompt(context.language_index), found)) {
      relative = found[*index];
    }
  }
  LogTransfer(context, kCancelReachedEntry);
  progress.Hide();

  // Without a backup there is nothing to open: the user is told instead of
  // being left with an empty list.
  if (relative.empty()) {
    LogTransfer(context, NoSettingsFileMessage(context.language_index));
    ShowTransferDialog(
        context,
        TransferDialog(context, request.window,
                       std::string(NoSettingsFileMessage(context.language_index)),
                       context.host_window));
    return 0;
  }
  if (!request.file_name.empty()) return 2;

  const std::string path = drive->root + relative;
  LogTransfer(context, "Open File " + path + "\r\n");
  bool opened = false;
  try {
    opened = context.services.OpenFile(path, request.host_context,
                                       request.work_copy);
  } catch (...) {
    return 1;
  }
  // A backup that does not open is a failed read, which ExportRead reports.
  LogTransfer(context, opened ? kOpenSucceededEntry : kOpenFailedEntry);
  return opened ? 2 : 1;
}

}  // namespace tovalu
