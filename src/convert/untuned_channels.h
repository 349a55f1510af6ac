// Channels that no satellite or transponder tunes: internet links, tuned by
// their URL, and the receiver's own online services, which have no
// satellite, no frequency and no symbol rate. The conversion leaves them
// untuned.
#ifndef TOVALU_CONVERT_UNTUNED_CHANNELS_H_
#define TOVALU_CONVERT_UNTUNED_CHANNELS_H_

#include "document/value_codes.h"
#include "records/settings_layout.h"

namespace tovalu {

inline bool IsUntunedChannel(ConstChannel c) {
  return c.Get(channel::kDeliverySystem) == kInternetLinkSystem ||
         (c.Get(channel::kSatelliteIndex) == 0 &&
          c.Get(channel::kFrequency) == 0 && c.Get(channel::kSymbolRate) == 0);
}

}  // namespace tovalu

#endif  // TOVALU_CONVERT_UNTUNED_CHANNELS_H_
