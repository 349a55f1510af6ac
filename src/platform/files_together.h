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

// Writes each file under a temporary name beside its target (the target's
// name + ".new") and flushes it to the device; only when all are complete do
// the old files step aside (+ ".old") and the new ones take their names.
// Throws IoError, naming the file and the cause, when any step fails: every
// temporary is then removed and every target is put back as it was.
void ReplaceFilesTogether(Platform& platform,
                          std::span<const FileReplacement> files);

}  // namespace tovalu

#endif  // TOVALU_PLATFORM_FILES_TOGETHER_H_
