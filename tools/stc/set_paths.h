// The names a command writes a set under, checked before anything runs.
#ifndef TOVALU_TOOLS_STC_SET_PATHS_H_
#define TOVALU_TOOLS_STC_SET_PATHS_H_

#include <optional>
#include <string>
#include <vector>

namespace tovalu::stc {

// Why `out` cannot take a saved set, or nullopt when it can: a set is saved
// as NAME.tvtpp with NAME.rdtpp and NAME.lktpp beside it, so `out` must end
// in ".tvtpp", and none of those three files may be one of `inputs` (or,
// for an input set, one of its three files).
std::optional<std::string> OutputRefusal(
    const std::string& out, const std::vector<std::string>& inputs);

// Why writing `out` (a set's three files when it ends in ".tvtpp", else the
// file itself) would overwrite one of `inputs`, or nullopt when it would not.
std::optional<std::string> OverwriteRefusal(
    const std::string& out, const std::vector<std::string>& inputs);

}  // namespace tovalu::stc

#endif  // TOVALU_TOOLS_STC_SET_PATHS_H_
