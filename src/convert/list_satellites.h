// Favourite lists turned into satellites of their own: each list with members
// takes a free satellite slot, a copy of its channels' satellite under the
// list's name, and duplicates of its channels and their transponders.
#ifndef TOVALU_CONVERT_LIST_SATELLITES_H_
#define TOVALU_CONVERT_LIST_SATELLITES_H_

#include <cstddef>

#include "convert/conversion_settings.h"
#include "convert/conversion_work.h"
#include "convert/groupings.h"
#include "records/settings_layout.h"

namespace tovalu {

// What the duplication could not do, counted for the user.
struct ListSatelliteLosses {
  // Lists with members that got no satellite: no free slot, slot number or
  // list name was left.
  std::size_t lists_without_satellite = 0;
  // Members whose copy the full channel table could not take.
  std::size_t copies_over_channel_limit = 0;
  // Copies left on their source's satellite and transponder: the full
  // transponder table could not take a copy of the transponder.
  std::size_t copies_without_transponder = 0;
};

// Runs over lists 1 to min(free-slot count, group count), in the order of
// the members' backup positions. Appends no channel beyond 20000 and no
// transponder beyond 10000. `backup_count` is the number of channels backed
// up; each duplicate takes its source's backup number, so that the later
// steps (its provider among them) read it as they read its source.
ListSatelliteLosses DuplicateListsOntoSatellites(SettingsRecordView<> settings,
                                  const ConversionSettings& conversion,
                                  const Groupings& groupings,
                                  const SatelliteRebase& rebase,
                                  const ChannelBackup& backup,
                                  std::size_t backup_count,
                                  BackupNumbers& numbers);

}  // namespace tovalu

#endif  // TOVALU_CONVERT_LIST_SATELLITES_H_
