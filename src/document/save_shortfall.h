// What a save leaves out of the documents: the channels past the receiver's
// channel limit, the favourite lists past the last one the documents carry,
// and the providers, regional texts and satellites that only those channels
// use. Counted before the save writes, so that the user is told first.
#ifndef TOVALU_DOCUMENT_SAVE_SHORTFALL_H_
#define TOVALU_DOCUMENT_SAVE_SHORTFALL_H_

#include <cstdint>

#include "records/settings_layout.h"

namespace tovalu {

struct SaveShortfall {
  uint32_t tv_channels = 0;
  uint32_t radio_channels = 0;
  uint32_t links = 0;
  uint32_t favourite_lists = 0;
  uint32_t providers = 0;
  uint32_t regionals = 0;
  uint32_t satellites = 0;

  [[nodiscard]] bool Any() const {
    return tv_channels + radio_channels + links + favourite_lists + providers +
               regionals + satellites !=
           0;
  }
  bool operator==(const SaveShortfall&) const = default;
};

// The favourite lists the documents carry: lists 1 to 100.
inline constexpr uint16_t kHighestWrittenList = 100;

// What a save of `settings` with items for the first `channel_limit`
// channels (after the save's regrouping: every non-radio channel ahead of
// every radio channel, each group in table order) leaves out. Reads the
// record only.
[[nodiscard]] SaveShortfall CountWhatASaveDrops(
    ConstSettingsRecordView settings, uint32_t channel_limit);

}  // namespace tovalu

#endif  // TOVALU_DOCUMENT_SAVE_SHORTFALL_H_
