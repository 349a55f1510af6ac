// stc diff: what changed between two sets, both opened as the editor opens
// them.
#ifndef TOVALU_TOOLS_STC_DIFF_COMMAND_H_
#define TOVALU_TOOLS_STC_DIFF_COMMAND_H_

#include <string>

namespace tovalu::host {
class HostSession;
}

namespace tovalu::stc {

// diff's exit statuses, as diff's own: the same, different, trouble.
inline constexpr int kDiffSame = 0;
inline constexpr int kDiffDifferent = 1;
inline constexpr int kDiffTrouble = 2;

// Opens `a` and `b` and prints one line per difference (or, with `json`, one
// JSON object): channels added, removed, renamed, moved to another place or
// transponder; favourite lists renamed or with members added, removed or
// reordered; satellites and transponders added or removed.
int HandleDiff(host::HostSession& session, const std::string& a,
               const std::string& b, bool json);

}  // namespace tovalu::stc

#endif  // TOVALU_TOOLS_STC_DIFF_COMMAND_H_
