// stc check: what a save or a write to the receiver would lose or change of a
// set, told before anything is written.
#ifndef TOVALU_TOOLS_STC_CHECK_COMMAND_H_
#define TOVALU_TOOLS_STC_CHECK_COMMAND_H_

#include <string>

namespace tovalu::host {
class HostSession;
}

namespace tovalu::stc {

// Opens `set` as the editor does and prints each finding with its count and
// the channels it concerns (or, with `json`, one JSON object). Returns 0 when
// nothing would be lost or changed, 1 when something would or the set does
// not open.
int HandleCheck(host::HostSession& session, const std::string& set, bool json);

}  // namespace tovalu::stc

#endif  // TOVALU_TOOLS_STC_CHECK_COMMAND_H_
