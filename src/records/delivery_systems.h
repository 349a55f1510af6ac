// The delivery-system records that tell the host how transponders of each
// delivery system are edited; they live in satellite slots 1111 + code.
#ifndef TOVALU_RECORDS_DELIVERY_SYSTEMS_H_
#define TOVALU_RECORDS_DELIVERY_SYSTEMS_H_

#include <cstddef>

#include "records/settings_layout.h"

namespace tovalu {

// The satellite slot of delivery-system code 0; code c lies in slot this + c.
inline constexpr std::size_t kDeliverySystemBaseSlot = 1111;

// Clears satellite slots 1111 to 1120 of `settings` and stores the records of
// DVB-S (0), DVB-T (1), DVB-C (2), code 8, DVB-S2 (9) and DVB-T2 (10, slot
// 1121).
void WriteDeliverySystemRecords(SettingsRecordView<> settings);

}  // namespace tovalu

#endif  // TOVALU_RECORDS_DELIVERY_SYSTEMS_H_
