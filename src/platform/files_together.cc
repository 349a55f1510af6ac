#include "platform/files_together.h"

#include <set>
#include <vector>

#include "platform/io_error.h"

namespace tovalu {
namespace {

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

// Where the replacement of several files stands, so that a failure can put
// every target back.
class Replacement {
 public:
  explicit Replacement(Platform& platform) : platform_(platform) {}
  Replacement(const Replacement&) = delete;
  Replacement& operator=(const Replacement&) = delete;
  // Unless finished: the new files out of the targets' places, the old ones
  // back, the fresh ones gone.
  ~Replacement() {
    if (finished_) return;
    for (const std::string& target : placed_) RemoveQuietly(platform_, target);
    for (std::size_t i = 0; i < aside_.size(); ++i) {
      if (aside_[i].empty()) continue;
      try {
        platform_.RenameOver(aside_[i], targets_[i]);
      } catch (const IoError&) {
      }
    }
    for (const std::string& path : fresh_) RemoveQuietly(platform_, path);
  }

  void Write(const FileReplacement& file) {
    targets_.push_back(file.target);
    fresh_.push_back(platform_.WriteFreshFile(file.target, {&file.bytes, 1},
                                              /*flush=*/true));
    aside_.emplace_back();
  }
  // The old file of target i steps aside under a name beside its fresh one.
  void SetAside(std::size_t i) {
    if (!platform_.PathExists(targets_[i])) return;
    const std::string aside = fresh_[i] + std::string(kAsideSuffix);
    Rename(targets_[i], aside, targets_[i]);
    aside_[i] = aside;
  }
  void PutInPlace(std::size_t i) {
    Rename(fresh_[i], targets_[i], targets_[i]);
    placed_.push_back(targets_[i]);
  }
  // The old files go; the renames reach the device where a folder flushes.
  void Finish() {
    finished_ = true;
    std::set<std::string> folders;
    for (std::size_t i = 0; i < targets_.size(); ++i) {
      if (!aside_[i].empty()) RemoveQuietly(platform_, aside_[i]);
      folders.insert(FolderOf(targets_[i], platform_.PathSeparator()));
    }
    for (const std::string& folder : folders) {
      if (folder.empty()) continue;
      try {
        platform_.FlushToDevice(folder);
      } catch (const IoError&) {
      }
    }
  }

 private:
  void Rename(const std::string& from, const std::string& to,
              const std::string& target) {
    try {
      platform_.RenameOver(from, to);
    } catch (const FileError&) {
      throw;
    } catch (const IoError& error) {
      throw FileError(target, error.what());
    }
  }

  Platform& platform_;
  std::vector<std::string> targets_;
  std::vector<std::string> fresh_;
  std::vector<std::string> aside_;   // entry i: where target i's old file is
  std::vector<std::string> placed_;  // targets that hold their new file
  bool finished_ = false;
};

}  // namespace

void ReplaceFilesTogether(Platform& platform,
                          std::span<const FileReplacement> files) {
  // A folder in a target's place would be set aside and replaced by a file.
  for (const FileReplacement& file : files) {
    const std::optional<FileFacts> facts = platform.ExamineFile(file.target);
    if (facts && !facts->regular) {
      throw FileError(file.target, "it is a folder or no regular file");
    }
  }
  Replacement replacement(platform);
  for (const FileReplacement& file : files) replacement.Write(file);
  for (std::size_t i = 0; i < files.size(); ++i) replacement.SetAside(i);
  for (std::size_t i = 0; i < files.size(); ++i) replacement.PutInPlace(i);
  replacement.Finish();
}

}  // namespace tovalu
