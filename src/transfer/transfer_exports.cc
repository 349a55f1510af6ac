// ExportRead and ExportWrite: the workflow behind the hook, then the transfer
// log written as a compressed log file, whatever the workflow did.
#include <string>

#include "document/document_set.h"
#include "records/host_language.h"
#include "platform/platform.h"
#include "plugin/plugin.h"
#include "support/file_helpers.h"
#include "support/log_file.h"
#include "transfer/progress_window.h"
#include "transfer/transfer_steps.h"
#include "transfer/transfer_texts.h"

namespace tovalu {
namespace {

std::string FirstReadPath(const WorkingFolders& folders) {
  return folders.AppDataFolder + std::string(kPluginName) + "read.1st";
}

// The language of ExportRead's and ExportWrite's own message.
int LanguageOf(const TransferArguments& arguments) {
  if (arguments.host_context == nullptr) return 1;
  return HostLanguageIndex(ConstHostContextView(
      static_cast<const uint8_t*>(arguments.host_context)));
}

// Completes the transfer log (the first-read file, the plug-in's ini file,
// the document log, the diagnostic list), saves it as the log file `path`
// and clears it.
void SaveTransferLog(Plugin& plugin, const std::string& path) {
  Platform& platform = plugin.platform();
  const WorkingFolders& folders = plugin.working_folders();
  const std::string first_read = FirstReadPath(folders);
  if (FileExists(platform, first_read)) {
    LogTransfer(plugin, "FirstRead\r\n" + ReadFileAsText(platform, first_read) +
                            "\r\nEnde FirstRead");
  }
  const std::string ini =
      folders.AppDataFolder + std::string(kPluginName) + ".ini";
  if (FileExists(platform, ini)) {
    LogTransfer(plugin, "\r\n" + ReadFileAsText(platform, ini));
  }
  ModuleObjects& objects = *plugin.module_objects();
  Log& log = objects.transfer_log;
  log.AppendBytes(objects.document_log.bytes());
  for (const std::string& line : plugin.RefreshDiagnosticList()) {
    log.AppendBytes(line);
    log.AppendBytes("\r\n");
  }
  WriteLogFile(platform, path, log.bytes());
  log.Clear();
}

// Runs `workflow`; the log is saved however it ends.
template <typename Workflow>
int32_t RunLogged(Plugin& plugin, const std::string& log_path,
                  Workflow&& workflow) {
  int32_t result = 0;
  try {
    result = workflow();
  } catch (...) {
    SaveTransferLog(plugin, log_path);
    throw;
  }
  SaveTransferLog(plugin, log_path);
  return result;
}

void ShowFailure(Plugin& plugin, const TransferArguments& arguments,
                 std::string message) {
  MessageDialogRequest request =
      TransferDialog(plugin, arguments, std::move(message));
  request.language = LanguageOf(arguments);
  ShowMessageDialog(plugin.platform(), request, plugin.language_index());
}

}  // namespace

int32_t Plugin::Read(const TransferArguments& arguments) {
  // Before the start-up there are no folders to write the log to.
  if (!hooks_.ReadHook || !module_objects_) return 0;
  const std::string log_path =
      working_folders_.AppDataFolder + std::string(kPluginName) + "read.logc";
  const ProgressWindow progress(arguments.progress_window);
  const int32_t result = RunLogged(*this, log_path, [&] {
    struct HideAtEnd {
      const ProgressWindow& window;
      ~HideAtEnd() { window.Hide(); }
    } hide{progress};
    return hooks_.ReadHook(arguments);
  });
  const std::string first_read = FirstReadPath(working_folders_);
  if (result == 2 && !FileExists(platform_, first_read)) {
    if (const auto log = platform_.ReadWholeFile(log_path)) {
      SaveText(platform_, first_read, *log);
    }
  }
  if (result != 0 && result != 2) {
    ShowFailure(*this, arguments, ReadFailedMessage(log_path));
  }
  return result;
}

int32_t Plugin::Write(const TransferArguments& arguments) {
  if (!hooks_.WriteHook || !module_objects_) return 0;
  const std::string infix = arguments.firmware > 100 ? "firmware" : "";
  const std::string log_name = std::string(kPluginName) + infix + "write.logc";
  const int32_t result =
      RunLogged(*this, working_folders_.AppDataFolder + log_name,
                [&] { return hooks_.WriteHook(arguments); });
  if (result != 0 && result != 2) {
    ShowFailure(*this, arguments, WriteFailedMessage(infix, log_name));
  }
  return result;
}

}  // namespace tovalu
