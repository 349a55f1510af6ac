// The recursive search of a folder for the files of one extension: how the
// receiver's backup is found wherever it lies on the stick.
#ifndef TOVALU_TRANSFER_FILE_SEARCH_H_
#define TOVALU_TRANSFER_FILE_SEARCH_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tovalu {

class Platform;

// Folders deeper than this below the searched one are not entered.
inline constexpr int kMaxSearchDepth = 64;

// The lower-case extension of a file name or pattern, dot included ("*.tvtpp"
// -> ".tvtpp"); empty when the name has none.
[[nodiscard]] std::string LowerExtension(std::string_view name);

// Appends to `found` the path of every entry below `folder` whose extension
// equals `pattern`'s in any letter case (every entry when `pattern` is
// empty), in the system's order, a sub-folder's matches before the
// sub-folder itself. Links (symbolic links, junctions) are neither entered nor
// matched. Returns the total size in bytes of the files visited.
int64_t SearchFiles(Platform& platform, const std::string& folder,
                    std::string_view pattern, std::vector<std::string>& found);

}  // namespace tovalu

#endif  // TOVALU_TRANSFER_FILE_SEARCH_H_
