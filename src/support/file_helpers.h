// File helpers over the platform: existence and reading a file as text.
#ifndef TOVALU_SUPPORT_FILE_HELPERS_H_
#define TOVALU_SUPPORT_FILE_HELPERS_H_

#include <cstddef>
#include <string>

#include "platform/platform.h"

namespace tovalu {

// True when an entry of that exact name exists; an existing folder counts.
inline bool FileExists(Platform& platform, const std::string& path) {
  return platform.PathExists(path);
}

// The file's bytes, at most `max_length` of them (0: all); empty when the file
// is missing. Throws IoError when it exists but cannot be read.
std::string ReadFileAsText(Platform& platform, const std::string& path,
                           std::size_t max_length = 0);

}  // namespace tovalu

#endif  // TOVALU_SUPPORT_FILE_HELPERS_H_
