#include "transfer/write_workflow.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "document/document_save.h"
#include "platform/files_together.h"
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

// Shows `message` (OK only) and logs it.
void Tell(const TransferContext& context, const TransferRequest& request,
          const std::string& message) {
  LogTransfer(context, message);
  ShowTransferDialog(context, TransferDialog(context, request.window, message,
                                             context.host_window));
}

// Saves the host's set as `set_files` in the temp folder; false, with the
// user told why, when the set is not there whole afterwards.
bool SaveSet(const TransferContext& context, const TransferRequest& request,
             const std::array<std::string, kDocumentCount>& set_files) {
  Platform& platform = context.platform;
  const int language = context.language_index;
  // The set of an earlier write must never reach the stick in place of this
  // one: it goes before the save.
  try {
    for (const std::string& file : set_files) platform.RemoveFile(file);
  } catch (const IoError& error) {
    Tell(context, request, OldFileStuckMessage(language, error.what()));
    return false;
  }
  ServiceResult saved = context.services.SaveToFile(
      set_files.front(), request.host_context, request.work_copy);
  if (saved.done) {
    for (const std::string& file : set_files) {
      if (!platform.PathExists(file)) {
        saved = ServiceResult{false, file + " is missing", false};
        break;
      }
    }
  }
  if (saved.done) return true;
  LogTransfer(context, std::string(kSaveFailedEntry) + saved.cause);
  if (!saved.told) {
    Tell(context, request, SetNotSavedMessage(language, saved.cause));
  }
  return false;
}

// Copies the set to the root of `drive`, the three files together; false,
// with the user told why, when the stick keeps its old files.
bool CopySet(const TransferContext& context, const TransferRequest& request,
             const std::array<std::string, kDocumentCount>& set_files,
             const LogicalDrive& drive) {
  Platform& platform = context.platform;
  try {
    std::vector<std::string> bytes;
    std::vector<FileReplacement> copies;
    for (const std::string& file : set_files) {
      std::optional<std::string> read = platform.ReadWholeFile(file);
      if (!read) throw IoError("Cannot read " + file + ": it is missing");
      bytes.push_back(std::move(*read));
    }
    for (std::size_t i = 0; i < set_files.size(); ++i) {
      copies.push_back(FileReplacement{
          drive.root + FileNameOf(set_files[i], platform.PathSeparator()),
          bytes[i]});
    }
    ReplaceFilesTogether(platform, copies);
    for (const FileReplacement& copy : copies) {
      LogTransfer(context, "Copied " + copy.target);
    }
    return true;
  } catch (const IoError& error) {
    Tell(context, request,
         CopyFailedMessage(context.language_index, error.what()));
    return false;
  }
}

}  // namespace

int32_t WriteToReceiver(const TransferContext& context,
                        const TransferRequest& request) {
  const int language = context.language_index;
  StartTransferLog(context, request.host_build);
  const ProgressWindow progress(request.progress_window);
  progress.SetStatusText("");
  LogTransfer(context, "fn: " + request.file_name);

  const auto set_files =
      DocumentFileNames(context.folders.TempFolder + std::string(kSetName));
  // A set that was not saved is not offered for the stick.
  if (!SaveSet(context, request, set_files)) {
    progress.Hide();
    return 0;
  }
  const std::string tv_document =
      ReadFileAsText(context.platform, set_files.front());

  const int32_t answer = ShowTransferDialog(
      context,
      TransferDialog(context, request.window, WriteInstruction(language)));
  int32_t result = 0;
  if (!BypassPresent(ConstHostContextView(request.host_context))) {
    if (answer == kDialogCancelled) return 0;
    const DriveChoice choice =
        ChooseDrive(context, request.window, WriteDrivePrompt(language));
    if (choice.drive) {
      if (CopySet(context, request, set_files, *choice.drive)) {
        result = kSetOnTheStick;
      }
    } else if (choice.none_found) {
      ShowNoUsbDevice(context, request.window);
      progress.SetStatusText(std::string(kNoUsbStickStatus));
      progress.RepaintStatus();
    } else {
      LogTransfer(context, kCancelReachedEntry);
    }
  }

  LogTransfer(context, "Settings\r\n" + tv_document + "\r\nEnde Settings\r\n");
  progress.Hide();
  return result;
}

}  // namespace tovalu
