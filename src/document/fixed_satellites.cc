/*
 * Writes the four built-in satellite entries into the settings record's satellite list, taking
 * names and kinds from a table in entry order. It then sets the list's count to four.
 */
#include "document/fixed_satellites.h"

#include <string_view>

#include "records/delivery_systems.h"
#include "records/fixed_text.h"

namespace tovalu {
namespace {

// Document satellites may take every entry up to the one just below the first delivery-system
// slot, with no gap between them.
static_assert(kLastDocumentSatellite + 1 == kDeliverySystemBaseSlot);

struct FixedSatellite {
  std::string_view name;
  uint8_t kind;  // SatelliteKind
};
// In entry order from 1.
constexpr FixedSatellite kFixedSatellites[kFixedSatelliteCount] = {
    {"DVB-T", 1}, {"DVB-C", 2}, {"DVB-S", 254}, {"IP-TV", 12}};

}  // namespace

void StoreFixedSatellites(SettingsRecordView<> settings) {
  const auto satellites = settings.Satellites();
  for (uint16_t n = 1; n <= kFixedSatelliteCount; ++n) {
    const Satellite entry = satellites[n];
    // Table row n - 1 fills entry n, since entries count from 1.
    StoreFixedText(kFixedSatellites[n - 1].name, entry.Bytes(satellite::kName));
    entry.Set(satellite::kSatelliteKind, kFixedSatellites[n - 1].kind);
  }
  satellites.SetCount(kFixedSatelliteCount);
}

}  // namespace tovalu
