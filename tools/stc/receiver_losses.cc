/*
 * Counts what saving an opened set to the receiver would drop, measured against the given
 * ReceiverLimits. SavedOrder runs the writer's own RegroupChannels on a scratch copy of the
 * settings record. Before that it tags each channel's EntryId with its table number, so the saved
 * order can be read back as a list of numbers. CountReceiverLosses marks the channels placed at or
 * past the channel limit as unwritten. It then walks the table for channels on transponders past
 * the limit and for list memberships of unwritten channels, and last it computes the transponder
 * and satellite excess; the caller's record is only read.
 */
#include "receiver_losses.h"

#include <algorithm>

#include "document/channel_regrouping.h"
#include "document/value_codes.h"
#include "records/list_positions.h"

namespace tovalu::stc {
namespace {

// The channel numbers in the order the save writes them: the writer's own
// regrouping run on a copy whose EntryIds carry the numbers.
std::vector<std::size_t> SavedOrder(ConstSettingsRecordView settings) {
  // The regrouping and the EntryId tags work on this kSize-byte copy, so the caller's record keeps
  // its own order and ids.
  std::vector<uint8_t> copy(settings.data(),
                            settings.data() + SettingsRecord::kSize);
  const SettingsRecordView<> work(copy.data());
  const auto channels = work.Channels();
  const std::size_t count = channels.ClampedCount();
  for (std::size_t n = 1; n <= count; ++n) {
    // Channel numbers are 1-based; each EntryId now holds the number the channel has in the
    // original table.
    channels[n].Set(channel::kEntryId, static_cast<int32_t>(n));
  }
  RegroupChannels(work);
  std::vector<std::size_t> order;
  order.reserve(count);
  // After regrouping, order[place - 1] is the original number of the channel saved at that place;
  // if channel 5 moved to the front, order[0] is 5.
  for (std::size_t place = 1; place <= channels.ClampedCount(); ++place) {
    order.push_back(
        static_cast<std::size_t>(channels[place].Get(channel::kEntryId)));
  }
  return order;
}

}  // namespace

ReceiverLosses CountReceiverLosses(ConstSettingsRecordView settings,
                                   const ReceiverLimits& limits) {
  ReceiverLosses losses;
  const auto channels = settings.Channels();
  const std::size_t count = channels.ClampedCount();

  const std::vector<std::size_t> order = SavedOrder(settings);
  // Indexed by channel number, with slot 0 unused; every channel counts as written until the loop
  // below finds it past the limit.
  std::vector<bool> written(count + 1, true);
  // Places in order are zero-based, so with a limit of 3 the loss starts at order[3], the fourth
  // saved place.
  for (std::size_t place = limits.channels; place < order.size(); ++place) {
    const std::size_t n = order[place];
    written[n] = false;
    losses.channels_over_limit.push_back(n);
    ++losses.over_limit_by_kind[static_cast<std::size_t>(KindOf(channels[n]))];
  }
  // The numbers were gathered in saved order; sorting puts them back in table order.
  std::sort(losses.channels_over_limit.begin(),
            losses.channels_over_limit.end());

  // Only lists up to kHighestFavouriteList are checked, however many the record reports.
  const auto list_count = static_cast<uint16_t>(std::min<std::size_t>(
      settings.FavouriteLists().ClampedCount(), kHighestFavouriteList));
  const std::size_t transponder_limit = limits.transponders;
  for (std::size_t n = 1; n <= count; ++n) {
    const ConstChannel channel = channels[n];
    const bool link =
        channel.Get(channel::kDeliverySystem) == kInternetLinkSystem;
    // Link channels never count as sitting on a lost transponder; for the others, with a limit of
    // 100, index 101 counts and index 100 does not.
    if (!link && channel.Get(channel::kTransponderIndex) > transponder_limit) {
      losses.channels_on_lost_transponders.push_back(n);
    }
    // The transponder check above covers every channel; memberships are collected only for
    // channels the save leaves out.
    if (written[n]) continue;
    for (uint16_t list = 1; list <= list_count; ++list) {
      // A nonzero direct position means the channel is a member of this list.
      if (ListPositionOf(channel, list, ListPositionForm::kDirect) != 0) {
        losses.memberships_lost.push_back({list, n});
      }
    }
  }
  const std::size_t transponders = settings.Transponders().ClampedCount();
  if (transponders > transponder_limit) {
    // With 120 transponders and a limit of 100, 20 are over the limit; at or under the limit the
    // field stays 0.
    losses.transponders_over_limit = transponders - transponder_limit;
  }
  // The first four satellites are the plug-in's fixed ones, not the set's.
  constexpr std::size_t kFixedSatellites = 4;
  const std::size_t satellites = settings.Satellites().ClampedCount();
  // With 10 satellites, 6 belong to the set, and a limit of 5 leaves 1 over; with 4 or fewer
  // satellites the set has none of its own.
  const std::size_t from_set =
      satellites > kFixedSatellites ? satellites - kFixedSatellites : 0;
  if (from_set > limits.satellites) {
    losses.satellites_over_limit = from_set - limits.satellites;
  }
  return losses;
}

}  // namespace tovalu::stc
