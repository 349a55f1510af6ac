/*
 * Finds entries by extension under a folder through the Platform's folder listing. SearchFiles
 * turns the pattern into a lower-case extension and starts the recursive Search at depth zero.
 * Search appends each match to the caller's vector and sums the sizes of the files it visits.
 */
#include "transfer/file_search.h"

#include <cctype>

#include "platform/platform.h"

namespace tovalu {
namespace {

int64_t Search(Platform& platform, std::string folder,
               std::string_view extension, bool every_entry, int depth,
               std::vector<std::string>& found) {
  // This adds a trailing separator so that folder + entry.name is a full path: "/media/E" becomes
  // "/media/E/", while "/media/E/Backup/" stays as it is.
  if (folder.empty() || folder.back() != platform.PathSeparator()) {
    folder += platform.PathSeparator();
  }
  int64_t total = 0;
  for (const FolderEntry& entry : platform.ListFolderEntries(folder)) {
    // A link may lead back up the tree or off the stick: the search stays
    // in the folders that lie below `folder`, each visited once.
    if (entry.name == "." || entry.name == ".." || entry.is_link) continue;
    if (!entry.is_folder) {
      total += entry.size;
    } else if (depth < kMaxSearchDepth) {
      total += Search(platform, folder + entry.name, extension, every_entry,
                      depth + 1, found);
    }
    // The folder is pushed after the recursion, so its matches come first, and a folder whose own
    // name has the extension, such as "Lists.tvtpp", is found too.
    if (every_entry || LowerExtension(entry.name) == extension) {
      found.push_back(folder + entry.name);
    }
  }
  return total;
}

}  // namespace

std::string LowerExtension(std::string_view name) {
  // If the last dot, slash, backslash or colon is not a dot, the dot belongs to a folder part, so
  // "dir.x/name" gives "".
  const std::size_t dot = name.find_last_of(".\\/:");
  if (dot == std::string_view::npos || name[dot] != '.') return "";
  std::string extension(name.substr(dot));
  for (char& c : extension) {
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return extension;
}

int64_t SearchFiles(Platform& platform, const std::string& folder,
                    std::string_view pattern, std::vector<std::string>& found) {
  return Search(platform, folder, LowerExtension(pattern), pattern.empty(), 0,
                found);
}

}  // namespace tovalu
