/*
 * Converts the settings record's tables to a JSON form and back. RecordsToJson walks each table up
 * to its clamped count, writing names as UTF-8, only the nonzero integer fields, and the URLs,
 * list positions, regional texts, genres and document facts kept in DocumentTexts. RecordsFromJson
 * first refuses any unknown top-level key, then clears each table in kTableForms and refills it
 * entry by entry: integer keys through the FieldForm arrays, other keys through the table's take
 * function, and last its finish function. Every malformed value throws JsonFormError naming its
 * place, as in "channels[2].name: is no text".
 */
#include "host/json_records.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>

#include "document/document_walk.h"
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
constexpr std::string_view kUrl = "url";
constexpr std::string_view kText = "text";
constexpr std::string_view kGenres = "genres";
constexpr std::string_view kDocuments = "documents";
constexpr std::string_view kXmlDeclaration = "xml_declaration";
constexpr std::string_view kItemStyle = "item_style";
constexpr std::string_view kTypedStyle = "typed";
constexpr std::string_view kPlainStyle = "plain";
constexpr std::string_view kListOrder = "list_order";
constexpr std::string_view kXmlMark = "<?xml";
// The DeliverySystem value of an internet link: only for such a channel does RecordsToJson take
// its ServiceId as the number of its line in the URL list.
constexpr uint8_t kInternetLink = 12;
// Separates the TV and radio halves of a favourite list's stored name.
constexpr char kListSeparator = '\xFF';

// Numbered texts of the records, for the JSON.
std::string TextOf(std::span<const uint8_t> field) {
  // ReadFixedText takes the field's text and Utf8FromText turns it into UTF-8.
  return Utf8FromText(ReadFixedText(field));
}

// Satellite and favourite-list names keep the document's own UTF-8 in the
// records, so they go to the JSON as they are; a name cut inside a letter
// goes as single-byte text, as the other names do.
std::string DocumentTextOf(std::string_view stored) {
  return IsWellFormedUtf8(stored) ? std::string(stored)
                                  : Utf8FromText(std::string(stored));
}

// Only nonzero values get a key, so a zero field is left out; TakeTable zeroes each record before
// reading, so an absent key reads back as zero.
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
  // The index is the zero-based position in the JSON array, giving prefixes such as "channels[0]";
  // Fail then appends ".field: why" or ": why".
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

// Traced: a float 1e19 fails as too large, 3.5 fails as no integer, and an unsigned 2^63 fails as
// too large. What remains is checked against RangeOf, so 300 for a 1-byte unsigned field fails
// with "300 is not 0 to 255".
int64_t IntegerOf(const Json& value, const FieldForm& f, const EntryPath& at) {
  // A whole number beyond 64 bits reads as a floating one.
  if (value.is_number_float() && std::fabs(value.get<double>()) >= 0x1p63 &&
      value.get<double>() == std::trunc(value.get<double>()))
    at.Fail(f.key, "is too large");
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

// Returns the first field whose key matches; null tells TakeTable to offer the key to the table's
// take function instead.
const FieldForm* FindField(std::span<const FieldForm> fields,
                           std::string_view key) {
  for (const FieldForm& f : fields) {
    if (f.key == key) return &f;
  }
  return nullptr;
}

// A name the record cannot hold whole is refused when `must_fit`: a channel's
// or provider's name has no other place to live.
void StoreName(const Json& value, std::span<uint8_t> field, const EntryPath& at,
               bool must_fit) {
  // TextFromUtf8 converts the UTF-8 name and returns true in the case the message calls a
  // character the records cannot hold; without must_fit such a name is stored as converted.
  std::string text;
  const bool stood_in = TextFromUtf8(StringOf(value, kName, at), text);
  if (must_fit && stood_in)
    at.Fail(kName, "has a character the records cannot hold");
  // The length is checked on the converted text, the bytes the record actually stores.
  if (must_fit && text.size() > field.size()) {
    at.Fail(kName, "is " + std::to_string(text.size()) +
                       " characters long, the record holds " +
                       std::to_string(field.size()));
  }
  StoreFixedText(text, field);
}

// Each key must be a whole decimal list number: "7" passes, "7a" fails because stoi stops short of
// the end, and "0" or anything above kHighestFavouriteList fails.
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
    // A 2-byte unsigned form made only for this check, so a position must be 0 to 65535 and
    // messages name the key lists.
    const FieldForm position{kLists, 0, 2, false};
    SetDirectListPosition(
        c, static_cast<uint16_t>(list),
        static_cast<uint16_t>(IntegerOf(value, position, at)));
  }
}

// A table's entries as the reader fills them: entry n's bytes, the count and
// the most entries the JSON may give.
struct EntryTable {
  uint8_t* first_slot;  // the bytes of entry 1
  std::size_t record_size;
  std::size_t limit;
  // Writes the table's count through the view that EntriesOf captured.
  std::function<void(uint16_t)> set_count;

  // Entries are numbered from 1: entry 1 is first_slot, and entry 3 starts two record sizes after
  // it.
  uint8_t* Entry(std::size_t n) const {
    return first_slot + (n - 1) * record_size;
  }
};

template <typename TableView>
EntryTable EntriesOf(TableView table, std::size_t limit) {
  // Takes entry 1's bytes as the base, so the table's entries are reached one after another at
  // TableView::Entry::kSize apart.
  return {table[1].data(), TableView::Entry::kSize, limit,
          [table](uint16_t count) { table.SetCount(count); }};
}

// What an entry's keys outside its integer fields leave for the end of the
// entry.
struct EntryTexts {
  std::string name, tv_name, radio_name;
  // Set when tv_name or radio_name is given, so StoreListName joins the halves.
  bool halves = false;
  std::optional<std::string> url;
  std::optional<std::string> text;  // a regional's text beyond its name
};

// One table of the JSON form: its key, its integer fields, its entries, the
// other keys it takes (false for a key it does not know) and what is done
// with them once the entry is read.
struct TableForm {
  std::string_view key;
  std::span<const FieldForm> fields;
  // Gives the table's entry storage, record size and limit within the settings record.
  EntryTable (*entries)(SettingsRecordView<> settings);
  // Returns false for a key the table does not know, which TakeTable turns into an error.
  bool (*take)(std::string_view key, const Json& value, uint8_t* record,
               const EntryPath& at, EntryTexts& texts);
  // Runs after all of the entry's keys, so it sees the whole entry whatever order its keys came
  // in.
  void (*finish)(uint8_t* record, const EntryTexts& texts, const EntryPath& at,
                 DocumentTexts* documents);
};

bool TakeNothing(std::string_view, const Json&, uint8_t*, const EntryPath&,
                 EntryTexts&) {
  return false;
}
void FinishNothing(uint8_t*, const EntryTexts&, const EntryPath&,
                   DocumentTexts*) {}

// A name under "name", stored into the entry's name field.
template <auto kNameField, bool kMustFit = true>
bool TakeName(std::string_view key, const Json& value, uint8_t* record,
              const EntryPath& at, EntryTexts&) {
  // kMustFit false lets a name be stored even when it does not fit whole; channels and providers
  // keep the default.
  if (key != kName) return false;
  StoreName(value, std::span(record + kNameField.kOffset, kNameField.kSize), at,
            kMustFit);
  return true;
}

// A satellite's name, kept as the document's UTF-8.
bool TakeSatelliteName(std::string_view key, const Json& value, uint8_t* record,
                       const EntryPath& at, EntryTexts&) {
  // The UTF-8 is stored without conversion or length check; RecordsToJson reads it back through
  // DocumentTextOf.
  if (key != kName) return false;
  StoreFixedText(
      StringOf(value, key, at),
      std::span(record + satellite::kName.kOffset, satellite::kName.kSize));
  return true;
}

bool TakeChannelKey(std::string_view key, const Json& value, uint8_t* record,
                    const EntryPath& at, EntryTexts& texts) {
  if (key == kLists) {
    TakeChannelLists(value, Channel(record), at);
    return true;
  }
  // The URL waits in texts for StoreUrl, which runs after the whole entry, so a service_id given
  // after url is already in the record.
  if (key == kUrl) {
    texts.url = StringOf(value, key, at);
    return true;
  }
  return TakeName<channel::kName>(key, value, record, at, texts);
}

// A regional's name goes into its record and, as its text unless "text"
// gives a longer one, into the documents' regional texts.
bool TakeRegionalKey(std::string_view key, const Json& value, uint8_t* record,
                     const EntryPath& at, EntryTexts& texts) {
  if (key == kText) {
    texts.text = StringOf(value, key, at);
    return true;
  }
  if (key != kName) return false;
  // The documents keep the whole text: the record may hold it cut.
  texts.name = StringOf(value, key, at);
  return TakeName<regional::kName, false>(key, value, record, at, texts);
}

bool TakeListNames(std::string_view key, const Json& value, uint8_t*,
                   const EntryPath& at, EntryTexts& texts) {
  // List names keep the document's UTF-8 in the record.
  if (key == kName) {
    // Held until StoreListName, since the name and its halves may come in any order.
    texts.name = StringOf(value, key, at);
  } else if (key == kTvName) {
    texts.tv_name = StringOf(value, key, at);
    texts.halves = true;
  } else if (key == kRadioName) {
    texts.radio_name = StringOf(value, key, at);
    texts.halves = true;
  } else {
    return false;
  }
  return true;
}

// The link's URL at its ServiceId in the URL list.
void StoreUrl(uint8_t* record, const EntryTexts& texts, const EntryPath&,
              DocumentTexts* documents) {
  // Nothing is stored without a url or without DocumentTexts to hold it.
  if (!texts.url || documents == nullptr) return;
  std::vector<std::string>* const urls = &documents->urls;
  const Channel c(record);
  std::size_t number = c.Get(channel::kServiceId);
  // A link without a ServiceId gets the next line: with 2 URLs held it becomes 3, and its
  // ServiceId is set to 3.
  if (number == 0) {
    number = urls->size() + 1;
    c.Set(channel::kServiceId, static_cast<uint16_t>(number));
  }
  if (urls->size() < number) urls->resize(number);
  (*urls)[number - 1] = *texts.url;
}

void StoreRegionalText(uint8_t*, const EntryTexts& texts, const EntryPath&,
                       DocumentTexts* documents) {
  // One text per regional entry, in entry order, so entry n's text is regionals[n - 1], as
  // RecordsToJson reads it.
  if (documents != nullptr)
    documents->regionals.push_back(texts.text ? *texts.text : texts.name);
}

void StoreListName(uint8_t* record, const EntryTexts& texts,
                   const EntryPath& at, DocumentTexts*) {
  // A name given together with either half is refused.
  if (texts.halves && !texts.name.empty())
    at.Fail(kName, "goes with neither tv_name nor radio_name");
  // Halves are stored as tv_name, the separator, then radio_name; tv_name "TV" given alone stores
  // "TV" followed by the separator and nothing more.
  StoreFixedText(texts.halves
                     ? texts.tv_name + kListSeparator + texts.radio_name
                     : texts.name,
                 FavouriteList(record).Bytes(favourite_list::kName));
}

// Tables are filled in this order, each from its own JSON array; providers and regionals have no
// integer fields.
const TableForm kTableForms[] = {
    {"satellites", kSatelliteFields,
     [](SettingsRecordView<> s) {
       // Satellites stop below the host information area.
       return EntriesOf(s.Satellites(), host_information::kSatelliteSlot - 1);
     },
     TakeSatelliteName, FinishNothing},
    {"transponders", kTransponderFields,
     [](SettingsRecordView<> s) {
       return EntriesOf(s.Transponders(), s.Transponders().Capacity());
     },
     TakeNothing, FinishNothing},
    {"channels", kChannelFields,
     [](SettingsRecordView<> s) {
       return EntriesOf(s.Channels(), s.Channels().Capacity());
     },
     TakeChannelKey, StoreUrl},
    {"favourite_lists", kFavouriteListFields,
     [](SettingsRecordView<> s) {
       return EntriesOf(s.FavouriteLists(), s.FavouriteLists().Capacity());
     },
     TakeListNames, StoreListName},
    {"providers",
     {},
     [](SettingsRecordView<> s) {
       return EntriesOf(s.Providers(), s.Providers().Capacity());
     },
     TakeName<provider::kName>,
     FinishNothing},
    {"regionals",
     {},
     [](SettingsRecordView<> s) {
       return EntriesOf(s.Regionals(), s.Regionals().Capacity());
     },
     TakeRegionalKey,
     StoreRegionalText},
};

// Fills the entries of one table from its array; a missing array leaves the
// table empty.
void TakeTable(const Json& json, const TableForm& form,
               SettingsRecordView<> settings, DocumentTexts* documents) {
  // The count is cleared first, so a table missing from the JSON ends up empty.
  const EntryTable table = form.entries(settings);
  table.set_count(0);
  const auto found = json.find(std::string(form.key));
  if (found == json.end()) return;
  const std::string key(form.key);
  if (!found->is_array()) throw JsonFormError(key + ": is no array");
  // The array's size is checked against the limit before any entry of the table is written.
  if (found->size() > table.limit) {
    throw JsonFormError(key + ": " + std::to_string(found->size()) +
                        " entries, at most " + std::to_string(table.limit));
  }
  table.set_count(static_cast<uint16_t>(found->size()));
  for (std::size_t i = 0; i < found->size(); ++i) {
    const EntryPath at(form.key, i);
    uint8_t* const record = table.Entry(i + 1);
    // Zeroing the slot clears whatever it held before, so every key the entry omits reads as zero.
    std::memset(record, 0, table.record_size);
    const Json& entry = (*found)[i];
    if (!entry.is_object()) at.Fail("is no object");
    EntryTexts texts;
    for (const auto& [k, value] : entry.items()) {
      // Integer fields are matched first; any other key must be taken by the table's take
      // function, or the entry is refused.
      if (const FieldForm* f = FindField(form.fields, k)) {
        WriteValue(record, *f, IntegerOf(value, *f, at));
      } else if (!form.take(k, value, record, at, texts)) {
        at.Fail(k, "is no field of this table");
      }
    }
    form.finish(record, texts, at, documents);
  }
}

// The genre texts, entry n - 1 for GenreIndex n. A text given twice would
// give the later channels the first one's number: refused.
void TakeGenres(const Json& genres, DocumentTexts* documents) {
  if (!genres.is_array())
    throw JsonFormError(std::string(kGenres) + ": is no array of texts");
  // A set names at most one genre per channel.
  constexpr std::size_t kMostGenres = kMaxChannels;
  if (genres.size() > kMostGenres) {
    throw JsonFormError(std::string(kGenres) + ": " +
                        std::to_string(genres.size()) + " entries, at most " +
                        std::to_string(kMostGenres));
  }
  std::unordered_map<std::string, std::size_t> places;
  for (std::size_t i = 0; i < genres.size(); ++i) {
    const EntryPath at(kGenres, i);
    if (!genres[i].is_string()) at.Fail("is no text");
    std::string text = genres[i].get<std::string>();
    // Texts are compared after TextFromUtf8, so two UTF-8 texts that convert alike also count as
    // repeats; ["News","Sport","News"] fails at genres[2], naming genres[0].
    if (const auto [first, fresh] = places.emplace(TextFromUtf8(text), i);
        !fresh) {
      at.Fail("\"" + text + "\" is " + std::string(kGenres) + "[" +
              std::to_string(first->second) + "] again");
    }
    // The documents keep the JSON text as given, and only when DocumentTexts is supplied.
    if (documents != nullptr) documents->genres.push_back(std::move(text));
  }
}

// One XML declaration and nothing beside it (a byte-order mark may lead):
// the line opens each document as it is.
bool IsDeclarationLine(std::string_view line) {
  // A leading byte-order mark is skipped before the checks.
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (line.starts_with(kByteOrderMark))
    line.remove_prefix(kByteOrderMark.size());
  if (!line.starts_with(kXmlMark) || !line.ends_with("?>")) return false;
  constexpr std::string_view kOutside("<>\r\n\0", 5);
  // Dropping the first and last character leaves the inside, which must hold no <, >, CR, LF or
  // NUL: <?xml version="1.0"?> passes, while <?xml?><a?> fails at its inner > and <.
  return line.substr(1, line.size() - 2).find_first_of(kOutside) ==
         std::string_view::npos;
}

// The facts of the set's documents: the XML declaration, the item style and
// the order the lists are written in.
void TakeDocuments(const Json& facts, DocumentTexts* documents) {
  const std::string prefix = std::string(kDocuments) + ".";
  if (!facts.is_object())
    throw JsonFormError(std::string(kDocuments) + ": is no object");
  // Facts are gathered apart and copied only after every key has passed, so a failure leaves
  // documents untouched; a fact not given takes its value from a fresh DocumentTexts.
  DocumentTexts taken;
  for (const auto& [key, value] : facts.items()) {
    const std::string at = prefix + key + ": ";
    if (key == kXmlDeclaration) {
      if (!value.is_string()) throw JsonFormError(at + "is no text");
      taken.xml_declaration = value.get<std::string>();
      if (!IsDeclarationLine(taken.xml_declaration))
        throw JsonFormError(at + "is no XML declaration line");
    } else if (key == kItemStyle) {
      // A style that is not text becomes empty and so fails as neither style.
      const std::string style =
          value.is_string() ? value.get<std::string>() : "";
      if (style != kTypedStyle && style != kPlainStyle) {
        throw JsonFormError(at + "is neither \"" + std::string(kTypedStyle) +
                            "\" nor \"" + std::string(kPlainStyle) + "\"");
      }
      taken.typed_style = style == kTypedStyle;
    } else if (key == kListOrder) {
      if (!value.is_array())
        throw JsonFormError(at + "is no array of list numbers");
      for (const Json& list : value) {
        // Each entry must be an integer from 1 to kHighestFavouriteList before it is narrowed to
        // uint16_t.
        if (!list.is_number_integer() || list < 1 ||
            list > kHighestFavouriteList) {
          throw JsonFormError(at + list.dump() + " is no list number 1 to " +
                              std::to_string(kHighestFavouriteList));
        }
        taken.list_order.push_back(list.get<uint16_t>());
      }
    } else {
      throw JsonFormError(at + "is no fact of the documents");
    }
  }
  // With no DocumentTexts the facts are still checked, then dropped.
  if (documents == nullptr) return;
  documents->xml_declaration = std::move(taken.xml_declaration);
  documents->typed_style = taken.typed_style;
  documents->list_order = std::move(taken.list_order);
}

// The top-level keys besides the tables, each with its reader.
struct TextForm {
  std::string_view key;
  void (*take)(const Json& value, DocumentTexts* documents);
};
// Read after all the tables, and only when their key is present.
constexpr TextForm kTextForms[] = {{kGenres, TakeGenres},
                                   {kDocuments, TakeDocuments}};

}  // namespace

// Writes every table's array, even an empty one; genres and documents appear only when they hold
// something.
OrderedJson RecordsToJson(ConstSettingsRecordView settings,
                          const DocumentTexts& texts) {
  const std::vector<std::string>& urls = texts.urls;
  OrderedJson json = OrderedJson::object();

  auto& satellites = json["satellites"] = OrderedJson::array();
  const auto satellite_table = settings.Satellites();
  for (std::size_t n = 1; n <= satellite_table.ClampedCount(); ++n) {
    // Satellites end before the host information slot, matching the limit the reader applies.
    if (n == host_information::kSatelliteSlot) break;
    OrderedJson entry = {
        {kName, DocumentTextOf(ReadFixedText(
                    satellite_table[n].Bytes(satellite::kName)))}};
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
    // The URL is written only for an internet link whose ServiceId is 1 to the number of URL lines
    // held.
    if (const uint16_t url = c.Get(channel::kServiceId);
        c.Get(channel::kDeliverySystem) == kInternetLink && url >= 1 &&
        url <= urls.size()) {
      entry[std::string(kUrl)] = Utf8FromText(urls[url - 1]);
    }
    OrderedJson lists = OrderedJson::object();
    // Only nonzero direct positions are listed, each keyed by its list number in decimal, as
    // TakeChannelLists reads them.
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
    // A name with no separator goes under name; any other goes out as its TV and radio halves.
    if (whole.find(kListSeparator) == std::string::npos) {
      entry[std::string(kName)] = DocumentTextOf(whole);
    } else {
      entry[std::string(kTvName)] = DocumentTextOf(ListTvName(list));
      entry[std::string(kRadioName)] = DocumentTextOf(ListRadioName(list));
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
    const std::string name = TextOf(regional_table[n].Bytes(regional::kName));
    OrderedJson entry = {{kName, name}};
    // A regional's text is written only when it differs from the name; without it the reader takes
    // the name as the text.
    if (n <= texts.regionals.size()) {
      if (std::string text = Utf8FromText(texts.regionals[n - 1]); text != name)
        entry[std::string(kText)] = std::move(text);
    }
    regionals.push_back(std::move(entry));
  }

  if (!texts.genres.empty()) {
    auto& genres = json[std::string(kGenres)] = OrderedJson::array();
    for (const std::string& genre : texts.genres)
      genres.push_back(Utf8FromText(genre));
  }
  OrderedJson facts = OrderedJson::object();
  if (!texts.xml_declaration.empty())
    facts[std::string(kXmlDeclaration)] = texts.xml_declaration;
  // Only the typed style is written; when item_style is absent, TakeDocuments leaves the style
  // that a fresh DocumentTexts holds.
  if (texts.typed_style) facts[std::string(kItemStyle)] = kTypedStyle;
  if (!texts.list_order.empty())
    facts[std::string(kListOrder)] = texts.list_order;
  if (!facts.empty()) json[std::string(kDocuments)] = std::move(facts);
  return json;
}

// Checks each channel's transponder and satellite numbers against those tables' clamped counts; 0
// always passes, and with 4 transponders a first channel naming 5 fails as
// "channels[0].transponder: 5 names no entry of the 4 transponders (channel ...)".
void CheckChannelReferences(ConstSettingsRecordView settings) {
  struct Reference {
    FieldForm field;
    std::size_t count;
    const char* table;
  };
  const Reference references[] = {
      {Form("transponder", channel::kTransponderIndex),
       settings.Transponders().ClampedCount(), "transponders"},
      {Form("satellite", channel::kSatelliteIndex),
       settings.Satellites().ClampedCount(), "satellites"},
  };
  const auto channels = settings.Channels();
  for (std::size_t n = 1; n <= channels.ClampedCount(); ++n) {
    const ConstChannel c = channels[n];
    for (const Reference& r : references) {
      if (const int64_t number = ReadValue(c.data(), r.field);
          number > static_cast<int64_t>(r.count)) {
        EntryPath("channels", n - 1)
            .Fail(r.field.key,
                  std::to_string(number) + " names no entry of the " +
                      std::to_string(r.count) + " " + r.table + " (channel \"" +
                      TextOf(c.Bytes(channel::kName)) + "\")");
      }
    }
  }
}

void RecordsFromJson(const Json& json, SettingsRecordView<> settings,
                     DocumentTexts* texts) {
  if (!json.is_object()) throw JsonFormError("the JSON form is no object");
  // Every top-level key is checked before any table is touched, so an unknown key leaves the
  // records as they were.
  for (const auto& [key, value] : json.items()) {
    const auto named = [&](const auto& form) { return form.key == key; };
    if (std::none_of(std::begin(kTableForms), std::end(kTableForms), named) &&
        std::none_of(std::begin(kTextForms), std::end(kTextForms), named))
      throw JsonFormError(key + ": is no table of the records");
  }
  // Texts are reset, so URL numbering and regional texts start from nothing.
  if (texts != nullptr) *texts = DocumentTexts{};
  // Every table is reset, including those the JSON does not name.
  for (const TableForm& form : kTableForms)
    TakeTable(json, form, settings, texts);
  for (const TextForm& form : kTextForms) {
    if (const auto found = json.find(std::string(form.key));
        found != json.end())
      form.take(*found, texts);
  }
}

}  // namespace tovalu::host
