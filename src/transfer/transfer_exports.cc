#include "transfer/transfer_exports.h"

#include <exception>
#include <string>
#include <utility>

#include "document/document_set.h"
#include "platform/platform.h"
#include "support/errors.h"
#include "support/file_helpers.h"
#include "support/log_file.h"
#include "support/product.h"
#include "transfer/progress_window.h"
#include "transfer/transfer_steps.h"
#include "transfer/transfer_texts.h"

namespace tovalu {
namespace {

std::string FirstReadPath(const WorkingFolders& folders) {
  return folders.AppDataFolder + std::string(kPluginName) + "read.1st";
}

// The export's own messages (OK only), in the language of the host.
void ShowMessage(const TransferContext& context, const TransferExportCall& call,
                 std::string message) {
  TransferContext in_message_language = context;
  in_message_language.language_index = call.message_language;
  ShowTransferDialog(
      in_message_language,
      TransferDialog(in_message_language, call.window, std::move(message)));
}

// Completes the transfer log (the first-read file, the plug-in's ini file,
// the document log, the diagnostic list), clears it and returns it as the
// bytes of a log file.
std::string CloseTransferLog(const TransferContext& context) {
  Platform& platform = context.platform;
  const WorkingFolders& folders = context.folders;
  // A file that cannot be read is named in the log instead of its bytes.
  const auto append_file = [&](std::string_view before, const std::string& path,
                               std::string_view after) {
    std::string bytes;
    try {
      bytes = ReadFileAsText(platform, path);
    } catch (const IoError& error) {
      bytes = error.what();
    }
    LogTransfer(context, std::string(before) + bytes + std::string(after));
  };
  const std::string first_read = FirstReadPath(folders);
  if (FileExists(platform, first_read)) {
    append_file("FirstRead\r\n", first_read, "\r\nEnde FirstRead");
  }
  const std::string ini =
      folders.AppDataFolder + std::string(kPluginName) + ".ini";
  if (FileExists(platform, ini)) append_file("\r\n", ini, "");
  Log& log = context.transfer_log;
  log.AppendBytes(context.document_log.bytes());
  for (const std::string& line : context.services.DiagnosticList()) {
    log.AppendBytes(line);
    log.AppendBytes("\r\n");
  }
  std::string bytes = EncodeLogFile(log.bytes());
  log.Clear();
  return bytes;
}

// Writes a log file (or the first-read file) whole or not at all; one that
// cannot be written is reported (once per export: the files share a folder),
// and the transfer goes on.
void SaveLogFile(const TransferContext& context, const TransferExportCall& call,
                 const std::string& path, std::string_view bytes,
                 bool& reported) {
  try {
    SaveText(context.platform, path, bytes);
  } catch (const IoError& error) {
    if (reported) return;
    reported = true;
    ShowMessage(context, call,
                LogFileFailedMessage(call.message_language, error.what()));
  }
}

struct LoggedResult {
  int32_t result = 0;
  std::string log_file;           // the bytes of the log file
  bool failure_reported = false;  // a log file could not be written
};

// Runs `workflow`; the log is saved however it ends, an error that ends the
// workflow logged with its cause.
LoggedResult RunLogged(const TransferContext& context,
                       const TransferExportCall& call,
                       const std::string& log_path,
                       const std::function<int32_t()>& workflow) {
  LoggedResult logged;
  try {
    logged.result = workflow();
  } catch (...) {
    std::string cause = "unknown error";
    try {
      throw;
    } catch (const std::exception& error) {
      cause = error.what();
    } catch (...) {
    }
    LogTransfer(context, std::string(kStoppedByErrorEntry) + cause);
    SaveLogFile(context, call, log_path, CloseTransferLog(context),
                logged.failure_reported);
    throw;
  }
  logged.log_file = CloseTransferLog(context);
  SaveLogFile(context, call, log_path, logged.log_file,
              logged.failure_reported);
  return logged;
}

bool Failed(int32_t result) { return result != 0 && result != 2; }

}  // namespace

int32_t RunReadExport(const TransferContext& context,
                      const TransferExportCall& call,
                      const std::function<int32_t()>& workflow) {
  const std::string log_path =
      context.folders.AppDataFolder + std::string(kPluginName) + "read.logc";
  const ProgressWindow progress(call.progress_window);
  LoggedResult logged = RunLogged(context, call, log_path, [&] {
    struct HideAtEnd {
      const ProgressWindow& window;
      ~HideAtEnd() { window.Hide(); }
    } hide{progress};
    return workflow();
  });
  // The first-read file is the log file's copy, made from its bytes so that a
  // log file that could not be written does not stop it.
  const std::string first_read = FirstReadPath(context.folders);
  if (logged.result == 2 && !FileExists(context.platform, first_read)) {
    SaveLogFile(context, call, first_read, logged.log_file,
                logged.failure_reported);
  }
  if (Failed(logged.result)) {
    ShowMessage(context, call, ReadFailedMessage(log_path));
  }
  progress.ReportResult(logged.result);
  return logged.result;
}

int32_t RunWriteExport(const TransferContext& context,
                       const TransferExportCall& call,
                       const std::function<int32_t()>& workflow) {
  const std::string infix = call.firmware ? "firmware" : "";
  const std::string log_name = std::string(kPluginName) + infix + "write.logc";
  const int32_t result =
      RunLogged(context, call, context.folders.AppDataFolder + log_name,
                workflow)
          .result;
  if (Failed(result)) {
    ShowMessage(context, call, WriteFailedMessage(infix, log_name));
  }
  ProgressWindow(call.progress_window).ReportResult(result);
  return result;
}

}  // namespace tovalu
