// The conversion's small passes over single fields of the channel,
// transponder and satellite tables.
#ifndef TOVALU_CONVERT_RECORD_PASSES_H_
#define TOVALU_CONVERT_RECORD_PASSES_H_

#include "records/settings_layout.h"

namespace tovalu {

// Channels 1 to min(ChannelCount, 20000) take DeliverySystem and SystemExtra
// of their transponder; a channel whose TransponderIndex is 0 or past the
// TransponderCount has none and keeps its own.
void TakeSystemsFromTransponders(SettingsRecordView<> settings);

// Byte117 = 1 on channels whose Byte118 is nonzero.
void MarkByte118Channels(SettingsRecordView<> settings);

// Byte143 = 0 on satellites 1 to min(1500, SatelliteCount).
void ClearSatelliteUse(SettingsRecordView<> settings);

// FrequencyFraction = 0 on transponders 1 to min(TransponderCount, 10000).
void ClearTransponderLinks(SettingsRecordView<> settings);

// KeyValue = 1 on transponders 1 to min(TransponderCount, 10000).
void SetTransponderKeysToOne(SettingsRecordView<> settings);

// Clears on every channel and transponder the fields an STC receiver does
// not use.
void ClearUnusedFields(SettingsRecordView<> settings);

}  // namespace tovalu

#endif  // TOVALU_CONVERT_RECORD_PASSES_H_
