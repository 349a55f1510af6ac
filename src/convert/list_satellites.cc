#include "convert/list_satellites.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "records/fixed_text.h"
#include "records/list_positions.h"

namespace tovalu {
namespace {

struct Member {
  uint16_t position;
  uint16_t channel;
};

// Members of lists 1 to `lists` by the backup, each list sorted by position
// (channels in number order where positions are equal).
std::vector<std::vector<Member>> MembersByList(const ChannelBackup& backup,
                                               std::size_t backup_count,
                                               ListPositionForm form,
                                               std::size_t lists) {
  std::vector<std::vector<Member>> members(lists + 1);
  for (std::size_t n = 1; n <= backup_count; ++n) {
    std::vector<bool> seen(lists + 1, false);
    ForEachListPosition(
        backup[n], form, [&](uint16_t list, uint16_t position, std::size_t) {
          if (list < 1 || list > lists || seen[list]) return;
          seen[list] = true;
          members[list].push_back({position, static_cast<uint16_t>(n)});
        });
  }
  for (auto& in_list : members) {
    std::stable_sort(in_list.begin(), in_list.end(),
                     [](const Member& a, const Member& b) {
                       return a.position < b.position;
                     });
  }
  return members;
}

// Two satellites at one position, of one kind: the receiver tunes a
// channel on either the same way.
bool SamePlace(ConstSatellite a, ConstSatellite b) {
  return a.Get(satellite::kPosition) == b.Get(satellite::kPosition) &&
         a.Get(satellite::kSatelliteKind) == b.Get(satellite::kSatelliteKind);
}

}  // namespace

ListSatelliteLosses DuplicateListsOntoSatellites(
    SettingsRecordView<> settings, const ConversionSettings& conversion,
    const Groupings& groupings, const SatelliteRebase& rebase,
    const ChannelBackup& backup, std::size_t backup_count,
    BackupNumbers& numbers) {
  ListSatelliteLosses losses;
  const auto satellites = settings.Satellites();
  const auto channels = settings.Channels();
  const auto transponders = settings.Transponders();
  const uint16_t first_count = satellites.Count();
  const int64_t lists = std::min<int64_t>(rebase.free_slot_count,
                                          static_cast<int64_t>(groupings.g0));
  // Every group is looked at, so that the lists beyond the free slots are
  // counted too.
  const auto members = MembersByList(backup, backup_count, groupings.form(),
                                     groupings.g0);
  std::size_t made_until = 0;  // lists up to here had their turn

  if (lists > 0) {
    // The links from a transponder to its copy live in FrequencyFraction.
    for (std::size_t t = 0; t <= transponders.ClampedCount(); ++t)
      transponders[t].Set(transponder::kFrequencyFraction, 0);
    std::vector<std::size_t> linked;  // transponders whose link is set
    std::size_t slot = 0;
    for (std::size_t k = 1; k <= static_cast<std::size_t>(lists); ++k) {
      for (const std::size_t t : linked)
        transponders[t].Set(transponder::kFrequencyFraction, 0);
      linked.clear();
      if (members[k].empty()) {
        made_until = k;
        continue;
      }
      if (++slot > kMappedSatellites || slot > rebase.free_slots.size() ||
          groupings.list_source_names.size() < slot) {
        break;
      }
      made_until = k;
      const uint16_t target = rebase.free_slots[slot - 1];
      if (!satellites.Contains(target)) {
        ++losses.lists_without_satellite;
        continue;
      }
      const Satellite list_satellite = satellites[target];
      bool made = false;
      for (const Member& member : members[k]) {
        const Channel source = channels[member.channel];
        const uint16_t source_satellite = source.Get(channel::kSatelliteIndex);
        if (!satellites.Contains(source_satellite)) continue;

        // The list's satellite is a copy of its first member's; a member on
        // no satellite (an internet link) or on one elsewhere gets its copy
        // where it is, so that every copy is tuned as its source.
        bool onto_list_satellite = false;
        if (source_satellite != 0) {
          const ConstSatellite own = satellites[source_satellite];
          if (!made) {
            list_satellite.CopyFrom(own);
            StoreFixedText(groupings.list_source_names[slot - 1],
                           list_satellite.Bytes(satellite::kName));
            satellites.SetCount(std::max(satellites.Count(), target));
            made = true;
          }
          onto_list_satellite = SamePlace(own, list_satellite);
        }

        const std::size_t duplicate_number = std::size_t{channels.Count()} + 1;
        if (duplicate_number > kMaxChannels) {
          ++losses.copies_over_channel_limit;
          continue;
        }
        const Channel duplicate = channels[duplicate_number];
        duplicate.CopyFrom(source);
        channels.SetCount(static_cast<uint16_t>(duplicate_number));
        source.Set(channel::kDuplicateSource, 1);
        ClearListPositions(duplicate);
        duplicate.Set(channel::kDuplicateSource, 0);
        numbers.resize(duplicate_number + 1);
        numbers[duplicate_number] = numbers[member.channel];

        // A stale slot past the count holds no link to follow.
        const uint16_t t = source.Get(channel::kTransponderIndex);
        if (!onto_list_satellite || !transponders.Holds(t)) continue;
        if (const uint16_t linked_copy =
                transponders[t].Get(transponder::kFrequencyFraction);
            linked_copy != 0) {
          duplicate.Set(channel::kTransponderIndex, linked_copy);
        } else if (std::size_t{transponders.Count()} + 1 <= kMaxTransponders) {
          const auto copy_number =
              static_cast<uint16_t>(transponders.Count() + 1);
          transponders[copy_number].CopyFrom(transponders[t]);
          transponders[copy_number].Set(transponder::kSatelliteIndex, target);
          transponders.SetCount(copy_number);
          transponders[t].Set(transponder::kFrequencyFraction, copy_number);
          linked.push_back(t);
          duplicate.Set(channel::kTransponderIndex, copy_number);
        } else {
          ++losses.copies_without_transponder;
          continue;
        }
        duplicate.Set(channel::kSatelliteIndex, target);
      }
    }
  }
  for (std::size_t k = made_until + 1; k < members.size(); ++k) {
    if (!members[k].empty()) ++losses.lists_without_satellite;
  }
  if (conversion.keep_duplicate_satellites == 0)
    satellites.SetCount(first_count);
  return losses;
}

}  // namespace tovalu
