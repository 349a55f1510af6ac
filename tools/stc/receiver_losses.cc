#include "receiver_losses.h"

#include <algorithm>

#include "records/list_positions.h"

namespace tovalu::stc {
namespace {

// The service types the documents know: TV and radio.
bool IsTvType(uint8_t type) {
  switch (type) {
    case 1: case 4: case 5: case 6: case 17: case 22: case 24: case 25:
    case 27: case 28: case 31: case 130: case 134: case 211: case 254:
      return true;
    default:
      return false;
  }
}
bool IsRadioType(uint8_t type) { return type == 2 || type == 10 || type == 255; }

constexpr uint8_t kLinkSystem = 12;
// Only radio channels of exactly this type are members of the radio lists.
constexpr uint8_t kRadioMemberType = 2;

// Whether any document's lists carry the channel as a member: the TV lists
// take TV types that are no links, the links lists every link, the radio
// lists type 2 only.
bool IsListable(ConstChannel channel) {
  const uint8_t type = channel.Get(channel::kServiceType);
  const bool link = channel.Get(channel::kDeliverySystem) == kLinkSystem;
  return link || IsTvType(type) || type == kRadioMemberType;
}

}  // namespace

ReceiverLosses CountReceiverLosses(ConstSettingsRecordView settings,
                                   const ReceiverLimits& limits) {
  ReceiverLosses losses;
  const auto channels = settings.Channels();
  const std::size_t count = channels.ClampedCount();

  // The save puts every channel that is not of a radio type ahead of the
  // radio channels, keeping the order within each group, and writes the
  // first `limits.channels` of that order.
  std::vector<std::size_t> order;
  order.reserve(count);
  for (int radio = 0; radio < 2; ++radio) {
    for (std::size_t n = 1; n <= count; ++n) {
      if (IsRadioType(channels[n].Get(channel::kServiceType)) == (radio == 1)) {
        order.push_back(n);
      }
    }
  }
  std::vector<bool> written(count + 1, true);
  for (std::size_t place = limits.channels; place < order.size(); ++place) {
    const std::size_t n = order[place];
    written[n] = false;
    losses.channels_over_limit.push_back(n);
    ++losses.over_limit_by_kind[static_cast<std::size_t>(KindOf(channels[n]))];
  }
  std::sort(losses.channels_over_limit.begin(),
            losses.channels_over_limit.end());

  const auto list_count = static_cast<uint16_t>(std::min<std::size_t>(
      settings.FavouriteLists().ClampedCount(), kHighestFavouriteList));
  const std::size_t transponder_limit = limits.transponders;
  for (std::size_t n = 1; n <= count; ++n) {
    const ConstChannel channel = channels[n];
    const uint8_t type = channel.Get(channel::kServiceType);
    const bool link = channel.Get(channel::kDeliverySystem) == kLinkSystem;
    if (!link && !IsTvType(type) && !IsRadioType(type)) {
      losses.channels_written_twice.push_back(n);
    }
    if (!link && channel.Get(channel::kTransponderIndex) > transponder_limit) {
      losses.channels_on_lost_transponders.push_back(n);
    }
    if (IsListable(channel) && written[n]) continue;
    for (uint16_t list = 1; list <= list_count; ++list) {
      if (ListPositionOf(channel, list, ListPositionForm::kDirect) != 0) {
        losses.memberships_lost.push_back({list, n});
      }
    }
  }
  const std::size_t transponders = settings.Transponders().ClampedCount();
  if (transponders > transponder_limit) {
    losses.transponders_over_limit = transponders - transponder_limit;
  }
  // The first four satellites are the plug-in's fixed ones, not the set's.
  constexpr std::size_t kFixedSatellites = 4;
  const std::size_t satellites = settings.Satellites().ClampedCount();
  const std::size_t from_set =
      satellites > kFixedSatellites ? satellites - kFixedSatellites : 0;
  if (from_set > limits.satellites) {
    losses.satellites_over_limit = from_set - limits.satellites;
  }
  return losses;
}

}  // namespace tovalu::stc
