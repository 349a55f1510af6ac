// stc save: opens a document set and saves it through the plug-in's exports,
// as a host does, and prints what was written.
#ifndef TOVALU_TOOLS_STC_SAVE_COMMAND_H_
#define TOVALU_TOOLS_STC_SAVE_COMMAND_H_

#include <string>

namespace tovalu::host {
class HostSession;
}

namespace tovalu::stc {

// Opens IN (ExportOpenFile) and saves the
// settings to OUT (ExportSaveToFile); prints one line per document file with
// its size, items and lists. False, with the reason on standard error, when
// IN does not open or a document file was not written.
bool HandleSave(host::HostSession& session, const std::string& in,
                const std::string& out);

}  // namespace tovalu::stc

#endif  // TOVALU_TOOLS_STC_SAVE_COMMAND_H_
