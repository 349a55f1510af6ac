#include "host/json_records.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <span>
#include <string_view>

#include "document/text_conversion.h"
#include "host/json_record_fields.h"
#include "records/fixed_text.h"
#include "records/list_positions.h"

namespace tovalu::host {
namespace {

using Json = nlohmann::json;

constexpr std::string_view kName = "name";
constexpr std::string_view kTvName = "tv_name";
constexpr std::string_view kRadioName = "radio_name";
constexpr std::string_view kLists = "lists";
constexpr char kListSeparator = '\xFF';

// Numbered texts of the records, for the JSON.
std::string TextOf(std::span<const uint8_t> field) {
  return Utf8FromText(ReadFixedText(field));
}

void PutFields(const uint8_t* record, std::span<const FieldForm> fields,
               OrderedJson& entry) {
  for (const FieldForm& f : fields) {
    if (const int64_t value = ReadValue(record, f); value != 0)
      entry[std::string(f.key)] = value;
  }
}

// --- reading the JSON form

// Where in the JSON an entry lies, for the messages.
class EntryPath {
 public:
  EntryPath(std::string_view table, std::size_t index)
      : prefix_(std::string(table) + "[" + std::to_string(index) + "]") {}
  [[noreturn]] void Fail(std::string_view field, const std::string& why) const {
    throw JsonFormError(prefix_ + "." + std::string(field) + ": " + why);
  }
  [[noreturn]] void Fail(const std::string& why) const {
    throw JsonFormError(prefix_ + ": " + why);
  }

 private:
  std::string prefix_;
};

int64_t IntegerOf(const Json& value, const FieldForm& f, const EntryPath& at) {
  if (!value.is_number_integer()) at.Fail(f.key, "is no integer");
  int64_t number = 0;
  if (value.is_number_unsigned()) {
    const auto u = value.get<uint64_t>();
    if (u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
      at.Fail(f.key, "is too large");
    number = static_cast<int64_t>(u);
  } else {
    number = value.get<int64_t>();
  }
  const auto [low, high] = RangeOf(f);
  if (number < low || number > high) {
    at.Fail(f.key, std::to_string(number) + " is not " + std::to_string(low) +
                       " to " + std::to_string(high));
  }
  return number;
}

std::string StringOf(const Json& value, std::string_view key,
                     const EntryPath& at) {
  if (!value.is_string()) at.Fail(key, "is no text");
  return value.get<std::string>();
}

const FieldForm* FindField(std::span<const FieldForm> fields,
                           std::string_view key) {
  for (const FieldForm& f : fields) {
    if (f.key == key) return &f;
  }
  return nullptr;
}

// Calls `special(key, value)` for keys outside `fields`; it returns false for
// a key it does not know either.
template <typename Special>
void TakeFields(const Json& entry, std::span<const FieldForm> fields,
                uint8_t* record, const EntryPath& at, Special special) {
  if (!entry.is_object()) at.Fail("is no object");
  for (const auto& [key, value] : entry.items()) {
    if (const FieldForm* f = FindField(fields, key)) {
      WriteValue(record, *f, IntegerOf(value, *f, at));
    } else if (!special(key, value)) {
      at.Fail(key, "is no field of this table");
    }
  }
}

template <typename TableView>
const Json* TableArray(const Json& json, std::string_view key, TableView table,
                       std::size_t limit) {
  const auto found = json.find(std::string(key));
  table.SetCount(0);
  if (found == json.end()) return nullptr;
  if (!found->is_array())
    throw JsonFormError(std::string(key) + ": is no array");
  if (found->size() > limit) {
    throw JsonFormError(std::string(key) + ": " +
                        std::to_string(found->size()) + " entries, at most " +
                        std::to_string(limit));
  }
  table.SetCount(static_cast<uint16_t>(found->size()));
  return &*found;
}

void StoreName(const Json& value, std::span<uint8_t> field,
               const EntryPath& at) {
  StoreFixedText(TextFromUtf8(StringOf(value, kName, at)), field);
}

void TakeChannelLists(const Json& lists, Channel c, const EntryPath& at) {
  if (!lists.is_object()) at.Fail(kLists, "is no object of list numbers");
  for (const auto& [key, value] : lists.items()) {
    int list = 0;
    try {
      std::size_t used = 0;
      list = std::stoi(key, &used);
      if (used != key.size()) list = 0;
    } catch (const std::exception&) {
      list = 0;
    }
    if (list < 1 || list > kHighestFavouriteList)
      at.Fail(kLists, "\"" + key + "\" is no list number 1 to 100");
    const FieldForm position{kLists, 0, 2, false};
    SetDirectListPosition(
        c, static_cast<uint16_t>(list),
        static_cast<uint16_t>(IntegerOf(value, position, at)));
  }
}

constexpr std::string_view kTables[] = {"satellites", "transponders",
                                        "channels",   "favourite_lists",
                                        "providers",  "regionals"};

}  // namespace

OrderedJson RecordsToJson(ConstSettingsRecordView settings) {
  OrderedJson json = OrderedJson::object();

  auto& satellites = json["satellites"] = OrderedJson::array();
  const auto satellite_table = settings.Satellites();
  for (std::size_t n = 1; n <= satellite_table.ClampedCount(); ++n) {
    if (n == host_information::kSatelliteSlot) break;
    OrderedJson entry = {
        {kName, TextOf(satellite_table[n].Bytes(satellite::kName))}};
    PutFields(satellite_table[n].data(), kSatelliteFields, entry);
    satellites.push_back(std::move(entry));
  }

  auto& transponders = json["transponders"] = OrderedJson::array();
  const auto transponder_table = settings.Transponders();
  for (std::size_t n = 1; n <= transponder_table.ClampedCount(); ++n) {
    OrderedJson entry = OrderedJson::object();
    PutFields(transponder_table[n].data(), kTransponderFields, entry);
    transponders.push_back(std::move(entry));
  }

  auto& channels = json["channels"] = OrderedJson::array();
  const auto channel_table = settings.Channels();
  for (std::size_t n = 1; n <= channel_table.ClampedCount(); ++n) {
    const ConstChannel c = channel_table[n];
    OrderedJson entry = {{kName, TextOf(c.Bytes(channel::kName))}};
    PutFields(c.data(), kChannelFields, entry);
    OrderedJson lists = OrderedJson::object();
    for (uint16_t list = 1; list <= kHighestFavouriteList; ++list) {
      if (const uint16_t position =
              ListPositionOf(c, list, ListPositionForm::kDirect))
        lists[std::to_string(list)] = position;
    }
    if (!lists.empty()) entry[std::string(kLists)] = std::move(lists);
    channels.push_back(std::move(entry));
  }

  auto& lists = json["favourite_lists"] = OrderedJson::array();
  const auto list_table = settings.FavouriteLists();
  for (std::size_t n = 1; n <= list_table.ClampedCount(); ++n) {
    const ConstFavouriteList list = list_table[n];
    const std::string whole = ReadFixedText(list.Bytes(favourite_list::kName));
    OrderedJson entry = OrderedJson::object();
    if (whole.find(kListSeparator) == std::string::npos) {
      entry[std::string(kName)] = Utf8FromText(whole);
    } else {
      entry[std::string(kTvName)] = Utf8FromText(ListTvName(list));
      entry[std::string(kRadioName)] = Utf8FromText(ListRadioName(list));
    }
    PutFields(list.data(), kFavouriteListFields, entry);
    lists.push_back(std::move(entry));
  }

  auto& providers = json["providers"] = OrderedJson::array();
  const auto provider_table = settings.Providers();
  for (std::size_t n = 1; n <= provider_table.ClampedCount(); ++n) {
    providers.push_back(
        {{kName, TextOf(provider_table[n].Bytes(provider::kName))}});
  }

  auto& regionals = json["regionals"] = OrderedJson::array();
  const auto regional_table = settings.Regionals();
  for (std::size_t n = 1; n <= regional_table.ClampedCount(); ++n) {
    regionals.push_back(
        {{kName, TextOf(regional_table[n].Bytes(regional::kName))}});
  }
  return json;
}

void RecordsFromJson(const Json& json, SettingsRecordView<> settings) {
  if (!json.is_object()) throw JsonFormError("the JSON form is no object");
  for (const auto& [key, value] : json.items()) {
    if (std::find(std::begin(kTables), std::end(kTables), key) ==
        std::end(kTables))
      throw JsonFormError(key + ": is no table of the records");
  }

  const auto satellites = settings.Satellites();
  if (const Json* array = TableArray(json, "satellites", satellites,
                                     host_information::kSatelliteSlot - 1)) {
    for (std::size_t i = 0; i < array->size(); ++i) {
      const EntryPath at("satellites", i);
      const Satellite s = satellites[i + 1];
      s.Clear();
      TakeFields((*array)[i], kSatelliteFields, s.data(), at,
                 [&](const std::string& key, const Json& value) {
                   if (key != kName) return false;
                   StoreName(value, s.Bytes(satellite::kName), at);
                   return true;
                 });
    }
  }

  const auto transponders = settings.Transponders();
  if (const Json* array = TableArray(json, "transponders", transponders,
                                     transponders.Capacity())) {
    for (std::size_t i = 0; i < array->size(); ++i) {
      const Transponder t = transponders[i + 1];
      t.Clear();
      TakeFields((*array)[i], kTransponderFields, t.data(),
                 EntryPath("transponders", i),
                 [](const std::string&, const Json&) { return false; });
    }
  }

  const auto channels = settings.Channels();
  if (const Json* array =
          TableArray(json, "channels", channels, channels.Capacity())) {
    for (std::size_t i = 0; i < array->size(); ++i) {
      const EntryPath at("channels", i);
      const Channel c = channels[i + 1];
      c.Clear();
      TakeFields((*array)[i], kChannelFields, c.data(), at,
                 [&](const std::string& key, const Json& value) {
                   if (key == kName) {
                     StoreName(value, c.Bytes(channel::kName), at);
                   } else if (key == kLists) {
                     TakeChannelLists(value, c, at);
                   } else {
                     return false;
                   }
                   return true;
                 });
    }
  }

  const auto lists = settings.FavouriteLists();
  if (const Json* array =
          TableArray(json, "favourite_lists", lists, lists.Capacity())) {
    for (std::size_t i = 0; i < array->size(); ++i) {
      const EntryPath at("favourite_lists", i);
      const FavouriteList list = lists[i + 1];
      list.Clear();
      std::string name, tv, radio;
      bool halves = false;
      TakeFields((*array)[i], kFavouriteListFields, list.data(), at,
                 [&](const std::string& key, const Json& value) {
                   if (key == kName) {
                     name = TextFromUtf8(StringOf(value, key, at));
                   } else if (key == kTvName) {
                     tv = TextFromUtf8(StringOf(value, key, at));
                     halves = true;
                   } else if (key == kRadioName) {
                     radio = TextFromUtf8(StringOf(value, key, at));
                     halves = true;
                   } else {
                     return false;
                   }
                   return true;
                 });
      if (halves && !name.empty())
        at.Fail(kName, "goes with neither tv_name nor radio_name");
      StoreFixedText(halves ? tv + kListSeparator + radio : name,
                     list.Bytes(favourite_list::kName));
    }
  }

  const auto named_tables = [&](std::string_view key, auto table, auto field) {
    if (const Json* array = TableArray(json, key, table, table.Capacity())) {
      for (std::size_t i = 0; i < array->size(); ++i) {
        const EntryPath at(key, i);
        const auto entry = table[static_cast<int64_t>(i + 1)];
        entry.Clear();
        TakeFields((*array)[i], {}, entry.data(), at,
                   [&](const std::string& k, const Json& value) {
                     if (k != kName) return false;
                     StoreName(value, entry.Bytes(field), at);
                     return true;
                   });
      }
    }
  };
  named_tables("providers", settings.Providers(), provider::kName);
  named_tables("regionals", settings.Regionals(), regional::kName);
}

}  // namespace tovalu::host
