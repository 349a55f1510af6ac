// The service types and systems the target cannot hold: the filter that drops
// them where the target set A lacks the extended types, and the normalisation
// of every remaining type outside A.
#ifndef TOVALU_CONVERT_SERVICE_TYPES_H_
#define TOVALU_CONVERT_SERVICE_TYPES_H_

#include "convert/target_sets.h"
#include "records/settings_layout.h"

namespace tovalu {

// True when none of the extended service types 17, 25, 27, 134 and 253 is in
// `accepted`: then the filter runs.
[[nodiscard]] bool RunsServiceFilter(const CodeSet& accepted);

// Drops every channel of an extended service type or of delivery system 3 or
// 8; orders the transponders by DeliverySystem (ties by number), re-pointing
// the channels, and drops the transponders of delivery system 3 or 8.
void FilterServiceTypes(SettingsRecordView<> settings);

// Every channel whose ServiceType is outside `accepted` becomes radio (2)
// when its type is a radio type and TV (1) otherwise.
void NormaliseServiceTypes(SettingsRecordView<> settings,
                           const CodeSet& accepted);

}  // namespace tovalu

#endif  // TOVALU_CONVERT_SERVICE_TYPES_H_
