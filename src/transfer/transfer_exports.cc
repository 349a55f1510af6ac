#include "transfer/transfer_exports.h"

#include <string>

#include "document/document_set.h"
#include "platform/platform.h"
#include "support/file_helpers.h"
#include "support/log_file.h"
#include "support/plugin_name.h"
#include "transfer/progress_window.h"
#include "transfer/transfer_steps.h"
#include "transfer/transfer_texts.h"

namespace tovalu {
namespace {

std::string FirstReadPath(const WorkingFolders& folders) {
  return folders.AppDataFolder + std::string(kPluginName) + "read.1st";
}

// Completes the transfer log (the first-read file, the plug-in's ini file,
// the document log, the diagnostic list), saves it as the log file `path`
// and clears it.
void SaveTransferLog(const TransferContext& context, const std::string& path) {
  Platform& platform = context.platform;
  const WorkingFolders& folders = context.folders;
  const std::string first_read = FirstReadPath(folders);
  if (FileExists(platform, first_read)) {
    LogTransfer(context, "FirstRead\r\n" +
                             ReadFileAsText(platform, first_read) +
                             "\r\nEnde FirstRead");
  }
  const std::string ini =
      folders.AppDataFolder + std::string(kPluginName) + ".ini";
  if (FileExists(platform, ini)) {
    LogTransfer(context, "\r\n" + ReadFileAsText(platform, ini));
  }
  Log& log = context.transfer_log;
  log.AppendBytes(context.document_log.bytes());
  for (const std::string& line : context.services.DiagnosticList()) {
    log.AppendBytes(line);
    log.AppendBytes("\r\n");
  }
  WriteLogFile(platform, path, log.bytes());
  log.Clear();
}

// Runs `workflow`; the log is saved however it ends.
int32_t RunLogged(const TransferContext& context, const std::string& log_path,
                  const std::function<int32_t()>& workflow) {
  int32_t result = 0;
  try {
    result = workflow();
  } catch (...) {
    SaveTransferLog(context, log_path);
    throw;
  }
  SaveTransferLog(context, log_path);
  return result;
}

void ShowFailure(const TransferContext& context, const TransferExportCall& call,
                 std::string message) {
  TransferContext in_message_language = context;
  in_message_language.language_index = call.message_language;
  ShowTransferDialog(in_message_language,
                     TransferDialog(in_message_language, call.window,
                                    std::move(message)));
}

bool Failed(int32_t result) { return result != 0 && result != 2; }

}  // namespace

int32_t RunReadExport(const TransferContext& context,
                      const TransferExportCall& call,
                      const std::function<int32_t()>& workflow) {
  Platform& platform = context.platform;
  const std::string log_path = context.folders.AppDataFolder +
                               std::string(kPluginName) + "read.logc";
  const ProgressWindow progress(call.progress_window);
  const int32_t result = RunLogged(context, log_path, [&] {
    struct HideAtEnd {
      const ProgressWindow& window;
      ~HideAtEnd() { window.Hide(); }
    } hide{progress};
    return workflow();
  });
  const std::string first_read = FirstReadPath(context.folders);
  if (result == 2 && !FileExists(platform, first_read)) {
    if (const auto log = platform.ReadWholeFile(log_path)) {
      SaveText(platform, first_read, *log);
    }
  }
  if (Failed(result)) ShowFailure(context, call, ReadFailedMessage(log_path));
  return result;
}

int32_t RunWriteExport(const TransferContext& context,
                       const TransferExportCall& call,
                       const std::function<int32_t()>& workflow) {
  const std::string infix = call.firmware ? "firmware" : "";
  const std::string log_name = std::string(kPluginName) + infix + "write.logc";
  const int32_t result =
      RunLogged(context, context.folders.AppDataFolder + log_name, workflow);
  if (Failed(result)) {
    ShowFailure(context, call, WriteFailedMessage(infix, log_name));
  }
  return result;
}

}  // namespace tovalu
