// stc open: opens a document set through the plug-in's exports, as a host
// does, and prints what the host received.
#ifndef TOVALU_TOOLS_STC_OPEN_COMMAND_H_
#define TOVALU_TOOLS_STC_OPEN_COMMAND_H_

namespace tovalu::host {
class HostSession;
}

namespace tovalu::stc {

// `arguments`: SET.tvtpp [--channels | --json] [--dump-settings FILE]
// [--dump-host FILE]. Prints the summary (and with --channels the channel
// table), or with --json the records' JSON form; the dumps
// are the records' bytes with the UrlList and SettingsPointer addresses
// zeroed. A set that does not open: one line with the reason on standard
// error, false.
bool HandleOpen(host::HostSession& session, int argument_count,
                char** arguments);

}  // namespace tovalu::stc

#endif  // TOVALU_TOOLS_STC_OPEN_COMMAND_H_
