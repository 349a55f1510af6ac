#include "platform/fresh_file.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace tovalu {

FreshFile::FreshFile(Platform& platform, std::string target, Flush flush)
    : platform_(platform), target_(std::move(target)), flush_(flush) {}

FreshFile::~FreshFile() {
  if (in_place_ || fresh_.empty()) return;
  try {
    platform_.RemoveFile(fresh_);
  } catch (...) {
  }
}

void FreshFile::Write(std::string_view bytes) { Write({&bytes, 1}); }

void FreshFile::Write(std::span<const std::string_view> pieces) {
  fresh_ = platform_.WriteFreshFile(target_, pieces, flush_ == Flush::kYes);
}

void FreshFile::PutInPlace() {
  platform_.RenameOver(fresh_, target_);
  in_place_ = true;
}

void ReplaceFilesTogether(Platform& platform,
                          std::span<const std::string> targets,
                          std::span<const std::string> contents) {
  const std::size_t count = std::min(targets.size(), contents.size());
  std::vector<std::unique_ptr<FreshFile>> files;
  files.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    files.push_back(
        std::make_unique<FreshFile>(platform, targets[i], Flush::kYes));
    files.back()->Write(contents[i]);
  }
  for (const auto& file : files) file->PutInPlace();
}

}  // namespace tovalu
