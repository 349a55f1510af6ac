#include "platform/folder_chain.h"

namespace tovalu {

bool MakeFolderChain(Platform& platform, const std::string& folder) {
  const char separator = platform.PathSeparator();
  std::string path = folder;
  while (path.size() > 1 && path.back() == separator) path.pop_back();
  if (path.empty()) return false;
  // From the top down; a level that cannot be made (a drive, a share) makes
  // the final answer, not the loop, fail.
  for (std::size_t at = path.find(separator, 1); at != std::string::npos;
       at = path.find(separator, at + 1)) {
    const std::string level = path.substr(0, at);
    if (!platform.PathExists(level)) platform.MakeFolder(level);
  }
  return platform.PathExists(path) || platform.MakeFolder(path);
}

}  // namespace tovalu
