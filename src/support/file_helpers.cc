// Reading a file as text.
#include "support/file_helpers.h"

#include <optional>

namespace tovalu {

// An absent result gives an empty string; a maximum of zero keeps every byte, any other maximum
// cuts longer text.
std::string ReadFileAsText(Platform& platform, const std::string& path,
                           std::size_t max_length) {
  std::optional<std::string> bytes = platform.ReadWholeFile(path);
  if (!bytes) return {};
  if (max_length != 0 && bytes->size() > max_length) bytes->resize(max_length);
  return std::move(*bytes);
}

}  // namespace tovalu
