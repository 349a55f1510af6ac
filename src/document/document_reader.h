// Reading a document set's combined lines into a settings record: the walk
// over the element rules, the transponder table and the delivery-system
// records. Nothing here touches the host's records or files.
#ifndef TOVALU_DOCUMENT_DOCUMENT_READER_H_
#define TOVALU_DOCUMENT_DOCUMENT_READER_H_

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "document/document_walk.h"
#include "document/first_match_index.h"
#include "document/transponder_build.h"
#include "records/settings_layout.h"

namespace tovalu {

struct ReadOutcome {
  WalkResult walk;
  std::vector<std::string> transponder_keys;  // in transponder order
  std::string problem;  // the problem-channel message; empty when none

  // The set holds more items than the channel table: the record is not
  // complete and must not be used.
  bool refused() const { return walk.item_count > kMaxChannels; }
};

// Fills `settings` (all of it is cleared first) from the lines. Throws
// FormatError when a number does not parse; a refused set stops after the
// walk.
[[nodiscard]] ReadOutcome ReadDocumentSet(
    std::span<const std::string_view> lines, SettingsRecordView<> settings,
    const BackCopyFields& fields);
// The same into a record made ready by PrepareForWalk, over lines that a
// helper may be matching ahead of the walk.
[[nodiscard]] ReadOutcome ReadIntoPreparedRecord(
    LineMatches& matches, SettingsRecordView<> settings,
    const BackCopyFields& fields);

}  // namespace tovalu

#endif  // TOVALU_DOCUMENT_DOCUMENT_READER_H_
