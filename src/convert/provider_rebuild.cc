/*
 * Rebuilds the settings record's provider table from the foreign groupings and points channels at
 * it. ProvidersFromGroups writes "Default" as entry 1 and the list or regional names after it. It
 * then sets each channel's ProviderIndex from the channel's backup, located through `numbers`.
 * BoundProviders cuts the provider count to the conversion's bound, and AssignDefaultProvider
 * gives provider 1 to channels still at 0.
 */
#include "convert/provider_rebuild.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "records/list_positions.h"

namespace tovalu {
namespace {

constexpr std::size_t kClassicChannels = 8000;

// A ChannelCount of 20000 gives 8000 here.
std::size_t ClassicCount(ConstSettingsRecordView settings) {
  return std::min<std::size_t>(settings.Channels().ClampedCount(),
                               kClassicChannels);
}

// Providers: "Default", then names[0] to names[last - 1] from entry 2 on;
// the count is `count`; all cut to the provider table.
void StoreProviders(SettingsRecordView<> settings,
                    const std::vector<std::string>& names, int64_t count,
                    std::size_t last) {
  const auto providers = settings.Providers();
  const std::size_t capacity = providers.Capacity();
  // Entry 1 is always "Default", so name k lands in entry k + 1.
  StoreProviderName(kDefaultProvider, providers[1]);
  providers.SetCount(static_cast<uint16_t>(
      std::clamp<int64_t>(count, 0, static_cast<int64_t>(capacity))));
  // Names past the end of `names` are stored empty. With three names, f0 = 5 gives last = 4, so
  // entries 2 to 4 hold the names, entry 5 is blank and the count is 6.
  for (std::size_t p = 1; p <= last && p + 1 <= capacity; ++p) {
    StoreProviderName(p <= names.size() ? names[p - 1] : std::string(),
                      providers[p + 1]);
  }
}

}  // namespace

void ProvidersFromGroups(SettingsRecordView<> settings,
                         const Groupings& groupings,
                         const ChannelBackup& backup,
                         const BackupNumbers& numbers) {
  const Groupings& g = groupings;
  const auto channels = settings.Channels();
  // Entry 0 of `numbers` is not a channel, so only size - 1 channels have a backup. An empty
  // `numbers` gives 0, and no channel is changed.
  const std::size_t count = std::min(ClassicCount(settings),
                                     numbers.empty() ? 0 : numbers.size() - 1);
  const auto backed_up = [&](std::size_t n) { return backup[numbers[n]]; };
  if (g.options.lists_to_providers) {
    StoreProviders(settings, g.list_source_names,
                   static_cast<int64_t>(g.f0) + 1,
                   std::min(g.list_source_names.size() + 1, g.f0));
    for (std::size_t n = 1; n <= count; ++n) {
      // A list id of 0 means the channel is in no list and keeps its provider. List id L maps to
      // entry L + 1, behind Default.
      const uint16_t list = FirstListOf(backed_up(n), g.form());
      if (list > 0) {
        channels[n].Set(channel::kProviderIndex,
                        static_cast<uint16_t>(list + 1));  // list ids < 100
      }
    }
  }
  // When both options are on, this pass runs second. Its count and names overwrite those of the
  // list pass, and every channel in range gets its regional provider.
  if (g.options.regionals_to_providers) {
    StoreProviders(settings, g.regional_names, static_cast<int64_t>(g.r0) + 1,
                   std::min(g.r0, g.regional_names.size() + 1));
    // Group 0 maps to provider 1, Default.
    for (std::size_t n = 1; n <= count; ++n) {
      // A group of 65535 wraps to provider 0, as the receiver's own word does.
      channels[n].SetLowBits(channel::kProviderIndex,
                             backed_up(n).Get(channel::kRegionalGroup) + 1);
    }
  }
}

// With 12 providers, a bound of 10 leaves 10 and returns 2. A bound at or above the count returns
// 0, and a negative bound clamps to 0 and returns all 12.
std::size_t BoundProviders(SettingsRecordView<> settings,
                           const ConversionSettings& conversion) {
  const auto providers = settings.Providers();
  const uint16_t before = providers.Count();
  const int64_t count =
      std::min<int64_t>(conversion.provider_bound, providers.Count());
  providers.SetCount(static_cast<uint16_t>(std::clamp<int64_t>(
      count, 0, static_cast<int64_t>(providers.Capacity()))));
  return before - std::min(before, providers.Count());
}

void AssignDefaultProvider(SettingsRecordView<> settings) {
  const auto channels = settings.Channels();
  // Index 0 means no provider, and 1 is the slot StoreProviders fills with "Default".
  for (std::size_t n = 1; n <= ClassicCount(settings); ++n) {
    if (channels[n].Get(channel::kProviderIndex) == 0)
      channels[n].Set(channel::kProviderIndex, 1);
  }
}

}  // namespace tovalu
