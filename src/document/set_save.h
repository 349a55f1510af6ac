// Building the documents of a set to save from the settings record, with the
// lists of the set last read.
#ifndef TOVALU_DOCUMENT_SET_SAVE_H_
#define TOVALU_DOCUMENT_SET_SAVE_H_

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/reader_lists.h"
#include "records/settings_layout.h"

namespace tovalu {

class Platform;

// The receiver's limits that a save keeps to.
struct SaveLimits {
  uint32_t transponders = 0;  // TransponderCount is cut to this
  uint32_t channels = 0;      // items are written for this many channels
};

// Cuts the transponder count to the limit, regroups the channels and assigns
// their ids (all of which stay in the record), then builds the TV, radio and
// links documents. For the stored satellite set only the TV document is
// built, from the first channel alone; the channel table and the regrouping's
// counts are put back afterwards. A failure while building keeps the
// documents built before it.
[[nodiscard]] std::vector<std::string> BuildSetDocuments(
    SettingsRecordView<> settings, const ReaderLists& lists,
    std::string_view xml_declaration, SaveLimits limits, bool stored_set);

// The first line of the base file when it is an XML declaration. Throws
// IoError when the base cannot be read.
[[nodiscard]] std::optional<std::string> BaseDeclaration(
    Platform& platform, const std::string& base);

}  // namespace tovalu

#endif  // TOVALU_DOCUMENT_SET_SAVE_H_
