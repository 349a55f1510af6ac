// The write-to-receiver workflow: the host's records are saved as a document
// set, which goes to the root of a USB stick for the receiver to restore.
#include <array>
#include <string>

#include "document/document_save.h"
#include "document/document_set.h"
#include "records/host_language.h"
#include "platform/platform.h"
#include "plugin/host_build.h"
#include "plugin/plugin.h"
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

int32_t Plugin::WriteWorkflow(const TransferArguments& arguments) {
  if (arguments.host_context == nullptr || !module_objects_) return 0;
  auto* host_context = static_cast<uint8_t*>(arguments.host_context);
  const HostContextView<> host(host_context);
  if (!remembered_host_build_) {
    RememberHostBuild(host.HostInformation().Get(host_information::kHostBuild));
  }
  const int build = *remembered_host_build_;
  if (!CheckHostBuild(platform_, build)) return 0;

  language_index_ = HostLanguageIndex(host);
  StartTransferLog(*this, build);
  const ProgressWindow progress(arguments.progress_window);
  progress.SetStatusText("");
  LogTransfer(*this, "fn: " + std::string(arguments.file_name != nullptr
                                              ? arguments.file_name
                                              : ""));

  // The set of an earlier write must never reach the stick in place of this
  // one: it goes before the save.
  const std::string set_path =
      working_folders_.TempFolder + std::string(kSetName);
  const auto set_files = DocumentFileNames(set_path);
  for (const std::string& file : set_files) platform_.RemoveFile(file);
  SaveToFile(set_path, host_context, arguments.work_copy);
  const std::string tv_document = ReadFileAsText(platform_, set_path);

  const int32_t answer = ShowMessageDialog(
      platform_,
      TransferDialog(*this, arguments, WriteInstruction(language_index_)),
      language_index_);
  if (!BypassPresent(host)) {
    if (answer == kDialogCancelled) return 0;
    const std::optional<LogicalDrive> drive =
        ChooseDrive(*this, arguments, WriteDrivePrompt(language_index_));
    if (drive) {
      // Each file replaces its namesake on the stick only once it is written
      // whole; the first failure is reported and ends the copy.
      for (const std::string& file : set_files) {
        const std::string target =
            drive->root + FileNameOf(file, platform_.PathSeparator());
        try {
          const std::optional<std::string> bytes =
              platform_.ReadWholeFile(file);
          if (!bytes) throw IoError("Cannot read " + file + ": it is missing");
          SaveText(platform_, target, *bytes);
          LogTransfer(*this, "Copied " + target);
        } catch (const IoError& error) {
          LogTransfer(*this, error.what());
          ShowMessageDialog(
              platform_,
              TransferDialog(
                  *this, arguments,
                  std::string(CopyFailedMessage(language_index_)) + target,
                  host_window_),
              language_index_);
          break;
        }
      }
    } else {
      MessageDialogRequest request = TransferDialog(
          *this, arguments, std::string(kNoUsbDeviceMessage), host_window_);
      ShowMessageDialog(platform_, request, language_index_);
      progress.SetStatusText(std::string(kNoUsbStickStatus));
      progress.RepaintStatus();
    }
  }

  LogTransfer(*this, "Settings\r\n" + tv_document + "\r\nEnde Settings\r\n");
  progress.Hide();
  return 0;
}

}  // namespace tovalu
