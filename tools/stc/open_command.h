// stc open: opens a document set through the plug-in's exports, as a host
// does, and prints what the host received.
#ifndef TOVALU_TOOLS_STC_OPEN_COMMAND_H_
#define TOVALU_TOOLS_STC_OPEN_COMMAND_H_

#include <string>

namespace tovalu::host {
class HostSession;
}

namespace tovalu::stc {

struct OpenOptions {
  std::string set;
  bool channels = false;      // the channel table after the summary
  bool json = false;          // the records' JSON form instead of the summary
  bool csv = false;           // the channels as CSV instead of the summary
  std::string settings_dump;  // empty: none
  std::string host_dump;
};

// Opens the set and prints the summary (and with channels the channel
// table), or the records' JSON form, or the channels as CSV; the dumps are
// the records' bytes with the UrlList and SettingsPointer addresses zeroed. A
// set that does not open: one line with the reason on standard error, false.
bool HandleOpen(host::HostSession& session, const OpenOptions& options);

// Why the plug-in did not open `path`, in a few words: the plug-in's reader
// run on it here, since the export answers only yes or no.
std::string WhyNotOpened(const std::string& path);

}  // namespace tovalu::stc

#endif  // TOVALU_TOOLS_STC_OPEN_COMMAND_H_
