/*
 * Rebuilds the channels' favourite-list memberships around a backup. BackUpMemberships puts each
 * channel's list block into the form the rebuild uses, saves it into a ChannelBackup and empties
 * it. ListsFromGroups then reads that backup to join channels to the lists their provider or
 * regional group names. When the options keep or move the channels' own lists, it also copies the
 * saved blocks back with raised numbers. The remaining functions clear memberships of
 * delete-marked channels, write list names, count lists beyond the kept count, fill automatic
 * lists by service type and renumber positions from 1. List counts are raised to the highest
 * numbers used, within table capacity.
 */
#include "convert/list_rebuild.h"

#include <algorithm>
#include <bitset>
#include <cstdint>
#include <vector>

#include "document/channel_kinds.h"
#include "records/fixed_text.h"
#include "records/list_positions.h"
#include "records/table_records.h"

namespace tovalu {
namespace {

// Channels above this number keep out of the automatic lists and providers.
constexpr std::size_t kClassicChannels = 8000;
constexpr uint16_t kFirstPosition = 1;

// The favourite-list area in front of the providers holds this many list
// records, the 100 lists of the table among them; the host's value at offset
// 60 is cleared on every one.
constexpr std::size_t kListAreaEntries = 1500;
using ListArea = settings_record::FavouriteListTable;
// Ties the 1500-entry area to the provider table: entry 1500 ends exactly where the provider count
// begins. That keeps the clearing loop in StoreListNames inside the list area.
static_assert(ListArea::EntryOffset(kListAreaEntries) +
                  FavouriteListRecord::kSize ==
              settings_record::ProviderTable::kCountOffset);

// Only the first 8000 channels take part in the classic steps.
std::size_t ClassicCount(ConstSettingsRecordView settings) {
  return std::min<std::size_t>(settings.Channels().ClampedCount(),
                               kClassicChannels);
}

// Raises `count` to `names + offset` when that is more.
void GrowCount(auto table, std::size_t names, uint16_t offset) {
  const std::size_t wanted = names + offset;
  if (wanted > table.Count())
    table.SetCount(static_cast<uint16_t>(std::min(wanted, table.Capacity())));
}

// Every channel whose backup has a group number above 0 joins list
// group + offset at position 1.
template <typename GroupField>
void JoinGroupLists(SettingsRecordView<> settings, const Groupings& g,
                    const ChannelBackup& backup, GroupField group_field) {
  const auto channels = settings.Channels();
  for (std::size_t n = 1; n <= channels.ClampedCount(); ++n) {
    // The group is read from the backup because BackUpMemberships has emptied the live blocks; 0
    // means no group.
    const uint16_t group = backup[n].Get(group_field);
    if (group > 0)
      JoinList(channels[n], g.form(), uint32_t{group} + g.offset,
               kFirstPosition);
  }
}

}  // namespace

void BackUpMemberships(SettingsRecordView<> settings,
                       const Groupings& groupings, ChannelBackup& backup) {
  const auto channels = settings.Channels();
  const std::size_t count = channels.ClampedCount();
  for (std::size_t n = 1; n <= count; ++n) {
    const Channel c = channels[n];
    c.Set(channel::kDuplicateSource, 0);
    // Converts to the compact form only without wide regionals, matching Groupings::form(), so the
    // backup and the later joins share one form.
    if (!groupings.wide_regionals) ListPositionsToCompact(c);
  }
  // The backup is taken after the conversion and before the clearing, so it holds each channel's
  // own memberships.
  backup.Take(settings, count);
  for (std::size_t n = 1; n <= count; ++n) ClearListPositions(channels[n]);
}

void ListsFromGroups(SettingsRecordView<> settings, const Groupings& groupings,
                     const ChannelBackup& backup) {
  const Groupings& g = groupings;
  const auto lists = settings.FavouriteLists();
  if (g.options.providers_to_lists) {
    JoinGroupLists(settings, g, backup, channel::kProviderIndex);
    GrowCount(lists, g.provider_names.size(), g.offset);
  }
  // Wide regionals are already the list source, so they are not joined as groups here.
  if (g.options.regionals_to_lists && !g.wide_regionals) {
    JoinGroupLists(settings, g, backup, channel::kRegionalGroup);
    GrowCount(lists, g.regional_names.size(), g.offset);
  }
  // When a groups option is on without lists_move_up, the channels' own memberships from the
  // backup are not restored.
  if (!g.options.lists_move_up && !g.KeepsOwnLists()) return;
  const auto channels = settings.Channels();
  for (std::size_t n = 1; n <= channels.ClampedCount(); ++n) {
    const Channel c = channels[n];
    const auto block = backup[n].Bytes(channel::kListPositions);
    std::copy(block.begin(), block.end(),
              c.Bytes(channel::kListPositions).begin());
    // The offset is 0 unless lists_move_up is set, so kept lists keep their numbers.
    RaiseListNumbers(c, g.form(), g.OwnListOffset());
  }
  const uint16_t offset = g.OwnListOffset();
  if (g.wide_regionals) {
    // Both counts grow only when the regionals plus the offset outrun the list count. The regional
    // count is raised to the same number, capped at its capacity.
    if (g.regional_names.size() + offset > lists.Count()) {
      GrowCount(lists, g.regional_names.size(), offset);
      const auto regionals = settings.Regionals();
      regionals.SetCount(static_cast<uint16_t>(std::min<std::size_t>(
          g.regional_names.size() + offset, regionals.Capacity())));
    }
  } else {
    GrowCount(lists, g.list_source_names.size(), offset);
  }
}

void ClearMarkedMemberships(SettingsRecordView<> settings) {
  const auto channels = settings.Channels();
  for (std::size_t n = 1; n <= ClassicCount(settings); ++n) {
    const Channel c = channels[n];
    // Only the exact kDeleteMark value clears memberships; channels with any other value keep
    // theirs.
    if (c.Get(channel::kDeleteMark) == kDeleteMark) ClearListPositions(c);
  }
}

void StoreListNames(SettingsRecordView<> settings,
                    const ConversionSettings& conversion,
                    const Groupings& groupings) {
  const auto lists = settings.FavouriteLists();
  // Example: 120 lists with a bound of 80 give 80, a bound of 300 is capped to 100, and a negative
  // bound gives 0.
  const int64_t count = std::clamp<int64_t>(
      std::min<int64_t>(lists.Count(), conversion.list_count_bound), 0,
      kFavouriteLists);
  lists.SetCount(static_cast<uint16_t>(count));
  const auto regionals = settings.Regionals();
  for (std::size_t k = 1; k <= static_cast<std::size_t>(count); ++k) {
    const std::string& name = groupings.list_names[k];
    // With wide lists the names go into the regional records instead of the favourite-list
    // records, and the regional count follows below.
    if (groupings.wide_lists) {
      StoreFixedText(name, regionals[k].Bytes(regional::kName));
    } else {
      StoreFixedText(name, lists[k].Bytes(favourite_list::kName));
    }
  }
  if (groupings.wide_lists) regionals.SetCount(static_cast<uint16_t>(count));
  for (std::size_t k = 1; k <= kListAreaEntries; ++k) {
    // Uses raw offsets because the area holds more entries than the table's 100. By the
    // static_assert, each write lands in front of the provider count.
    FavouriteList(settings.data() + ListArea::EntryOffset(k))
        .Set(favourite_list::kListValue60, 0);
  }
}

std::size_t CountListsAboveCount(ConstSettingsRecordView settings,
                                 ListPositionForm form) {
  const std::size_t kept = settings.FavouriteLists().Count();
  std::bitset<65536> cut;
  const auto channels = settings.Channels();
  for (std::size_t n = 1; n <= channels.ClampedCount(); ++n) {
    ForEachListPosition(channels[n], form,
                        [&](uint16_t list, uint16_t position, std::size_t) {
                          // Position 0 does not count as membership, and each list number counts
                          // once however many channels hold it. Example: with 10 lists kept, one
                          // channel in list 12 at position 3 and another in list 15 at position 0
                          // give a result of 1.
                          if (list > kept && position != 0) cut.set(list);
                        });
  }
  return cut.count();
}

void FillAutomaticLists(SettingsRecordView<> settings,
                        const ConversionSettings& conversion,
                        ListPositionForm form) {
  const auto channels = settings.Channels();
  const std::size_t count = ClassicCount(settings);
  // The count is at most 8000, so the uint16_t cast keeps n intact.
  const auto number = [](std::size_t n) { return static_cast<uint16_t>(n); };
  switch (conversion.automatic_lists) {
    case 1:
      for (std::size_t n = 1; n <= count; ++n) {
        // Channels already in a list stay as they are. The rest join list 1 at their channel
        // number, so positions can have gaps.
        if (FirstListOf(channels[n], form) == 0)
          JoinList(channels[n], form, 1, number(n));
      }
      break;
    case 2: {
      std::size_t tv = 0, radio = 0;
      for (std::size_t n = 1; n <= count; ++n) {
        if (IsTvServiceType(channels[n].Get(channel::kServiceType)))
          JoinList(channels[n], form, 1, number(++tv));
      }
      // List 2's host value is set to 1 only in this mode.
      settings.FavouriteLists()[2].Set(favourite_list::kListValue60, 1);
      for (std::size_t n = 1; n <= count; ++n) {
        if (IsRadioServiceType(channels[n].Get(channel::kServiceType)))
          JoinList(channels[n], form, 2, number(++radio));
      }
      break;
    }
    case 4: {
      std::size_t tv = 0, others = 0;
      for (std::size_t n = 1; n <= count; ++n) {
        const Channel c = channels[n];
        // Service type 1 goes to list 1 and any other type to list 2. Every channel also joins
        // list 3 at its channel number.
        if (c.Get(channel::kServiceType) == 1) {
          JoinList(c, form, 1, number(++tv));
        } else {
          JoinList(c, form, 2, number(++others));
        }
        JoinList(c, form, 3, number(n));
      }
      break;
    }
    // Modes other than 1, 2 and 4 add nothing.
    default:
      break;
  }
}

void RenumberLists(SettingsRecordView<> settings,
                   const ConversionSettings& conversion,
                   ListPositionForm form) {
  // A nonzero keep_list_positions leaves every position as it is.
  if (conversion.keep_list_positions != 0) return;
  const auto channels = settings.Channels();
  const std::size_t count = channels.ClampedCount();
  const std::size_t lists = settings.FavouriteLists().Count();

  struct Member {
    uint16_t position;
    uint16_t channel;
    std::size_t place;
  };
  // Per list, each channel's first membership, in channel order.
  std::vector<std::vector<Member>> members(lists + 1);
  for (std::size_t n = 1; n <= count; ++n) {
    std::bitset<kFavouriteLists + 1> seen;
    ForEachListPosition(
        channels[n], form,
        [&](uint16_t list, uint16_t position, std::size_t place) {
          // Lists outside 1 to the count are not renumbered, and neither are a channel's later
          // memberships in the same list.
          if (list < 1 || list > lists || seen.test(list)) return;
          seen.set(list);
          // `place` records which slot of the block held the membership, so SetListPositionAt
          // rewrites that slot only.
          members[list].push_back({position, static_cast<uint16_t>(n), place});
        });
  }
  for (std::size_t list = 1; list <= lists; ++list) {
    auto& in_list = members[list];
    // The stable sort keeps channel order among equal positions. Example: channel 2 at 7, channel
    // 5 at 7 and channel 9 at 1 get positions 2, 3 and 1.
    std::stable_sort(in_list.begin(), in_list.end(),
                     [](const Member& a, const Member& b) {
                       return a.position < b.position;
                     });
    for (std::size_t k = 0; k < in_list.size(); ++k) {
      SetListPositionAt(channels[in_list[k].channel], in_list[k].place,
                        static_cast<uint16_t>(k + 1));
    }
  }
  // Runs after renumbering, so LeaveListsAbove sees the new positions.
  for (std::size_t n = 1; n <= count; ++n)
    LeaveListsAbove(channels[n], form, conversion.highest_list_position);
}

}  // namespace tovalu
