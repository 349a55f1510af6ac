/*
 * Runs one whole conversion in place. The host's foreign tables are copied into the settings
 * record. Satellites are re-based onto the stored set. Channels are then dropped, cut, filtered
 * and sorted, transponders are rebuilt, favourite lists and providers are rebuilt from the noted
 * groupings, and the result is copied back to the host. Every step adds what it left out to one
 * ConversionLosses, which is shown as a single message at the end. Progress markers go out between
 * phases in a fixed order, and later steps read the Groupings, SatelliteRebase, ChannelBackup and
 * backup numbers that earlier steps fill, so the calls cannot be reordered freely.
 */
#include "convert/convert_procedure.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "convert/channel_passes.h"
#include "convert/conversion_texts.h"
#include "convert/conversion_work.h"
#include "convert/delivery_mapping.h"
#include "convert/groupings.h"
#include "convert/list_rebuild.h"
#include "convert/list_satellites.h"
#include "convert/provider_rebuild.h"
#include "convert/record_passes.h"
#include "convert/satellite_rebase.h"
#include "convert/service_types.h"
#include "convert/transponder_rebuild.h"
#include "platform/platform.h"
#include "records/list_positions.h"
#include "records/record_copy.h"

namespace tovalu {
namespace {

namespace hi = host_information;

// A host reports these counts when its own table was capped. Only when a table holds exactly this
// many is the larger full count from the host information used.
constexpr uint16_t kClassicChannels = 8000;
constexpr uint16_t kClassicTransponders = 3000;
// The bit of kDropFlags that marks a channel to be dropped in the first drop pass.
constexpr uint8_t kDropFlag = 2;

// The foreign tables into the settings record, with the full counts a
// recent host hands over; returns the option word.
int32_t TakeHostTables(HostContextView<> host, SettingsRecordView<> settings,
                       int host_build) {
  CopyHostToSettings(host, settings);
  const auto information = host.HostInformation();
  // Hosts before kFirstBuildWithFullCounts give no full counts. Their option word is raised to at
  // least 0, while a recent host's word is returned unchanged.
  if (host_build < kFirstBuildWithFullCounts) {
    CopyHostToSettings(host, settings);
    return std::max(settings.Get(settings_record::kConversionOptions), 0);
  }
  const auto channels = settings.Channels();
  // The count starts from the host's own channel table. For example, a host holding 8000 with a
  // full count of 12000 gives 12000, and no more than the table's capacity.
  channels.SetCount(host.Channels().Count());
  const uint16_t full_channels = information.Get(hi::kFullChannelCount);
  if (channels.Count() == kClassicChannels &&
      full_channels > kClassicChannels) {
    channels.SetCount(static_cast<uint16_t>(
        std::min<std::size_t>(full_channels, channels.Capacity())));
  }
  const auto transponders = settings.Transponders();
  const uint16_t full_transponders = information.Get(hi::kFullTransponderCount);
  // The transponder count stays as the copy left it, unless it is exactly 3000 and the full count
  // is larger.
  if (transponders.Count() == kClassicTransponders &&
      full_transponders > kClassicTransponders) {
    transponders.SetCount(static_cast<uint16_t>(
        std::min<std::size_t>(full_transponders, transponders.Capacity())));
  }
  return settings.Get(settings_record::kConversionOptions);
}

// Rewrites every channel's list positions into the direct form, for slots 1 to the clamped channel
// count.
void ToDirectForm(SettingsRecordView<> settings) {
  const auto channels = settings.Channels();
  for (std::size_t n = 1; n <= channels.ClampedCount(); ++n)
    ListPositionsToDirect(channels[n]);
}

}  // namespace

void ConvertSettings(HostContextView<> host, SettingsRecordView<> settings,
                     int host_build, int32_t tolerance,
                     const ConversionSettings& conversion, ConversionHost& io) {
  // The option word feeds NoteGroupings, which turns it into the ConversionOptions read by the
  // later steps.
  const int32_t option_word = TakeHostTables(host, settings, host_build);
  TakeSystemsFromTransponders(settings);
  io.send_marker(kMarkerCopied);
  if (conversion.keep_byte117 != 0) MarkByte118Channels(settings);

  Groupings groupings;
  NoteGroupings(settings, option_word, conversion, groupings);
  const ConversionOptions& options = groupings.options;

  // Taken before the re-basing replaces the satellites. The missing-satellite message, the
  // unmatched count and the free-slot search all need the old count.
  const std::size_t old_satellites = settings.Satellites().Count();
  SatelliteRebase rebase;
  // The satellite load runs on the host context, so the host's records get the current settings
  // before RebaseSatellites runs.
  CopySettingsToHost(host, settings);
  io.send_marker(kMarkerSatellites);
  // The temp file number is read once. The same snapshot runs inside the re-basing and again after
  // the groupings are done.
  const uint16_t snapshot_number =
      host.HostInformation().Get(hi::kTempFileNumber);
  const auto snapshot = [&] {
    SnapshotStoredSet(io.platform, io.folders, snapshot_number);
  };
  RebaseSatellites(host, settings, old_satellites, io.load_satellites, snapshot,
                   rebase);
  if (conversion.clear_satellite_use == 1) ClearSatelliteUse(settings);

  ConversionLosses losses;
  const auto channels = settings.Channels();
  // Every drop pass adds to the same channels_marked count, so the report shows all marked drops
  // as one line.
  losses.channels_marked += DropChannels(settings, [&](std::size_t n) {
    return (channels[n].Get(channel::kDropFlags) & kDropFlag) != 0;
  });
  if (auto message = MissingSatellitesMessage(settings, old_satellites, rebase))
    io.show_in_form(*message);
  losses.satellites_unmatched =
      CountUnmatchedSatellites(settings, old_satellites, rebase);
  losses.transponder_host_limit = rebase.host_transponder_count;
  losses.transponders_over_host_limit = rebase.transponders_cut;
  // Fills rebase.free_slots, which DuplicateListsOntoSatellites later uses to give favourite lists
  // satellites of their own.
  FindFreeSlots(settings, conversion, rebase);

  io.send_marker(kMarkerRepointing);
  if (conversion.keep_tuned_channels == 0) {
    losses.channels_marked += DropChannels(settings, [&](std::size_t n) {
      return channels[n].Get(channel::kKeepTuning) != 0;
    });
  }
  const uint16_t before_bound = channels.Count();
  // A negative bound gives 0 channels, and a bound above the count leaves the count as it is. For
  // example, with 10 channels and a bound of 4, the count becomes 4 and channels_over_limit
  // becomes 6.
  channels.SetCount(static_cast<uint16_t>(
      std::clamp<int64_t>(conversion.channel_bound, 0, channels.Count())));
  // A negative bound is reported as a limit of 0, matching the clamp above.
  losses.channel_limit =
      static_cast<std::size_t>(std::max<int32_t>(conversion.channel_bound, 0));
  losses.channels_over_limit = before_bound - channels.Count();
  const auto transponders = settings.Transponders();
  // Runs after the cut, so channels above the bound are not repointed.
  const RepointOutcome repointed = RepointToNewSatellites(settings, rebase);
  losses.transponders_unmatched = repointed.transponders_dropped;
  losses.channels_without_satellite = repointed.channels_without_satellite;

  if (MapsS2ToS(conversion)) MapS2ToS(settings);
  if (RunsServiceFilter(conversion.sets.service_types)) {
    // Counts are taken before and after the filter, and the losses are the differences. Nothing is
    // counted when the filter does not run.
    const uint16_t channels_before = channels.Count();
    const uint16_t transponders_before = transponders.Count();
    FilterServiceTypes(settings);
    losses.channels_filtered = channels_before - channels.Count();
    losses.transponders_filtered = transponders_before - transponders.Count();
  }
  NormaliseServiceTypes(settings, conversion.sets.service_types);

  io.send_marker(kMarkerChannelDrops);
  if (!options.keep_byte118) {
    losses.channels_marked += DropChannels(settings, [&](std::size_t n) {
      return channels[n].Get(channel::kByte118) != 0;
    });
  }
  // The backup is about 9 MB, so it lives on the heap. It is made even when no sort runs, because
  // the grouping steps below need it too.
  const auto backup = std::make_unique<ChannelBackup>();
  if (options.drop_marked_and_sort) {
    losses.channels_marked += DropChannels(settings, [&](std::size_t n) {
      return channels[n].Get(channel::kDeleteMark) == kDeleteMark;
    });
    SortChannelsBySatellite(settings, *backup);
  }

  // When the rebuild throws, both the 8PSK note and channels_without_transponder are skipped, and
  // the conversion goes on with the channels it did not reach left unchanged.
  try {
    const RebuildOutcome rebuilt =
        RebuildTransponders(settings, conversion, tolerance);
    if (rebuilt.labelled_psk8) io.platform.ShowMessage(std::string(kPsk8Note));
    losses.channels_without_transponder = rebuilt.channels_without_transponder;
  } catch (...) {
    // The rebuild's failure leaves the channels it did not reach as they were.
  }

  NameFavouriteLists(settings, conversion, groupings);
  // The channel count before the list duplication. Copies made for favourite-list satellites sit
  // in the slots above it.
  const std::size_t backed_up = channels.ClampedCount();
  BackupNumbers backup_numbers = OwnBackupNumbers(backed_up);
  BackUpMemberships(settings, groupings, *backup);
  ListsFromGroups(settings, groupings, *backup);
  if (options.lists_move_up || options.lists_to_satellites) {
    if (options.lists_to_satellites) {
      const ListSatelliteLosses duplication =
          DuplicateListsOntoSatellites(settings, conversion, groupings, rebase,
                                       *backup, backed_up, backup_numbers);
      losses.lists_without_satellite = duplication.lists_without_satellite;
      losses.copies_over_channel_limit = duplication.copies_over_channel_limit;
      losses.copies_without_transponder =
          duplication.copies_without_transponder;
    }
    const uint16_t before_double_marks = channels.Count();
    // The pass keeps at most one channel less than the table holds: a copy
    // in the last slot goes for want of room.
    const bool last_copy_goes =
        before_double_marks >= kMaxChannels && before_double_marks > backed_up;
    DropDoubleMarked(settings, backup_numbers);
    const std::size_t dropped = before_double_marks - channels.Count();
    // For example, with 20000 channels, 19000 backed up and 5 dropped, 4 count as marked and 1
    // counts as a copy over the channel limit.
    const std::size_t copies_dropped = last_copy_goes && dropped > 0 ? 1 : 0;
    losses.channels_marked += dropped - copies_dropped;
    losses.copies_over_channel_limit += copies_dropped;
  }
  ProvidersFromGroups(settings, groupings, *backup, backup_numbers);
  ClearMarkedMemberships(settings);
  losses.provider_limit =
      static_cast<std::size_t>(std::max<int32_t>(conversion.provider_bound, 0));
  losses.providers_over_limit = BoundProviders(settings, conversion);
  ClearTransponderLinks(settings);

  io.send_marker(kMarkerGroupingsDone);
  // The second snapshot, taken after the groupings are rebuilt.
  snapshot();
  if (conversion.provider_for_unassigned != 0) AssignDefaultProvider(settings);
  StoreListNames(settings, conversion, groupings);
  // The reported list limit is the favourite list count stored by StoreListNames just above.
  losses.list_limit = settings.FavouriteLists().Count();
  losses.lists_over_limit = CountListsAboveCount(settings, groupings.form());
  FillAutomaticLists(settings, conversion, groupings.form());
  RenumberLists(settings, conversion, groupings.form());
  // Wide regionals kept the direct form throughout.
  if (!groupings.wide_lists && !groupings.wide_regionals)
    ToDirectForm(settings);
  // With match_key 0 every transponder's key value becomes 1.
  if (conversion.match_key == 0) SetTransponderKeysToOne(settings);
  ClearUnusedFields(settings);
  // The host gets the result before the losses message is shown.
  CopySettingsToHost(host, settings);
  if (const std::string told = LossesMessage(losses); !told.empty())
    io.platform.ShowMessage(told);
}

}  // namespace tovalu
