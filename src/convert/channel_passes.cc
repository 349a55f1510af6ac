/*
 * Implements two whole-table passes. DropDoubleMarked runs on DropChannels and rebuilds the
 * numbers list in step with the kept channels. SortChannelsBySatellite works out a stable order of
 * channel numbers, snapshots the table into the backup, then copies the channels back in that
 * order.
 */
#include "convert/channel_passes.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <utility>
#include <vector>

namespace tovalu {

void DropDoubleMarked(SettingsRecordView<> settings, BackupNumbers& numbers) {
  const auto channels = settings.Channels();
  const std::size_t count = channels.ClampedCount();
  BackupNumbers kept{0};
  DropChannels(settings, [&](std::size_t n) {
    // The next channel's mark is read only when n < count, so the last channel never drops by its
    // mark.
    const bool drop =
        n >= kMaxChannels ||
        (n < count && channels[n].Get(channel::kDeleteMark) == kDeleteMark &&
         channels[n + 1].Get(channel::kDeleteMark) == kDeleteMark);
    // A kept channel beyond the end of numbers gets number 0.
    if (!drop) kept.push_back(n < numbers.size() ? numbers[n] : uint16_t{0});
    return drop;
  });
  numbers = std::move(kept);
}

void SortChannelsBySatellite(SettingsRecordView<> settings,
                             ChannelBackup& backup) {
  const auto channels = settings.Channels();
  const std::size_t count = channels.ClampedCount();
  std::vector<uint32_t> order(count);
  std::iota(order.begin(), order.end(), 1u);
  std::vector<uint16_t> satellite(count + 1);
  for (std::size_t n = 1; n <= count; ++n)
    satellite[n] = channels[n].Get(channel::kSatelliteIndex);
  std::stable_sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) {
    return satellite[a] < satellite[b];
  });
  // The snapshot is needed because the copy back overwrites slots that later entries still read
  // from. The 1-based numbers in order index the backup directly.
  backup.Take(settings, count);
  for (std::size_t k = 0; k < count; ++k)
    channels[k + 1].CopyFrom(backup[order[k]]);
}

}  // namespace tovalu
