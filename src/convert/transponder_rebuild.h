// The transponder rebuild: every channel below the marker types is cleaned
// for the target and finds (or makes) the transponder of its own tuning
// values, so that the transponder table follows the channels.
#ifndef TOVALU_CONVERT_TRANSPONDER_REBUILD_H_
#define TOVALU_CONVERT_TRANSPONDER_REBUILD_H_

#include <cstddef>
#include <cstdint>

#include "convert/conversion_settings.h"
#include "records/settings_layout.h"

namespace tovalu {

// The rebuild's mark on every channel it handled.
inline constexpr uint16_t kRebuiltMark = 8;
// A transponder's frequency and symbol rate may each differ by this many
// times the tolerance factor.
inline constexpr int64_t kToleranceSteps = 5;

struct RebuildOutcome {
  bool labelled_psk8 = false;  // the caller shows kPsk8Note
  // Channels that found no transponder and met a full table.
  std::size_t channels_without_transponder = 0;
};

// Relabels the delivery systems outside set B and rebuilds the transponders
// of channels 1 to min(ChannelCount, 20000). A transponder matches a channel
// when satellite, polarisation and delivery system are equal, frequency and
// symbol rate lie within 5 x `tolerance`, the modulation is equal or 0 on the
// transponder, and the switches' further fields agree; the first match in
// table order wins. Internet links get no transponder (TransponderIndex 0).
// At 10000 transponders a channel without a match keeps its reference when
// that is still an entry of the table, else it gets 0.
RebuildOutcome RebuildTransponders(SettingsRecordView<> settings,
                                   const ConversionSettings& conversion,
                                   int32_t tolerance);

}  // namespace tovalu

#endif  // TOVALU_CONVERT_TRANSPONDER_REBUILD_H_
