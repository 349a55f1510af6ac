/*
 * Holds the fresh file's path from Write until PutInPlace renames it over the target; the
 * destructor removes it otherwise. Write must precede PutInPlace, and a failed Write leaves the
 * path empty, so nothing is removed.
 */
#include "platform/fresh_file.h"

#include <utility>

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

}  // namespace tovalu
