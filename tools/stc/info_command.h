// stc info: what the host learns from the plug-in's editor information record.
#ifndef TOVALU_TOOLS_STC_INFO_COMMAND_H_
#define TOVALU_TOOLS_STC_INFO_COMMAND_H_

#include <string>

namespace tovalu::host {
class HostSession;
}

namespace tovalu::stc {

struct InfoOptions {
  bool first_call = false;
  std::string dump_folder;  // empty: no dump
};

// Calls ExportEditorInformation twice (once with first_call) and prints the
// record; with a dump folder writes DIR/record.bin (String fields and the
// capability-list pointer zeroed) and DIR/strings.txt (decimal offset, a tab
// and the text of each non-empty String field). On a failed write: a line on
// standard error, false.
bool HandleInfo(host::HostSession& session, const InfoOptions& options);

}  // namespace tovalu::stc

#endif  // TOVALU_TOOLS_STC_INFO_COMMAND_H_
