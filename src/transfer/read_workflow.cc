#include "transfer/read_workflow.h"

#include <exception>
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

// `path` relative to `root`, which it starts with.
std::string WithoutRoot(const std::string& path, const std::string& root) {
  return path.starts_with(root) ? path.substr(root.size()) : path;
}

}  // namespace

int32_t ReadFromReceiver(const TransferContext& context,
                         const TransferRequest& request) {
  const int language = context.language_index;
  StartTransferLog(context, request.host_build);
  if (ShowTransferDialog(context, TransferDialog(context, request.window,
                                                 ReadInstruction(language))) ==
      kDialogCancelled) {
    return 0;
  }
  if (BypassPresent(ConstHostContextView(request.host_context))) return 0;

  const ProgressWindow progress(request.progress_window);
  const DriveChoice choice =
      ChooseDrive(context, request.window, ReadDrivePrompt(language));
  if (!choice.drive) {
    // A stick that is not there is told, as the write tells it.
    if (choice.none_found) ShowNoUsbDevice(context, request.window);
    LogTransfer(context, kCancelReachedEntry);
    progress.Hide();
    return 0;
  }
  const LogicalDrive& drive = *choice.drive;

  std::vector<std::string> found;
  SearchFiles(context.platform, drive.root, kBackupPattern, found);
  for (std::string& path : found) path = WithoutRoot(path, drive.root);
  std::optional<std::string> relative;
  if (found.size() == 1) {
    relative = found.front();
  } else if (found.size() > 1) {
    if (const auto index = ChooseLine(context, request.window,
                                      ReadFilePrompt(language), found)) {
      relative = found[*index];
    }
  }
  LogTransfer(context, kCancelReachedEntry);
  progress.Hide();

  // Without a backup there is nothing to open: the user is told instead of
  // being left with an empty list. One who declined the choice knows.
  if (!relative) {
    if (found.empty()) {
      LogTransfer(context, NoSettingsFileMessage(language));
      ShowTransferDialog(
          context, TransferDialog(context, request.window,
                                  std::string(NoSettingsFileMessage(language)),
                                  context.host_window));
    }
    return 0;
  }
  if (!request.file_name.empty()) return 2;

  const std::string path = drive.root + *relative;
  LogTransfer(context, "Open File " + path + "\r\n");
  ServiceResult opened;
  try {
    opened = context.services.OpenFile(path, request.host_context,
                                       request.work_copy);
  } catch (const std::exception& error) {
    opened.cause = error.what();
  }
  if (opened.done) {
    LogTransfer(context, kOpenSucceededEntry);
    return 2;
  }
  LogTransfer(context, std::string(kOpenFailedEntry) + opened.cause);
  // A backup that does not open is a failed read, which ExportRead reports
  // unless the open told the user why itself.
  return opened.told ? 0 : 1;
}

}  // namespace tovalu
