// ExportCheckSat, ExportLoadSat and ExportSaveSat, and the satellite load's
// walk over the stored set.
#include "document/satellite_store.h"

#include <algorithm>
#include <string_view>

#include "document/decimal.h"
#include "document/document_set.h"
#include "document/element_rules.h"
#include "document/element_scan.h"
#include "document/fixed_satellites.h"
#include "document/open_file.h"
#include "document/save_to_file.h"
#include "document/text_conversion.h"
#include "editorinfo/editor_information.h"
#include "hostrt/host_address.h"
#include "platform/platform.h"
#include "records/delivery_systems.h"
#include "records/fixed_text.h"
#include "plugin/plugin.h"
#include "records/record_copy.h"
#include "plugin/settings_record_of.h"

namespace tovalu {
namespace {

constexpr int kFirstBuildWithFilledFlags = 132;
// A settings record whose ChannelCount is this was not filled by the
// plug-in; the host's own tables are taken first.
constexpr uint16_t kUnfilledChannelCount = 4711;
// The load clears the names of these lists before it reads the stored set.
constexpr uint16_t kListsNamedAfresh = 16;
constexpr int32_t kHighestListId = 99;  // list L = id + 1, 1 to 100
constexpr uint8_t kTerrestrialKind = 1;
constexpr uint8_t kCableKind = 2;
constexpr char kListSeparator = '\xFF';  // between a list's TV and radio name

class SatelliteDocumentWalk {
 public:
  SatelliteDocumentWalk(SettingsRecordView<> settings,
                        SatelliteEntries& entries)
      : settings_(settings), entries_(entries) {}

  SatelliteDocument Run(std::span<const std::string> lines) {
    const auto lists = settings_.FavouriteLists();
    lists.SetCount(0);
    for (uint16_t list = 1; list <= kListsNamedAfresh; ++list) {
      StoreFixedText({}, lists[list].Bytes(favourite_list::kName));
    }
    for (const std::string& line : lines) Apply(line, MatchRules(line));
    return std::move(result_);
  }

 private:
  void Apply(std::string_view line, RuleSet rules) {
    if (rules & RuleBit(ElementRule::kRadioFile)) {
      tv_names_ = false;
      radio_names_ = true;
    }
    if (rules & RuleBit(ElementRule::kIpFile)) tv_names_ = radio_names_ = false;
    if (rules & RuleBit(ElementRule::kXmlDeclaration)) {
      result_.xml_declaration = std::string(line);
    }
    if (rules & RuleBit(ElementRule::kConfig)) {
      const std::string type = TextFromUtf8(AttributeValue(line, "type"));
      if (type == "terrestrial") {
        GiveLastChannel(entries_.terrestrial, "DVB-T", kTerrestrialKind);
      } else if (type == "cable") {
        GiveLastChannel(entries_.cable, "DVB-C", kCableKind);
      }
    }
    if (rules & RuleBit(ElementRule::kListId)) ApplyList(line);
  }

  // Gives the last channel the satellite entry `entry`, made first when it
  // is 0 and the table has room for it.
  void GiveLastChannel(uint16_t& entry, std::string_view name, uint8_t kind) {
    const auto satellites = settings_.Satellites();
    if (entry == 0) {
      const uint16_t count = satellites.Count();
      if (count >= kLastDocumentSatellite) return;
      entry = static_cast<uint16_t>(count + 1);
      satellites.SetCount(entry);
      const Satellite satellite = satellites[entry];
      satellite.Clear();
      StoreFixedText(name, satellite.Bytes(satellite::kName));
      satellite.Set(satellite::kSatelliteKind, kind);
    }
    const auto channels = settings_.Channels();
    if (const std::size_t last = channels.ClampedCount(); last != 0) {
      channels[static_cast<int64_t>(last)].Set(channel::kSatelliteIndex, entry);
    }
  }

  void ApplyList(std::string_view line) {
    std::string id = AttributeValue(line, "id");
    const int32_t number = DecimalOrThrow(id, "list id");
    if (number < 0 || number > kHighestListId) return;  // no such list
    result_.list_ids.push_back(std::move(id));
    const auto lists = settings_.FavouriteLists();
    const auto list_number = static_cast<uint16_t>(number + 1);
    lists.SetCount(std::max(lists.Count(), list_number));
    const FavouriteList list = lists[list_number];
    const std::string name = AttributeValue(line, "name");
    if (tv_names_) {
      StoreFixedText(name + kListSeparator + ListRadioName(list),
                     list.Bytes(favourite_list::kName));
    }
    if (radio_names_) {
      StoreFixedText(ListTvName(list) + kListSeparator + name,
                     list.Bytes(favourite_list::kName));
    }
    list.Set(favourite_list::kLocked,
             AttributeValue(line, "lock") == "true" ? 1 : 0);
  }

  SettingsRecordView<> settings_;
  SatelliteEntries& entries_;
  SatelliteDocument result_;
  bool tv_names_ = true;
  bool radio_names_ = false;
};

}  // namespace

std::string StoredSetPath(const WorkingFolders& folders) {
  return folders.AppDataFolder + std::string(kPluginName) + ".sat";
}

SatelliteDocument LoadSatelliteDocument(std::span<const std::string> lines,
                                        SettingsRecordView<> settings,
                                        SatelliteEntries& entries) {
  return SatelliteDocumentWalk(settings, entries).Run(lines);
}

bool Plugin::CheckSat() {
  if (!module_objects_) return false;  // no line list before BaseVersion
  const std::string path = StoredSetPath(working_folders_);
  return platform_.PathExists(path) && LoadDocumentSet(path);
}

void Plugin::SaveSat(uint8_t* host_context, int32_t work_copy) {
  SaveToFile(kSatelliteStoreTarget, host_context, work_copy);
}

int32_t Plugin::LoadSat(uint8_t* host_context, int32_t mode) {
  if (host_context == nullptr || !module_objects_) return 0;
  const std::string path = StoredSetPath(working_folders_);
  if (!platform_.PathExists(path) || !LoadDocumentSet(path)) return 0;

  const HostContextView<> host(host_context);
  const int build =
      std::max<int>(remembered_host_build_.value_or(0),
                    host.HostInformation().Get(host_information::kHostBuild));
  RememberHostBuild(build);
  uint8_t* const settings_bytes =
      SettingsRecordOf(platform_, host, HostLanguageIndex(host));
  if (settings_bytes == nullptr) return 0;
  const SettingsRecordView<> settings(settings_bytes);

  if (build >= kFirstBuildWithFilledFlags &&
      host.HostInformation().Get(host_information::kPluginFilled) != 0 &&
      settings.Channels().Count() == kUnfilledChannelCount &&
      host.Channels().Count() != kUnfilledChannelCount) {
    CopyHostToSettings(host, settings);
  }

  // The start-up again, on a record of the plug-in's own: it reloads the
  // stored set and refreshes the editor information copy.
  std::vector<uint8_t> information(TEditorInformation::kSize);
  EIFromSettings(0, information.data());
  ClearEditorInformation(information.data());

  if (mode == -1) {
    SatelliteDocument document = LoadSatelliteDocument(
        module_objects_->lines, settings, satellite_entries_);
    reader_lists_.list_ids = std::move(document.list_ids);
    if (document.xml_declaration) {
      receiver_buffer_->SetXmlDeclaration(std::move(*document.xml_declaration));
    }
    WriteDeliverySystemRecords(settings);
  }
  const std::vector<std::string_view> lines(module_objects_->lines.begin(),
                                            module_objects_->lines.end());
  SaveText(platform_, WorkCopyPath(working_folders_.TempFolder, mode),
           JoinLines(lines));

  const int32_t satellite_count = settings.Satellites().Count();
  CopySettingsToHost(host, settings);
  if (build >= kFirstBuildWithFilledFlags) {
    settings.Set(settings_record::kTablesFilled, 1);
  }
  return satellite_count;
}

}  // namespace tovalu
