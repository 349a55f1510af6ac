// The favourite lists rebuilt from the foreign groupings: the memberships are
// backed up and cleared, refilled from providers, regionals or the lists
// themselves, given names, filled automatically and renumbered.
#ifndef TOVALU_CONVERT_LIST_REBUILD_H_
#define TOVALU_CONVERT_LIST_REBUILD_H_

#include <cstddef>

#include "convert/conversion_settings.h"
#include "convert/conversion_work.h"
#include "convert/groupings.h"
#include "records/settings_layout.h"

namespace tovalu {

// For channels 1 to min(ChannelCount, 20000): clears DuplicateSource, turns
// the favourite block into the groupings' form, copies the channel into
// `backup` and clears its memberships.
void BackUpMemberships(SettingsRecordView<> settings,
                       const Groupings& groupings, ChannelBackup& backup);

// Memberships from the backup as the options ask: providers and regionals
// become lists offset + 1 on, and the lists themselves move up by the offset;
// FavouriteListCount (and RegionalCount for wide regionals) grows to hold
// them.
void ListsFromGroups(SettingsRecordView<> settings, const Groupings& groupings,
                     const ChannelBackup& backup);

// Channels 1 to min(ChannelCount, 8000) marked for removal leave every list.
void ClearMarkedMemberships(SettingsRecordView<> settings);

// Cuts FavouriteListCount to the settings' bound and to 100 and stores the
// names (in the regionals for wide favourite lists); clears the value at
// offset 60 of all 1500 records of the favourite-list area.
void StoreListNames(SettingsRecordView<> settings,
                    const ConversionSettings& conversion,
                    const Groupings& groupings);

// How many lists numbered above FavouriteListCount still have members
// among the channels: lists that the count has cut.
[[nodiscard]] std::size_t CountListsAboveCount(ConstSettingsRecordView settings,
                                               ListPositionForm form);

// The automatic favourite lists of mode 1, 2 or 4 for channels 1 to
// min(ChannelCount, 8000).
void FillAutomaticLists(SettingsRecordView<> settings,
                        const ConversionSettings& conversion,
                        ListPositionForm form);

// Gives the members of lists 1 to FavouriteListCount positions 1, 2, 3, ...
// in the order of their old positions, then removes positions above the
// settings' highest position.
void RenumberLists(SettingsRecordView<> settings,
                   const ConversionSettings& conversion, ListPositionForm form);

}  // namespace tovalu

#endif  // TOVALU_CONVERT_LIST_REBUILD_H_
