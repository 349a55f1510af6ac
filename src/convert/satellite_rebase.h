// Moving a foreign channel list onto the satellites of the stored satellite
// set: the old satellites are noted, the satellite load replaces the list,
// old satellites are matched to new ones by position and kind, channels on
// unmatched satellites are reported, free slots are found, and channels and
// transponders are re-pointed.
#ifndef TOVALU_CONVERT_SATELLITE_REBASE_H_
#define TOVALU_CONVERT_SATELLITE_REBASE_H_

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "convert/conversion_settings.h"
#include "convert/conversion_work.h"
#include "records/settings_layout.h"

namespace tovalu {

class Platform;
struct WorkingFolders;

// Positions closer than this (unsigned 16-bit difference) are one satellite.
inline constexpr int kPositionTolerance = 5;

// Copies the stored satellite set to the snapshot TempFolder + "TovaluSTC" +
// `temp_file_number` + ".tmp", overwriting it; a failed copy is ignored.
void SnapshotStoredSet(Platform& platform, const WorkingFolders& folders,
                       uint16_t temp_file_number);

// The first half. `old_count` is the settings record's SatelliteCount before
// the conversion (S0); `load` runs the satellite load on the host context (an
// exception from it is ignored, and a satellite it adds or a channel it moves
// is put back); `snapshot` takes the stored-set snapshot.
// Takes the new satellite list, the delivery-system records and the
// transponders from the host into `settings` and fills `rebase`'s map.
void RebaseSatellites(HostContextView<> host, SettingsRecordView<> settings,
                      std::size_t old_count,
                      const std::function<void(HostContextView<>)>& load,
                      const std::function<void()>& snapshot,
                      SatelliteRebase& rebase);

// Fills the map: old satellite i (1 to min(old_count, 1000)) goes to the last
// new satellite j (1 to min(SatelliteCount, 1500)) of its kind at its very
// position, and without one to the last of its kind whose position differs
// by less than 5.
void MatchSatellites(ConstSettingsRecordView settings, std::size_t old_count,
                     SatelliteRebase& rebase);

// The second half's message: the text naming satellite SatelliteCount, when a
// channel below the marker types lies on an old satellite that found no new
// one; nullopt otherwise.
[[nodiscard]] std::optional<std::string> MissingSatellitesMessage(
    ConstSettingsRecordView settings, std::size_t old_count,
    const SatelliteRebase& rebase);

// How many of the old satellites 1 to `old_count` that channels (below the
// marker types, internet links aside) lie on found no new satellite, their
// channels going to the last one: those up to 1000 without a match, and
// those above the new list's count.
[[nodiscard]] std::size_t CountUnmatchedSatellites(
    ConstSettingsRecordView settings, std::size_t old_count,
    const SatelliteRebase& rebase);

// The second half's free slots: SatelliteCount + 1 to the highest free slot
// when the settings ask for slots above the count, else the satellites
// 1 to min(1000, SatelliteCount) at position 0.
void FindFreeSlots(ConstSettingsRecordView settings,
                   const ConversionSettings& conversion,
                   SatelliteRebase& rebase);

// Channels below the marker types take their new satellite, and those on no
// or an unknown satellite the last one; unless the load brought transponders,
// transponders on unmatched satellites are dropped and the rest re-pointed.
// Counts what the user is told of.
struct RepointOutcome {
  // Dropped transponders that had a satellite or a frequency.
  std::size_t transponders_dropped = 0;
  // Tuned channels on no satellite, put on the last one.
  std::size_t channels_without_satellite = 0;
};
RepointOutcome RepointToNewSatellites(SettingsRecordView<> settings,
                                      const SatelliteRebase& rebase);

}  // namespace tovalu

#endif  // TOVALU_CONVERT_SATELLITE_REBASE_H_
