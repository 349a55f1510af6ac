#include "platform/files_together.h"

#include <set>
#include <vector>

#include "platform/io_error.h"

namespace tovalu {
namespace {

constexpr std::string_view kFreshSuffix = ".new";
constexpr std::string_view kAsideSuffix = ".old";

void RemoveQuietly(Platform& platform, const std::string& path) {
  try {
    platform.RemoveFile(path);
  } catch (const IoError&) {
  }
}

// The folder that holds `path`, as the system names it ("" for none).
std::string FolderOf(const std::string& path, char separator) {
  const std::size_t at = path.rfind(separator);
  return at == std::string::npos ? std::string() : path.substr(0, at + 1);
}

}  // namespace

void ReplaceFilesTogether(Platform& platform,
                          std::span<const FileReplacement> files) {
  std::vector<std::string> fresh;
  std::vector<std::string> aside;   // targets that stepped aside
  std::vector<std::string> placed;  // targets that hold the new file
  try {
    for (const FileReplacement& file : files) {
      fresh.push_back(file.target + std::string(kFreshSuffix));
      platform.WriteWholeFile(fresh.back(), file.bytes);
      platform.FlushToDevice(fresh.back());
    }
    for (const FileReplacement& file : files) {
      if (!platform.PathExists(file.target)) continue;
      platform.RenameOver(file.target, file.target + std::string(kAsideSuffix));
      aside.push_back(file.target);
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
      platform.RenameOver(fresh[i], files[i].target);
      placed.push_back(files[i].target);
    }
  } catch (const IoError&) {
    for (const std::string& target : placed) RemoveQuietly(platform, target);
    for (const std::string& target : aside) {
      try {
        platform.RenameOver(target + std::string(kAsideSuffix), target);
      } catch (const IoError&) {
      }
    }
    for (const std::string& path : fresh) RemoveQuietly(platform, path);
    throw;
  }
  for (const std::string& target : aside) {
    RemoveQuietly(platform, target + std::string(kAsideSuffix));
  }
  // The renames reach the device too, where the system lets a folder flush.
  std::set<std::string> folders;
  for (const FileReplacement& file : files) {
    folders.insert(FolderOf(file.target, platform.PathSeparator()));
  }
  for (const std::string& folder : folders) {
    if (folder.empty()) continue;
    try {
      platform.FlushToDevice(folder);
    } catch (const IoError&) {
    }
  }
}

}  // namespace tovalu
