#include "transfer/write_workflow.h"

#include <optional>
#include <string>

#include "document/document_save.h"
#include "document/document_set.h"
#include "platform/platform.h"
#include "support/errors.h"
#include "support/file_helpers.h"
#include "transfer/progress_window.h"
#include "transfer/transfer_steps.h"
#include "transfer/transfer_texts.h"

namespace tovalu {
namespace {

constexpr std::string_view kSetName = "TovaluSTC.tvtpp";

// The file name of a path: what follows its last separator.
std::string FileNameOf(const std::string& path, char separator) {
  return path.substr(path.rfind(separator) + 1);  // npos + 1 == 0
}

}  // namespace

int32_t WriteToReceiver(const TransferContext& context,
                        const TransferRequest& request) {
  Platform& platform = context.platform;
  const int language = context.language_index;
  StartTransferLog(context, request.host_build);
  const ProgressWindow progress(request.progress_window);
  progress.SetStatusText("");
  LogTransfer(context, "fn: " + request.file_name);

  // The set of an earlier write must never reach the stick in place of this
  // one: it goes before the save.
  const std::string set_path =
      context.folders.TempFolder + std::string(kSetName);
  const auto set_files = DocumentFileNames(set_path);
  for (const std::string& file : set_files) platform.RemoveFile(file);
  context.services.SaveToFile(set_path, request.host_context,
                              request.work_copy);
  const std::string tv_document = ReadFileAsText(platform, set_path);

  const int32_t answer = ShowTransferDialog(
      context,
      TransferDialog(context, request.window, WriteInstruction(language)));
  if (!BypassPresent(ConstHostContextView(request.host_context))) {
    if (answer == kDialogCancelled) return 0;
    const std::optional<LogicalDrive> drive =
        ChooseDrive(context, request.window, WriteDrivePrompt(language));
    if (drive) {
      // Each file replaces its namesake on the stick only once it is written
      // whole; the first failure is reported and ends the copy.
      for (const std::string& file : set_files) {
        const std::string target =
            drive->root + FileNameOf(file, platform.PathSeparator());
        try {
          const std::optional<std::string> bytes = platform.ReadWholeFile(file);
          if (!bytes) throw IoError("Cannot read " + file + ": it is missing");
          SaveText(platform, target, *bytes);
          LogTransfer(context, "Copied " + target);
        } catch (const IoError& error) {
          LogTransfer(context, error.what());
          ShowTransferDialog(
              context,
              TransferDialog(context, request.window,
                             std::string(CopyFailedMessage(language)) + target,
                             context.host_window));
          break;
        }
      }
    } else {
      ShowTransferDialog(context,
                         TransferDialog(context, request.window,
                                        std::string(kNoUsbDeviceMessage),
                                        context.host_window));
      progress.SetStatusText(std::string(kNoUsbStickStatus));
      progress.RepaintStatus();
    }
  }

  LogTransfer(context, "Settings\r\n" + tv_document + "\r\nEnde Settings\r\n");
  progress.Hide();
  return 0;
}

}  // namespace tovalu
