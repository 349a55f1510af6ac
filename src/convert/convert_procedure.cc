#include "convert/convert_procedure.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "convert/channel_passes.h"
#include "convert/conversion_work.h"
#include "convert/delivery_mapping.h"
#include "convert/groupings.h"
#include "convert/list_rebuild.h"
#include "convert/list_satellites.h"
#include "convert/message_form.h"
#include "convert/provider_rebuild.h"
#include "convert/record_passes.h"
#include "convert/satellite_rebase.h"
#include "convert/service_types.h"
#include "convert/transponder_rebuild.h"
#include "records/host_language.h"
#include "editorinfo/editor_information.h"
#include "editorinfo/editor_information_layout.h"
#include "editorinfo/string_fields.h"
#include "hostrt/host_address.h"
#include "platform/platform.h"
#include "records/list_positions.h"
#include "plugin/plugin.h"
#include "records/record_copy.h"
#include "plugin/settings_record_of.h"

namespace tovalu {
namespace {

namespace hi = host_information;

constexpr uint16_t kClassicChannels = 8000;
constexpr uint16_t kClassicTransponders = 3000;
constexpr uint8_t kDropFlag = 2;

// Step 3: the foreign tables into the settings record, with the full counts a
// recent host hands over; returns the option word.
int32_t TakeHostTables(HostContextView<> host, SettingsRecordView<> settings,
                       int host_build) {
  CopyHostToSettings(host, settings);
  const auto information = host.HostInformation();
  if (host_build < kFirstBuildWithFullCounts) {
    CopyHostToSettings(host, settings);
    return std::max(settings.Get(settings_record::kConversionOptions), 0);
  }
  const auto channels = settings.Channels();
  channels.SetCount(host.Channels().Count());
  const uint16_t full_channels = information.Get(hi::kFullChannelCount);
  if (channels.Count() == kClassicChannels &&
      full_channels > kClassicChannels) {
    channels.SetCount(static_cast<uint16_t>(
        std::min<std::size_t>(full_channels, channels.Capacity())));
  }
  const auto transponders = settings.Transponders();
  const uint16_t full_transponders = information.Get(hi::kFullTransponderCount);
  if (transponders.Count() == kClassicTransponders &&
      full_transponders > kClassicTransponders) {
    transponders.SetCount(static_cast<uint16_t>(
        std::min<std::size_t>(full_transponders, transponders.Capacity())));
  }
  return settings.Get(settings_record::kConversionOptions);
}

void ToDirectForm(SettingsRecordView<> settings) {
  const auto channels = settings.Channels();
  for (std::size_t n = 1; n <= channels.ClampedCount(); ++n)
    ListPositionsToDirect(channels[n]);
}

}  // namespace

void ConvertSettings(HostContextView<> host, SettingsRecordView<> settings,
                     int host_build, int32_t tolerance,
                     const ConversionSettings& conversion, ConversionHost& io) {
  const int32_t option_word = TakeHostTables(host, settings, host_build);
  TakeSystemsFromTransponders(settings);
  io.send_marker(kMarkerCopied);
  if (conversion.keep_byte117 != 0) MarkByte118Channels(settings);

  Groupings groupings;
  NoteGroupings(settings, option_word, conversion, groupings);
  const ConversionOptions& options = groupings.options;

  const std::size_t old_satellites = settings.Satellites().Count();
  SatelliteRebase rebase;
  CopySettingsToHost(host, settings);
  io.send_marker(kMarkerSatellites);
  const uint16_t snapshot_number =
      host.HostInformation().Get(hi::kTempFileNumber);
  const auto snapshot = [&] {
    SnapshotStoredSet(io.platform, io.folders, snapshot_number);
  };
  RebaseSatellites(host, settings, old_satellites, io.load_satellites, snapshot,
                   rebase);
  if (conversion.clear_satellite_use == 1) ClearSatelliteUse(settings);

  const auto channels = settings.Channels();
  DropChannels(settings, [&](std::size_t n) {
    return (channels[n].Get(channel::kDropFlags) & kDropFlag) != 0;
  });
  if (auto message = MissingSatellitesMessage(settings, old_satellites, rebase))
    io.show_in_form(*message);
  FindFreeSlots(settings, conversion, rebase);

  io.send_marker(kMarkerStep14);
  if (conversion.keep_tuned_channels == 0) {
    DropChannels(settings, [&](std::size_t n) {
      return channels[n].Get(channel::kKeepTuning) != 0;
    });
  }
  channels.SetCount(static_cast<uint16_t>(
      std::clamp<int64_t>(conversion.channel_bound, 0, channels.Count())));
  RepointToNewSatellites(settings, rebase);

  if (MapsS2ToS(conversion)) MapS2ToS(settings);
  if (RunsServiceFilter(conversion.sets.service_types))
    FilterServiceTypes(settings);
  NormaliseServiceTypes(settings, conversion.sets.service_types);

  io.send_marker(kMarkerStep16);
  if (!options.keep_byte118) {
    DropChannels(settings, [&](std::size_t n) {
      return channels[n].Get(channel::kByte118) != 0;
    });
  }
  const auto backup = std::make_unique<ChannelBackup>();
  if (options.drop_marked_and_sort) {
    DropChannels(settings, [&](std::size_t n) {
      return channels[n].Get(channel::kDeleteMark) == kDeleteMark;
    });
    SortChannelsBySatellite(settings, *backup);
  }

  try {
    if (RebuildTransponders(settings, conversion, tolerance))
      io.platform.ShowMessage(std::string(kPsk8Note));
  } catch (...) {
    // The rebuild's failure leaves the channels it did not reach as they were.
  }

  NameFavouriteLists(settings, conversion, groupings);
  const std::size_t backed_up = channels.ClampedCount();
  BackUpMemberships(settings, groupings, *backup);
  ListsFromGroups(settings, groupings, *backup);
  if (options.lists_move_up || options.lists_to_satellites) {
    if (options.lists_to_satellites) {
      DuplicateListsOntoSatellites(settings, conversion, groupings, rebase,
                                   *backup, backed_up);
    }
    DropDoubleMarked(settings);
  }
  ProvidersFromGroups(settings, groupings, *backup);
  ClearMarkedMemberships(settings);
  BoundProviders(settings, conversion);
  ClearTransponderLinks(settings);

  io.send_marker(kMarkerStep29);
  snapshot();
  if (conversion.provider_for_unassigned != 0) AssignDefaultProvider(settings);
  StoreListNames(settings, conversion, groupings);
  FillAutomaticLists(settings, conversion, groupings.form());
  RenumberLists(settings, conversion, groupings.form());
  // Wide regionals kept the direct form throughout.
  if (!groupings.wide_lists && !groupings.wide_regionals)
    ToDirectForm(settings);
  if (conversion.match_key == 0) SetTransponderKeysToOne(settings);
  ClearUnusedFields(settings);
  CopySettingsToHost(host, settings);
}

void Plugin::Convert(uint8_t* host_context, int32_t tolerance,
                     void* message_form) {
  if (host_context == nullptr) return;
  const HostContextView<> host(host_context);
  if (const uint32_t window = host.HostInformation().Get(hi::kHostWindow);
      window != 0) {
    conversion_log_window_ = window;
  }
  const auto send_marker = [this](const char* marker) {
    platform_.SendWindowMessage(conversion_log_window_, kProgressMessage, 0,
                                marker);
  };
  send_marker(kMarkerStart);
  try {
    const auto information = host.HostInformation();
    if (remembered_host_build_.value_or(0) == 0 &&
        information.Get(hi::kLanguageValid) == hi::kLanguageValidMarker) {
      RememberHostBuild(information.Get(hi::kHostBuild));
    }
    uint8_t* const settings_bytes =
        SettingsRecordOf(platform_, host, HostLanguageIndex(host));
    if (settings_bytes != nullptr) {
      if (StringFieldText(editor_information_copy_.data(),
                          editor_information::kPluginName.kOffset)
              .empty()) {
        // No start-up yet: the conversion needs its values and hooks.
        std::vector<uint8_t> information_record(TEditorInformation::kSize);
        EditorInformation(information_record.data());
        ClearEditorInformation(information_record.data());
      }
      auto* const* form_variable =
          static_cast<TovaluMessageForm* const*>(message_form);
      TovaluMessageForm* form =
          form_variable != nullptr ? *form_variable : nullptr;
      ConversionHost io{
          platform_, working_folders_, send_marker,
          [this](HostContextView<> h) {
            const auto load = hooks_.LoadSatHook;  // the load re-installs it
            if (load) load(h.data(), -1);
          },
          [form](const std::string& text) { ShowInMessageForm(form, text); }};
      ConvertSettings(host, SettingsRecordView<>(settings_bytes),
                      remembered_host_build_.value_or(0), tolerance,
                      ReadConversionSettings(editor_information_copy_.data()),
                      io);
    }
  } catch (...) {
    // What the steps wrote stays; the host still learns that the end came.
  }
  send_marker(kMarkerEnd);
}

}  // namespace tovalu
