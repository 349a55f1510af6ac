// Delivery-system and modulation codes of other receivers turned into the
// target's: DVB-S2 to DVB-S where the target asks for it, and the relabelling
// of the satellite systems that the target set B does not hold.
#ifndef TOVALU_CONVERT_DELIVERY_MAPPING_H_
#define TOVALU_CONVERT_DELIVERY_MAPPING_H_

#include <cstdint>
#include <string_view>

#include "convert/target_sets.h"
#include "records/settings_layout.h"

namespace tovalu {

inline constexpr uint8_t kDvbS = 0;
inline constexpr uint8_t kDvbS2 = 9;
// Another receiver's DVB-S2 codes; 8 is DVB-S2 with 8PSK where B holds it.
inline constexpr uint8_t kDvbS2Variant3 = 3;
inline constexpr uint8_t kDvbS2Psk8 = 8;

// The DVB-S modulation for a DVB-S2 modulation code (0 for unknown codes).
[[nodiscard]] uint8_t S2ToSModulation(uint8_t modulation);

// Every channel, then every transponder, whose DeliverySystem is 3, 8, 9, 13
// or 14 becomes DVB-S with S2ToSModulation; every channel gets Byte73 254.
void MapS2ToS(SettingsRecordView<> settings);

// For a DeliverySystem outside `accepted`, on each transponder and then on
// each channel below the marker types: 9 becomes 8 when 8 is accepted, 3 and
// 8 become 9 when 9 is accepted, each with its modulation table. True when
// any 9 became 8 (the caller then shows kPsk8Note).
bool RelabelDeliverySystems(SettingsRecordView<> settings,
                            const CodeSet& accepted);

}  // namespace tovalu

#endif  // TOVALU_CONVERT_DELIVERY_MAPPING_H_
