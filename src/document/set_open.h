// Opening a document set into a settings record: the files loaded, the record
// read from their lines, and the combined work copy written beside, all of
// which is undone unless the caller keeps the read.
#ifndef TOVALU_DOCUMENT_SET_OPEN_H_
#define TOVALU_DOCUMENT_SET_OPEN_H_

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "document/document_reader.h"
#include "document/document_set.h"
#include "document/line_matches.h"
#include "document/open_scratch.h"
#include "platform/fresh_file.h"
#include "platform/work_beside.h"
#include "records/settings_layout.h"

namespace tovalu {

class Platform;

// What an open is given besides the platform, the record and its scratch.
struct SetToOpen {
  std::string path;            // the TV file
  std::string work_copy_path;  // where the combined lines are kept
  BackCopyFields fields;
};

enum class OpenResult {
  kUndeclared,  // the TV file's first line holds no "<?xml"
  kRefused,     // more items than the channel table holds
  kRead,
};

// One open. Read fills the record; the record goes back to what it was, and
// the work copy stays as it was, unless Keep is called.
class SetOpening {
 public:
  SetOpening(Platform& platform, SettingsRecordView<> settings,
             OpenScratch& scratch);
  SetOpening(const SetOpening&) = delete;
  SetOpening& operator=(const SetOpening&) = delete;
  ~SetOpening();

  // Throws RefusedFile for a file it will not read, IoError when the TV file
  // is missing or a file cannot be read, and FormatError when a number does
  // not parse.
  OpenResult Read(const SetToOpen& set);
  // What the read found; valid after Read returned kRead or kRefused.
  ReadOutcome& outcome() { return outcome_; }
  // What the load found wrong with the files.
  const std::vector<FileFinding>& findings() const { return set_.findings(); }
  // Puts the work copy in place and keeps the record as read. Throws IoError
  // when the work copy cannot be written; nothing is kept then.
  void Keep();

 private:
  void RestoreRecord();

  Platform& platform_;
  SettingsRecordView<> settings_;
  OpenScratch& scratch_;
  bool backed_up_ = false;
  bool kept_ = false;
  DocumentSet set_;
  ReadOutcome outcome_;
  std::optional<LineMatches> matches_;
  std::optional<FreshFile> work_copy_;
  // Matches lines ahead of the walk, then writes the work copy; goes first.
  std::optional<WorkBeside> helper_;
};

}  // namespace tovalu

#endif  // TOVALU_DOCUMENT_SET_OPEN_H_
