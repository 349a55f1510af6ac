// Passes over the settings record's whole channel table: dropping channels by
// a condition, the double-mark pass and the sort by satellite.
#ifndef TOVALU_CONVERT_CHANNEL_PASSES_H_
#define TOVALU_CONVERT_CHANNEL_PASSES_H_

#include <cstddef>
#include <cstring>

#include "convert/conversion_work.h"
#include "records/settings_layout.h"

namespace tovalu {

// Drops every channel 1 to min(ChannelCount, 20000) for which `drop(n)` is
// true, in one forward pass that moves each kept channel onto the next free
// slot; the order stays, ChannelCount becomes the number kept. `drop` may read
// channels n and after: they are still in place when it is asked. Returns the
// number dropped.
template <typename Drop>
std::size_t DropChannels(SettingsRecordView<> settings, Drop drop) {
  const auto channels = settings.Channels();
  const std::size_t count = channels.ClampedCount();
  std::size_t kept = 0;
  for (std::size_t n = 1; n <= count; ++n) {
    if (drop(n)) continue;
    if (++kept != n) {
      std::memcpy(channels[kept].data(), channels[n].data(),
                  ChannelRecord::kSize);
    }
  }
  channels.SetCount(static_cast<uint16_t>(kept));
  return count - kept;
}

// Drops each of the first 19999 channels whose own DeleteMark and the next
// channel's are both 6942, and a channel at 20000: at most 19999 remain. The
// last channel has no next one and stays. `numbers` follows the channels.
void DropDoubleMarked(SettingsRecordView<> settings, BackupNumbers& numbers);

// Orders channels 1 to min(ChannelCount, 20000) by SatelliteIndex, channels
// on one satellite keeping their order; `backup` is the copy's source.
void SortChannelsBySatellite(SettingsRecordView<> settings,
                             ChannelBackup& backup);

}  // namespace tovalu

#endif  // TOVALU_CONVERT_CHANNEL_PASSES_H_
