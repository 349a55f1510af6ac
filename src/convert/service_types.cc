/*
 * Drops the channels and transponders the target cannot hold and turns service types outside the
 * accepted set into TV or radio. RunsServiceFilter decides whether FilterServiceTypes is needed.
 * FilterServiceTypes first passes a predicate to DropChannels, then sorts the surviving
 * transponder table by delivery system and leaves out systems 3 and 8. It then rewrites each
 * channel's transponder index through an old-to-new table. NormaliseServiceTypes only rewrites the
 * type byte of each channel.
 */
#include "convert/service_types.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <numeric>
#include <vector>

#include "convert/channel_passes.h"
#include "document/channel_kinds.h"

namespace tovalu {
namespace {

constexpr std::array<uint8_t, 5> kExtendedServiceTypes = {17, 25, 27, 134, 253};
constexpr uint8_t kTvType = 1;
constexpr uint8_t kRadioType = 2;

bool IsExtended(uint8_t service_type) {
  return std::find(kExtendedServiceTypes.begin(), kExtendedServiceTypes.end(),
                   service_type) != kExtendedServiceTypes.end();
}
bool IsFilteredSystem(uint8_t system) { return system == 3 || system == 8; }

}  // namespace

// Returns true only when none of the five extended types is accepted, so an empty set also runs
// the filter.
bool RunsServiceFilter(const CodeSet& accepted) {
  return std::none_of(kExtendedServiceTypes.begin(),
                      kExtendedServiceTypes.end(),
                      [&](uint8_t type) { return accepted.test(type); });
}

void FilterServiceTypes(SettingsRecordView<> settings) {
  const auto channels = settings.Channels();
  DropChannels(settings, [&](std::size_t n) {
    const ConstChannel c = channels[n];
    return IsExtended(c.Get(channel::kServiceType)) ||
           IsFilteredSystem(c.Get(channel::kDeliverySystem));
  });

  const auto transponders = settings.Transponders();
  const std::size_t count = transponders.ClampedCount();
  std::vector<uint16_t> order(count);
  std::iota(order.begin(), order.end(), uint16_t{1});
  // The stable sort keeps ties in their old numbering. For example, systems 9, 0, 8, 1 on
  // transponders 1 to 4 give the order 2, 4, 3, 1.
  std::stable_sort(order.begin(), order.end(), [&](uint16_t a, uint16_t b) {
    return transponders[a].Get(transponder::kDeliverySystem) <
           transponders[b].Get(transponder::kDeliverySystem);
  });
  // Old number -> new number; 0 for a dropped transponder.
  std::vector<uint16_t> renumbered(count + 1, 0);
  // The kept records are staged in a separate buffer because copying them in place could overwrite
  // a record before it has been read.
  std::vector<uint8_t> reordered(count * TransponderRecord::kSize);
  std::size_t kept = 0;
  // Continuing the example, transponder 3 (system 8) is skipped, so renumbered becomes 1→3, 2→1,
  // 3→0, 4→2.
  for (const uint16_t t : order) {
    if (IsFilteredSystem(transponders[t].Get(transponder::kDeliverySystem)))
      continue;
    std::memcpy(reordered.data() + kept * TransponderRecord::kSize,
                transponders[t].data(), TransponderRecord::kSize);
    renumbered[t] = static_cast<uint16_t>(++kept);
  }
  // When every transponder is dropped, nothing is copied and the count is simply set to 0.
  if (kept > 0) {
    std::memcpy(transponders[1].data(), reordered.data(),
                kept * TransponderRecord::kSize);
  }
  transponders.SetCount(static_cast<uint16_t>(kept));

  // Indices outside 1 to the old count, such as 0, are left as they are. A channel pointing at a
  // dropped transponder ends up at 0.
  for (std::size_t n = 1; n <= channels.ClampedCount(); ++n) {
    const Channel c = channels[n];
    const uint16_t t = c.Get(channel::kTransponderIndex);
    if (t >= 1 && t <= count) c.Set(channel::kTransponderIndex, renumbered[t]);
  }
}

void NormaliseServiceTypes(SettingsRecordView<> settings,
                           const CodeSet& accepted) {
  const auto channels = settings.Channels();
  for (std::size_t n = 1; n <= channels.ClampedCount(); ++n) {
    const Channel c = channels[n];
    const uint8_t type = c.Get(channel::kServiceType);
    // Accepted types stay. Everything else collapses to 2 when IsRadioServiceType says radio, and
    // to 1 otherwise.
    if (accepted.test(type)) continue;
    c.Set(channel::kServiceType,
          IsRadioServiceType(type) ? kRadioType : kTvType);
  }
}

}  // namespace tovalu
