#include "document/set_open.h"

#include <cstring>

#include "document/document_walk.h"
#include "platform/platform.h"

namespace tovalu {

SetOpening::SetOpening(Platform& platform, SettingsRecordView<> settings,
                       OpenScratch& scratch)
    : platform_(platform), settings_(settings), scratch_(scratch) {}

SetOpening::~SetOpening() {
  helper_.reset();     // the helper ends before what it works on
  work_copy_.reset();  // an unkept work copy's fresh file goes
  if (backed_up_ && !kept_) RestoreRecord();
}

void SetOpening::RestoreRecord() {
  std::memcpy(settings_.data(), scratch_.settings_backup.data(),
              SettingsRecord::kSize);
}

OpenResult SetOpening::Read(const SetToOpen& set) {
  // Helper thread 1: while this thread loads the files, the record is copied
  // and made ready for the read.
  {
    WorkBeside preparing(platform_, [this] {
      scratch_.settings_backup.resize(SettingsRecord::kSize);
      std::memcpy(scratch_.settings_backup.data(), settings_.data(),
                  SettingsRecord::kSize);
      backed_up_ = true;
      PrepareForWalk(settings_);
    });
    set_ = LoadDocumentFiles(platform_, set.path);
    preparing.Finish();
  }
  if (!set_.declared()) return OpenResult::kUndeclared;

  // Helper thread 2: matches the lines ahead of the walk, which matches what
  // the helper has not reached, and then writes the work copy under a fresh
  // name while this thread builds the transponders.
  matches_.emplace(set_.lines(), scratch_.line_matches);
  // A fresh work copy each open, no spare kept between opens: reusing the
  // previous copy's blocks saved about 20 ms of real time at 20,000 channels
  // in bench/open_benchmark, but left a file beyond the open under a name
  // that two processes shared.
  work_copy_.emplace(platform_, set.work_copy_path);
  helper_.emplace(platform_, [this] {
    matches_->MatchAhead();
    std::string storage;
    work_copy_->Write(set_.CombinedPieces(storage));
  });
  outcome_ = ReadIntoPreparedRecord(*matches_, settings_, set.fields);
  return outcome_.refused() ? OpenResult::kRefused : OpenResult::kRead;
}

void SetOpening::Keep() {
  helper_->Finish();
  work_copy_->PutInPlace();
  kept_ = true;
}

}  // namespace tovalu
