#include "convert/satellite_rebase.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "convert/conversion_texts.h"
#include "convert/target_sets.h"
#include "convert/untuned_channels.h"
#include "document/document_set.h"
#include "document/satellite_store.h"
#include "document/value_codes.h"
#include "editorinfo/working_folders.h"
#include "platform/platform.h"
#include "records/delivery_systems.h"
#include "records/fixed_text.h"
#include "support/errors.h"

namespace tovalu {
namespace {

namespace hc = host_context;
namespace sr = settings_record;

// The delivery-system records of codes 0 to 10.
constexpr std::size_t kDeliverySystemSlots = 11;

// The kinds of the entries the load makes for terrestrial and cable channels.
bool IsTerrestrialOrCable(uint8_t kind) { return kind == 1 || kind == 2; }

uint32_t KindPositionKey(uint8_t kind, uint32_t position) {
  return (uint32_t{kind} << 16) | position;
}

// Copies satellites `first` to `first + count - 1` from the host.
void CopySatellites(ConstHostContextView host, SettingsRecordView<> settings,
                    std::size_t first, std::size_t count) {
  if (count == 0) return;
  std::memcpy(settings.data() + sr::SatelliteTable::EntryOffset(first),
              host.data() + hc::SatelliteTable::EntryOffset(first),
              count * SatelliteRecord::kSize);
}

// Marker channels keep their transponder through the rebuild, which does not
// touch them: one that the cut to the host's count left behind is appended
// again, so that the number the marker holds names what it named. Returns
// how many of the cut transponders no channel used: the other channels find
// theirs again in the rebuild.
std::size_t KeepMarkerTransponders(SettingsRecordView<> settings,
                                   std::size_t cut_from) {
  const auto transponders = settings.Transponders();
  const std::size_t kept = transponders.ClampedCount();
  if (cut_from <= kept) return 0;
  std::vector<bool> used(cut_from - kept, false);
  std::unordered_map<uint16_t, uint16_t> renumbered;
  std::vector<uint8_t> appended;
  const auto channels = settings.Channels();
  for (std::size_t n = 1; n <= channels.ClampedCount(); ++n) {
    const uint16_t t = channels[n].Get(channel::kTransponderIndex);
    if (t > kept && t <= cut_from) used[t - kept - 1] = true;
  }
  for (std::size_t n = 1; n <= channels.ClampedCount(); ++n) {
    const Channel c = channels[n];
    if (c.Get(channel::kServiceType) < kTvMarkerType) continue;
    const uint16_t t = c.Get(channel::kTransponderIndex);
    if (t <= kept) continue;
    if (t > cut_from) {
      c.Set(channel::kTransponderIndex, 0);  // it named nothing
      continue;
    }
    auto [at, added] = renumbered.try_emplace(t, 0);
    if (added) {
      const std::size_t number =
          kept + appended.size() / TransponderRecord::kSize + 1;
      if (number <= kMaxTransponders) {
        at->second = static_cast<uint16_t>(number);
        const ConstTransponder source = transponders[t];
        appended.insert(appended.end(), source.data(),
                        source.data() + TransponderRecord::kSize);
      }
    }
    c.Set(channel::kTransponderIndex, at->second);
  }
  if (!appended.empty()) {
    std::memcpy(transponders[kept + 1].data(), appended.data(),
                appended.size());
    transponders.SetCount(static_cast<uint16_t>(
        kept + appended.size() / TransponderRecord::kSize));
  }
  return static_cast<std::size_t>(std::count(used.begin(), used.end(), false));
}

}  // namespace

void SnapshotStoredSet(Platform& platform, const WorkingFolders& folders,
                       uint16_t temp_file_number) {
  try {
    const auto bytes =
        platform.ReadWholeFile(StoredSetPath(folders.AppDataFolder));
    if (!bytes) return;
    platform.WriteWholeFile(WorkCopyPath(folders.TempFolder, temp_file_number),
                            *bytes);
  } catch (const IoError&) {
    // The snapshot is a convenience for the host; the conversion goes on.
  }
}

void RebaseSatellites(HostContextView<> host, SettingsRecordView<> settings,
                      std::size_t old_count,
                      const std::function<void(HostContextView<>)>& load,
                      const std::function<void()>& snapshot,
                      SatelliteRebase& rebase) {
  const auto host_transponders = host.Transponders();
  const uint16_t old_transponder_count = host_transponders.Count();
  host_transponders.SetCount(hc::kTransponderCountMarker);

  rebase.old_satellites.fill({});
  const auto host_satellites = host.Satellites();
  const std::size_t noted =
      std::min<std::size_t>(host_satellites.ClampedCount(), kMappedSatellites);
  for (std::size_t s = 1; s <= noted; ++s) {
    const ConstSatellite satellite = host_satellites[s];
    rebase.old_satellites[s] = {
        static_cast<uint16_t>(satellite.Get(satellite::kPosition)),
        satellite.Get(satellite::kSatelliteKind)};
  }

  // The load gives an open's last channel a terrestrial or cable entry; the
  // foreign set's last channel is no such channel, so what the load adds or
  // moves is put back.
  const uint16_t satellites_before = host_satellites.Count();
  const auto channels = settings.Channels();
  const std::size_t last = channels.ClampedCount();
  const uint16_t last_satellite =
      last > 0 ? channels[last].Get(channel::kSatelliteIndex) : 0;
  try {
    load(host);
  } catch (...) {
    // A failed load leaves the host's list; the matching works on that.
  }
  for (uint16_t count = host_satellites.Count();
       count > satellites_before && host_satellites.Contains(count) &&
       IsTerrestrialOrCable(
           host_satellites[count].Get(satellite::kSatelliteKind));
       --count) {
    host_satellites.SetCount(count - 1);
  }
  if (last > 0 && last == channels.ClampedCount())
    channels[last].Set(channel::kSatelliteIndex, last_satellite);
  rebase.map.fill(0);
  snapshot();

  rebase.transponders_loaded =
      host_transponders.Count() != hc::kTransponderCountMarker;
  if (!rebase.transponders_loaded)
    host_transponders.SetCount(old_transponder_count);

  static_assert(kDeliverySystemBaseSlot + kDeliverySystemSlots - 1 <=
                hc::SatelliteTable::kCapacity);
  CopySatellites(host, settings, kDeliverySystemBaseSlot, kDeliverySystemSlots);
  const std::size_t satellite_count = host_satellites.ClampedCount();
  CopySatellites(host, settings, 1, satellite_count);
  settings.Satellites().SetCount(static_cast<uint16_t>(satellite_count));
  // A count the host table cannot hold is cut to it.
  const std::size_t cut_from = settings.Transponders().ClampedCount();
  const std::size_t transponder_count = host_transponders.ClampedCount();
  settings.Transponders().SetCount(static_cast<uint16_t>(transponder_count));
  std::memcpy(settings.data() + sr::TransponderTable::EntryOffset(1),
              host.data() + hc::TransponderTable::EntryOffset(1),
              transponder_count * TransponderRecord::kSize);
  rebase.host_transponder_count = transponder_count;
  rebase.transponders_cut = rebase.transponders_loaded
                                ? 0
                                : KeepMarkerTransponders(settings, cut_from);

  MatchSatellites(settings, old_count, rebase);
}

void MatchSatellites(ConstSettingsRecordView settings, std::size_t old_count,
                     SatelliteRebase& rebase) {
  const auto satellites = settings.Satellites();
  const std::size_t new_count = satellites.ClampedCount();
  // (kind, position) -> the last new satellite there.
  std::unordered_map<uint32_t, uint16_t> last_at;
  last_at.reserve(new_count);
  for (std::size_t j = 1; j <= new_count; ++j) {
    const ConstSatellite satellite = satellites[j];
    last_at[KindPositionKey(
        satellite.Get(satellite::kSatelliteKind),
        static_cast<uint16_t>(satellite.Get(satellite::kPosition)))] =
        static_cast<uint16_t>(j);
  }
  const std::size_t matched = std::min(old_count, kMappedSatellites);
  for (std::size_t i = 1; i <= matched; ++i) {
    const OldSatellite old = rebase.old_satellites[i];
    // A satellite at the very position wins over its neighbours, so that
    // satellites closer than the tolerance keep apart.
    if (const auto exact =
            last_at.find(KindPositionKey(old.kind, old.position));
        exact != last_at.end()) {
      rebase.map[i] = exact->second;
      continue;
    }
    uint16_t best = 0;
    for (int d = -(kPositionTolerance - 1); d < kPositionTolerance; ++d) {
      const int position = old.position + d;
      if (position < 0 || position > UINT16_MAX) continue;
      const auto found = last_at.find(
          KindPositionKey(old.kind, static_cast<uint32_t>(position)));
      if (found != last_at.end()) best = std::max(best, found->second);
    }
    rebase.map[i] = best;
  }
}

namespace {

// Entry s: a channel below the marker types lies on satellite s (0 to
// `highest`); internet links only when `with_links`.
std::vector<bool> SatellitesInUse(ConstSettingsRecordView settings,
                                  std::size_t highest, bool with_links) {
  const auto channels = settings.Channels();
  std::vector<bool> in_use(highest + 1, false);
  for (std::size_t n = 1; n <= channels.ClampedCount(); ++n) {
    const ConstChannel c = channels[n];
    const uint16_t satellite = c.Get(channel::kSatelliteIndex);
    if (c.Get(channel::kServiceType) < kTvMarkerType && satellite <= highest &&
        (with_links ||
         c.Get(channel::kDeliverySystem) != kInternetLinkSystem)) {
      in_use[satellite] = true;
    }
  }
  return in_use;
}

}  // namespace

std::optional<std::string> MissingSatellitesMessage(
    ConstSettingsRecordView settings, std::size_t old_count,
    const SatelliteRebase& rebase) {
  const std::vector<bool> in_use =
      SatellitesInUse(settings, kMappedSatellites, true);
  const std::size_t checked = std::min(old_count, kMappedSatellites);
  for (std::size_t i = 1; i <= checked; ++i) {
    if (rebase.map[i] != 0 || !in_use[i]) continue;
    const auto satellites = settings.Satellites();
    std::string name;
    if (satellites.Contains(satellites.Count())) {
      name =
          ReadFixedText(satellites[satellites.Count()].Bytes(satellite::kName));
    }
    return std::string(kMissingSatellitesText) + name;
  }
  return std::nullopt;
}

std::size_t CountUnmatchedSatellites(ConstSettingsRecordView settings,
                                     std::size_t old_count,
                                     const SatelliteRebase& rebase) {
  const std::size_t checked = std::min(old_count, kMaxSatellites);
  const std::size_t new_count = settings.Satellites().Count();
  const std::vector<bool> in_use = SatellitesInUse(settings, checked, false);
  std::size_t unmatched = 0;
  for (std::size_t i = 1; i <= checked; ++i) {
    // Above the map's reach a satellite keeps its number while the new list
    // has one.
    const bool moved =
        i <= kMappedSatellites ? rebase.map[i] == 0 : i > new_count;
    if (in_use[i] && moved) ++unmatched;
  }
  return unmatched;
}

void FindFreeSlots(ConstSettingsRecordView settings,
                   const ConversionSettings& conversion,
                   SatelliteRebase& rebase) {
  rebase.free_slots.clear();
  const auto satellites = settings.Satellites();
  const int64_t count = satellites.Count();
  if (conversion.free_slots_above_count != 0) {
    const int64_t highest = conversion.highest_free_slot;
    for (int64_t s = count + 1;
         s <= highest && rebase.free_slots.size() < kMappedSatellites; ++s) {
      rebase.free_slots.push_back(static_cast<uint16_t>(s));
    }
    rebase.free_slot_count = highest - count;
    return;
  }
  const std::size_t searched =
      std::min<std::size_t>(satellites.ClampedCount(), kMappedSatellites);
  for (std::size_t s = 1; s <= searched; ++s) {
    if (satellites[s].Get(satellite::kPosition) == 0)
      rebase.free_slots.push_back(static_cast<uint16_t>(s));
  }
  rebase.free_slot_count = static_cast<int64_t>(rebase.free_slots.size());
}

RepointOutcome RepointToNewSatellites(SettingsRecordView<> settings,
                                      const SatelliteRebase& rebase) {
  RepointOutcome outcome;
  const uint16_t last = settings.Satellites().Count();
  const auto channels = settings.Channels();
  for (std::size_t n = 1; n <= channels.ClampedCount(); ++n) {
    const Channel c = channels[n];
    if (c.Get(channel::kServiceType) >= kTvMarkerType) continue;
    // A link or an online service is on no satellite and stays so.
    if (IsUntunedChannel(c)) continue;
    uint16_t satellite = c.Get(channel::kSatelliteIndex);
    if (satellite == 0 && last != 0) ++outcome.channels_without_satellite;
    if (satellite >= 1 && satellite <= kMappedSatellites)
      satellite = rebase.map[satellite];
    if (satellite == 0 || satellite > last) satellite = last;
    c.Set(channel::kSatelliteIndex, satellite);
  }
  if (rebase.transponders_loaded) return outcome;

  const auto transponders = settings.Transponders();
  const std::size_t count = transponders.ClampedCount();
  // Old number -> new number; 0 for a dropped transponder.
  std::vector<uint16_t> renumbered(count + 1, 0);
  std::size_t kept = 0;
  std::size_t& dropped = outcome.transponders_dropped;
  for (std::size_t t = 1; t <= count; ++t) {
    const uint16_t old = transponders[t].Get(transponder::kSatelliteIndex);
    if (old < 1 || old > kMappedSatellites || rebase.map[old] == 0) {
      // One on no satellite without a frequency tuned nothing.
      if (old != 0 || transponders[t].Get(transponder::kFrequency) != 0)
        ++dropped;
      continue;
    }
    const Transponder target = transponders[++kept];
    if (kept != t) target.CopyFrom(transponders[t]);
    target.Set(transponder::kSatelliteIndex, rebase.map[old]);
    renumbered[t] = static_cast<uint16_t>(kept);
  }
  transponders.SetCount(static_cast<uint16_t>(kept));
  // The rebuild re-points the other channels; the marker channels it leaves
  // alone keep what their transponder meant.
  for (std::size_t n = 1; n <= channels.ClampedCount(); ++n) {
    const Channel c = channels[n];
    const uint16_t t = c.Get(channel::kTransponderIndex);
    if (t >= 1 && t <= count) c.Set(channel::kTransponderIndex, renumbered[t]);
  }
  return outcome;
}

}  // namespace tovalu
