// The stored satellite set's path and the satellite load's walk over its
// lines.
#include "document/satellite_store.h"

#include <algorithm>
#include <string_view>

#include "document/decimal.h"
#include "document/element_rules.h"
#include "document/element_scan.h"
#include "document/fixed_satellites.h"
#include "document/text_conversion.h"
#include "records/fixed_text.h"

namespace tovalu {
namespace {

// The load clears the names of these lists before it reads the stored set.
constexpr uint16_t kListsNamedAfresh = 16;
// ApplyList skips ids outside 0 to 99 without recording them, so id 100 is ignored.
constexpr int32_t kHighestListId = 99;  // list L = id + 1, 1 to 100
constexpr uint8_t kTerrestrialKind = 1;
constexpr uint8_t kCableKind = 2;
constexpr char kListSeparator = '\xFF';  // between a list's TV and radio name

// Walks the stored set's lines once. As it goes, it rewrites the favourite lists' count, names and
// locks and adds satellite entries for terrestrial and cable configs. It collects the XML
// declaration and the accepted list ids in result_. tv_names_ and radio_names_ choose which half
// of a list's name the list lines write.
class SatelliteDocumentWalk {
 public:
  SatelliteDocumentWalk(SettingsRecordView<> settings,
                        SatelliteEntries& entries)
      : settings_(settings), entries_(entries) {}

  SatelliteDocument Run(std::span<const std::string> lines) {
    const auto lists = settings_.FavouriteLists();
    // The count restarts at 0 so that ApplyList can raise it to the highest list the set names.
    lists.SetCount(0);
    for (uint16_t list = 1; list <= kListsNamedAfresh; ++list) {
      StoreFixedText({}, lists[list].Bytes(favourite_list::kName));
    }
    // A line matching several rules has each of them applied, in the order Apply checks them.
    for (const std::string& line : lines) Apply(line, MatchRules(line));
    return std::move(result_);
  }

 private:
  void Apply(std::string_view line, RuleSet rules) {
    // After a radio file marker, list names fill the radio half. After an IP file marker neither
    // half changes, but locks and the list count still do.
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
    // The entry is made once and kept in entries_, so a later load reuses it. When the table
    // already holds kLastDocumentSatellite entries, the function returns and the channel is left
    // untouched.
    if (entry == 0) {
      const uint16_t count = satellites.Count();
      if (count >= kLastDocumentSatellite) return;
      // With 5 satellites already present, the new entry is number 6.
      entry = static_cast<uint16_t>(count + 1);
      satellites.SetCount(entry);
      const Satellite satellite = satellites[entry];
      satellite.Clear();
      StoreFixedText(name, satellite.Bytes(satellite::kName));
      satellite.Set(satellite::kSatelliteKind, kind);
    }
    const auto channels = settings_.Channels();
    // With no channels there is no last channel to set.
    if (const std::size_t last = channels.ClampedCount(); last != 0) {
      channels[static_cast<int64_t>(last)].Set(channel::kSatelliteIndex, entry);
    }
  }

  void ApplyList(std::string_view line) {
    std::string id = AttributeValue(line, "id");
    const int32_t number = DecimalOrThrow(id, "list id");
    // Out-of-range ids are dropped before they reach list_ids, the count or any name.
    if (number < 0 || number > kHighestListId) return;  // no such list
    result_.list_ids.push_back(std::move(id));
    const auto lists = settings_.FavouriteLists();
    const auto list_number = static_cast<uint16_t>(number + 1);
    // The count only grows: ids 4 and then 2 leave it at 5.
    lists.SetCount(std::max(lists.Count(), list_number));
    const FavouriteList list = lists[list_number];
    const std::string name = AttributeValue(line, "name");
    if (tv_names_) {
      // Replaces the TV half and keeps the radio half already stored.
      StoreFixedText(name + kListSeparator + ListRadioName(list),
                     list.Bytes(favourite_list::kName));
    }
    if (radio_names_) {
      StoreFixedText(ListTvName(list) + kListSeparator + name,
                     list.Bytes(favourite_list::kName));
    }
    // Only the exact text "true" locks the list; any other value or a missing attribute unlocks
    // it.
    list.Set(favourite_list::kLocked,
             AttributeValue(line, "lock") == "true" ? 1 : 0);
  }

  SettingsRecordView<> settings_;
  SatelliteEntries& entries_;
  SatelliteDocument result_;
  // List names go to the TV half until a radio file marker is seen.
  bool tv_names_ = true;
  bool radio_names_ = false;
};

}  // namespace

std::string StoredSetPath(std::string_view app_data_folder) {
  // The folder is joined to the file name without adding a separator.
  return std::string(app_data_folder) + "TovaluSTC.sat";
}

SatelliteDocument LoadSatelliteDocument(std::span<const std::string> lines,
                                        SettingsRecordView<> settings,
                                        SatelliteEntries& entries) {
  // A fresh walk is made for each load; only entries outlives it, which carries the satellite
  // entries from one load to the next.
  return SatelliteDocumentWalk(settings, entries).Run(lines);
}

}  // namespace tovalu
