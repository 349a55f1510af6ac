// stc info: what the host learns from the plug-in's editor information record.
#ifndef TOVALU_TOOLS_STC_INFO_COMMAND_H_
#define TOVALU_TOOLS_STC_INFO_COMMAND_H_

namespace tovalu::host {
class HostSession;
}

namespace tovalu::stc {

// `arguments`: [--first-call] [--dump DIR]. Calls ExportEditorInformation
// twice (once with --first-call) and prints the record; with --dump writes
// DIR/record.bin (String fields and the capability-list pointer zeroed) and
// DIR/strings.txt (decimal offset, a tab and the text of each non-empty
// String field). On bad arguments or a failed write: a line on standard
// error, false.
bool HandleInfo(host::HostSession& session, int argument_count,
                char** arguments);

}  // namespace tovalu::stc

#endif  // TOVALU_TOOLS_STC_INFO_COMMAND_H_
