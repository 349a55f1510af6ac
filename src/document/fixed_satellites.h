// The satellite entries every read starts with: 1 terrestrial, 2 cable, 3 the
// generic DVB-S entry and 4 the internet links; satellites from a document
// follow from entry 5.
#ifndef TOVALU_DOCUMENT_FIXED_SATELLITES_H_
#define TOVALU_DOCUMENT_FIXED_SATELLITES_H_

#include <cstdint>

#include "records/settings_layout.h"

namespace tovalu {

inline constexpr uint16_t kTerrestrialSatellite = 1;
inline constexpr uint16_t kCableSatellite = 2;
inline constexpr uint16_t kGenericSatellite = 3;
inline constexpr uint16_t kInternetSatellite = 4;
inline constexpr uint16_t kFixedSatelliteCount = 4;
// The highest entry a document's satellite may take: slots 1111 to 1121 hold
// the delivery-system records and slot 1500 the host information area.
inline constexpr uint16_t kLastDocumentSatellite = 1110;

// Stores the four entries (name and kind) and sets SatelliteCount to 4.
void StoreFixedSatellites(SettingsRecordView<> settings);

}  // namespace tovalu

#endif  // TOVALU_DOCUMENT_FIXED_SATELLITES_H_
