// A set of files that replaces its targets together: after a failure every
// target holds what it held before, so that a reader never meets a mix of old
// and new files.
#ifndef TOVALU_PLATFORM_FILES_TOGETHER_H_
#define TOVALU_PLATFORM_FILES_TOGETHER_H_

#include <span>
#include <string>
#include <string_view>

#include "platform/platform.h"

namespace tovalu {

struct FileReplacement {
  std::string target;
  std::string_view bytes;
};

// Writes each file under a fresh name beside its target (one that no other
// writer uses) and flushes it to the device; only when all are complete do
// the old files step aside and the new ones take their names. A target that
// is a folder or another thing than a file is refused before anything is
// written. Throws FileError naming the target that failed and the cause:
// every fresh file is then removed and every target is as it was.
void ReplaceFilesTogether(Platform& platform,
                          std::span<const FileReplacement> files);

}  // namespace tovalu

#endif  // TOVALU_PLATFORM_FILES_TOGETHER_H_
