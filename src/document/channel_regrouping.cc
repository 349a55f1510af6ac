// A stable partition in place: only the channels from the first radio channel
// on move, and only the radio channels among them go through a scratch copy.
#include "document/channel_regrouping.h"

#include <cstring>
#include <vector>

#include "document/channel_kinds.h"

namespace tovalu {

void RegroupChannels(SettingsRecordView<> settings) {
  const auto channels = settings.Channels();
  const std::size_t count = channels.ClampedCount();
  constexpr std::size_t kStride = ChannelRecord::kSize;
  uint8_t* const slots = channels.AllSlots().data();  // slot n at n * kStride
  auto slot = [slots](std::size_t n) { return slots + n * kStride; };
  auto is_radio = [&](std::size_t n) {
    return IsRadioServiceType(ConstChannel(slot(n)).Get(channel::kServiceType));
  };

  uint16_t tv = 0, radio = 0, tv_no_data = 0, radio_no_data = 0;
  std::size_t first_radio = 0;
  for (std::size_t n = 1; n <= count; ++n) {
    const uint8_t type = ConstChannel(slot(n)).Get(channel::kServiceType);
    const bool data = IsDataServiceType(type);
    if (IsRadioServiceType(type)) {
      ++radio;
      radio_no_data += data ? 0 : 1;
      if (first_radio == 0) first_radio = n;
    } else {
      ++tv;
      tv_no_data += data ? 0 : 1;
    }
  }

  if (first_radio != 0 && first_radio + radio <= count) {
    // Some channel of the TV group follows a radio channel.
    std::vector<uint8_t> radio_records;
    radio_records.reserve(std::size_t{radio} * kStride);
    std::size_t next = first_radio;
    for (std::size_t n = first_radio; n <= count; ++n) {
      if (is_radio(n)) {
        radio_records.insert(radio_records.end(), slot(n), slot(n) + kStride);
      } else {
        std::memmove(slot(next++), slot(n), kStride);
      }
    }
    std::memcpy(slot(next), radio_records.data(), radio_records.size());
  }

  channels.SetCount(static_cast<uint16_t>(count));
  const auto information = settings.HostInformation();
  information.Set(host_information::kTvChannelCount, tv);
  information.Set(host_information::kRadioChannelCount, radio);
  information.Set(host_information::kTvCountNoData, tv_no_data);
  information.Set(host_information::kRadioCountNoData, radio_no_data);
}

void AssignEntryIds(SettingsRecordView<> settings) {
  const auto channels = settings.Channels();
  const std::size_t count = channels.ClampedCount();
  for (std::size_t n = 1; n <= count; ++n) {
    channels[static_cast<int64_t>(n)].SetLowBits(channel::kEntryId, n - 1);
  }
}

}  // namespace tovalu
