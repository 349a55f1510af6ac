// Channels that the receiver tunes without a transponder: internet links,
// tuned by their URL, and the receiver's own entries without tuning (its
// "aprico" items). They lie on no satellite and keep so through the
// conversion.
#ifndef TOVALU_CONVERT_TRANSPONDER_FREE_H_
#define TOVALU_CONVERT_TRANSPONDER_FREE_H_

#include "document/value_codes.h"
#include "records/table_records.h"

namespace tovalu {

// An entry the receiver wrote without tuning: marked so, and without a
// frequency, so that no tuned channel is ever taken for one.
[[nodiscard]] inline bool IsItemWithoutTuning(ConstChannel c) {
  return c.Get(channel::kServiceElementType) == kApricoElement &&
         c.Get(channel::kFrequency) == 0;
}

[[nodiscard]] inline bool IsInternetLink(ConstChannel c) {
  return c.Get(channel::kDeliverySystem) == kInternetLinkSystem;
}

[[nodiscard]] inline bool NeedsNoTransponder(ConstChannel c) {
  return IsInternetLink(c) || IsItemWithoutTuning(c);
}

}  // namespace tovalu

#endif  // TOVALU_CONVERT_TRANSPONDER_FREE_H_
