// The stored satellite set: a document set that ExportSaveSat writes to the
// application-data folder and ExportLoadSat reads back, and the load's walk
// over its lines.
#ifndef TOVALU_DOCUMENT_SATELLITE_STORE_H_
#define TOVALU_DOCUMENT_SATELLITE_STORE_H_

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "document/satellite_entries.h"
#include "records/settings_layout.h"

namespace tovalu {

// AppDataFolder + "TovaluSTC.sat".
[[nodiscard]] std::string StoredSetPath(std::string_view app_data_folder);

// What the walk finds besides what it stores in the record.
struct SatelliteDocument {
  std::vector<std::string> list_ids;  // the new list-id order
  std::optional<std::string> xml_declaration;
};

// Applies the satellite load's rules to the lines of a stored set: a config
// line of type "terrestrial" or "cable" gives the last channel the entry for
// it ("DVB-T", kind 1, or "DVB-C", kind 2), made when `entries` has none; a
// list line sets that list's name (the half the document's kind names, as the
// reader does) and lock after FavouriteListCount and the names of lists 1 to
// 16 were cleared. Throws FormatError for a list id that is no number. Never
// writes outside the record's tables.
SatelliteDocument LoadSatelliteDocument(std::span<const std::string> lines,
                                        SettingsRecordView<> settings,
                                        SatelliteEntries& entries);

}  // namespace tovalu

#endif  // TOVALU_DOCUMENT_SATELLITE_STORE_H_
