// The reads with a choice of first-match lookups: hashed, as the plug-in reads,
// or linear searches over what came before, the plain reading that the hashed
// lookups are tested against (same first matches) and measured against.
#ifndef TOVALU_DOCUMENT_LOOKUP_MODES_H_
#define TOVALU_DOCUMENT_LOOKUP_MODES_H_

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "document/document_reader.h"
#include "document/document_walk.h"
#include "document/first_match_index.h"
#include "document/line_matches.h"
#include "records/settings_layout.h"

namespace tovalu {

[[nodiscard]] ReadOutcome ReadDocumentSetWith(
    std::span<const std::string_view> lines, SettingsRecordView<> settings,
    const BackCopyFields& fields, LookupMode mode);
[[nodiscard]] WalkResult WalkDocumentSetWith(
    std::span<const std::string_view> lines, SettingsRecordView<> settings,
    LookupMode mode);
[[nodiscard]] WalkResult WalkPreparedRecordWith(LineMatches& matches,
                                                SettingsRecordView<> settings,
                                                LookupMode mode);
std::vector<std::string> BuildTranspondersWith(SettingsRecordView<> settings,
                                               LookupMode mode);

}  // namespace tovalu

#endif  // TOVALU_DOCUMENT_LOOKUP_MODES_H_
