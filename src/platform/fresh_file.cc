#include "platform/fresh_file.h"

#include <utility>

namespace tovalu {

FreshFile::FreshFile(Platform& platform, std::string target,
                     ReplacedFile replaced)
    : platform_(platform),
      target_(std::move(target)),
      fresh_(target_ + ".new"),
      replaced_(replaced) {}

FreshFile::~FreshFile() {
  if (in_place_ || replaced_ == ReplacedFile::kKeptForReuse) return;
  try {
    platform_.RemoveFile(fresh_);
  } catch (...) {
  }
}

void FreshFile::Write(std::string_view bytes) { Write({&bytes, 1}); }

void FreshFile::Write(std::span<const std::string_view> pieces) {
  platform_.WriteFilePieces(fresh_, pieces);
}

void FreshFile::PutInPlace() {
  if (replaced_ == ReplacedFile::kRemoved ||
      !platform_.ExchangeFiles(fresh_, target_)) {
    platform_.RenameOver(fresh_, target_);
  }
  in_place_ = true;
}

}  // namespace tovalu
