// The walk over a document set's combined lines: every line is matched
// against the element rules, which fill the settings record's channels,
// satellites, favourite lists, providers and regionals and the reader's lists.
#ifndef TOVALU_DOCUMENT_DOCUMENT_WALK_H_
#define TOVALU_DOCUMENT_DOCUMENT_WALK_H_

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "document/first_match_index.h"
#include "document/line_matches.h"
#include "document/reader_lists.h"
#include "records/settings_layout.h"

namespace tovalu {

// The channel table's limit: a set with more items is refused.
inline constexpr uint32_t kMaxChannels = 20000;

// What the open found wrong with the documents' favourite lists.
struct ListFindings {
  // Lists whose id names no favourite list (outside 0 to 99): they were left
  // out, with the memberships their refs held.
  uint32_t left_out = 0;
  uint32_t memberships_left_out = 0;
  // Lists whose id an earlier list of the same document used: their members
  // joined that list.
  uint32_t merged = 0;
  // Refs of a list that name no item: left out.
  uint32_t refs_without_item = 0;
};

struct WalkResult {
  ReaderLists lists;
  std::string xml_declaration;  // the last line that contains "<?xml"
  // Every item start counted, also those beyond kMaxChannels, which are not
  // stored; the set must then be refused.
  uint32_t item_count = 0;
  // Channel names in which a stand-in took a character's place.
  uint32_t names_changed = 0;
  // Channel names whose line has no end tag (a line break inside the name,
  // or a cut): they read as empty.
  uint32_t names_unreadable = 0;
  // Favourite lists whose TV and radio names did not fit their one name field
  // together and were cut.
  uint32_t list_names_cut = 0;
  ListFindings list_findings;
};

// Clears `settings`, stores the fixed satellites and applies the element rules
// to every line in order. Throws FormatError when a number does not parse.
// Never writes outside the record's tables, whatever the lines hold.
[[nodiscard]] WalkResult WalkDocumentSet(
    std::span<const std::string_view> lines, SettingsRecordView<> settings);
// Clears all of `settings` and stores the fixed satellites: the record as
// every walk starts.
void PrepareForWalk(SettingsRecordView<> settings);
// The walk over a record made ready by PrepareForWalk, and over lines that a
// helper may be matching ahead of it.
[[nodiscard]] WalkResult WalkPreparedRecord(LineMatches& matches,
                                            SettingsRecordView<> settings);

}  // namespace tovalu

#endif  // TOVALU_DOCUMENT_DOCUMENT_WALK_H_
