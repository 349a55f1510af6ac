// stc read [--stick DIR]... [--yes] [--channels]
#include "read_command.h"

#include <cstdio>
#include <string>

#include "channel_rows.h"
#include "host/host_session.h"
#include "open_summary.h"
#include "stick_options.h"

namespace tovalu::stc {
namespace {

constexpr int32_t kWorkCopy = 1;

}  // namespace

bool HandleRead(host::HostSession& session, const StickOptions& options,
                bool channels) {
  // The options reach the plug-in's platform through environment variables, so they are applied
  // before any session call that reads them.
  ApplyStickOptions(options);
  session.progress_window().on_status = PrintStatus;
  session.InterfaceVersion();  // ExportBaseVersion makes the logs
  session.EditorInformation();
  // Whether the read succeeds is taken from Read alone; the log is consulted only for the file
  // name to print.
  const bool opened = session.Read(kWorkCopy);
  const std::string log = LogFolder() + "TovaluSTCread.logc";
  // "Open File PATH", then "Open File successfull" once it opened.
  std::vector<std::string> files = LogEntries(log, "Open File ");
  // The outcome entries share the "Open File " prefix; removing them leaves only paths, so
  // files.back() is the last path the workflow named.
  std::erase_if(files, [](const std::string& entry) {
    return entry == "successfull" || entry == "failed";
  });
  if (!opened) {
    std::fprintf(stderr, "stc: no backup was read from a USB stick (log: %s)\n",
                 log.c_str());
    return false;
  }
  const ConstSettingsRecordView settings(session.settings_record().data());
  // Falls back to "(USB stick)" when no path entry was found, which includes a log that could not
  // be read, since LogEntries then returns nothing.
  PrintSummary(stdout, files.empty() ? "(USB stick)" : files.back(), settings);
  if (channels) {
    std::printf("\n");
    PrintChannelTable(stdout, ChannelRows(settings, session.UrlLines()));
  }
  // The log path goes to standard error on success too, so the workflow's details can still be
  // looked up.
  std::fprintf(stderr, "stc: log: %s\n", log.c_str());
  return true;
}

}  // namespace tovalu::stc
