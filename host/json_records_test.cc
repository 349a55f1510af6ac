/*
 * Exercises RecordsFromJson and RecordsToJson on a zero-filled settings buffer. One form with all
 * six tables is read in, checked field by field through the record views, and printed back equal
 * to itself. A table of malformed forms pins the exact JsonFormError message for each case. The
 * document texts go out with the tables and come back, and over-long tables and genre lists are
 * refused. Each test gets its own fixture, so each starts from a fresh buffer.
 */
#include "host/json_records.h"

#include <string>
#include <vector>

#include "gtest/gtest.h"
#include "records/fixed_text.h"
#include "records/list_positions.h"

namespace tovalu::host {
namespace {

// Owns the bytes of one settings record; the vector value-initialises them, so every field and
// count starts at 0.
class JsonRecordsTest : public ::testing::Test {
 protected:
  JsonRecordsTest() : bytes_(SettingsRecord::kSize) {}
  SettingsRecordView<> settings() {
    return SettingsRecordView<>(bytes_.data());
  }
  std::vector<uint8_t> bytes_;  // 10.9 MB
};

// Records are numbered from 1, so "satellite": 1 and "transponder": 1 point at the first elements
// of their arrays. The second channel leaves its satellite and transponder out, so they read as 0.
// "lists" maps a list number to the channel's position in that list, here position 1 in list 100.
// The second favourite list gives separate TV and radio names in place of "name".
const char kForm[] = R"({
  "satellites": [{"name": "Astra 19.2E", "position": 192},
                 {"name": "West", "position": -300, "kind": 1}],
  "transponders": [{"frequency": 11494, "symbol_rate": 22000,
                    "satellite": 1, "delivery_system": 9, "modulation": 41}],
  "channels": [{"name": "Das Erste HD", "service_type": 1, "satellite": 1,
                "transponder": 1, "frequency": 11494, "symbol_rate": 22000,
                "key_value": -2, "lists": {"1": 3, "100": 1}},
               {"name": "Первый канал", "service_type": 2, "drop_flags": 2}],
  "favourite_lists": [{"name": "Sport", "locked": 1},
                      {"tv_name": "Kinder", "radio_name": "Kinderradio"}],
  "providers": [{"name": "ARD"}],
  "regionals": [{"name": "Nord"}]
})";

TEST_F(JsonRecordsTest, BuildsTheRecordsAndPrintsThemBack) {
  // Parsed as unordered json so that the comparison at the end ignores key order.
  const auto json = nlohmann::json::parse(kForm);
  RecordsFromJson(json, settings());
  const auto s = settings();
  ASSERT_EQ(s.Satellites().Count(), 2);
  // Table indexing is 1-based: [2] is the second satellite, and -300 fits the 16-bit signed
  // position.
  EXPECT_EQ(s.Satellites()[2].Get(satellite::kPosition), -300);
  EXPECT_EQ(s.Transponders()[1].Get(transponder::kModulation), 41);
  ASSERT_EQ(s.Channels().Count(), 2);
  const ConstChannel first = s.Channels()[1];
  EXPECT_EQ(first.Get(channel::kKeyValue), -2);
  EXPECT_EQ(ListPositionOf(first, 100, ListPositionForm::kDirect), 1);
  // Cyrillic names carry their charset byte in the record.
  EXPECT_EQ(s.Channels()[2].Bytes(channel::kName)[0], 1);
  EXPECT_EQ(ListTvName(s.FavouriteLists()[2]), "Kinder");
  EXPECT_EQ(ListRadioName(s.FavouriteLists()[2]), "Kinderradio");
  EXPECT_EQ(s.FavouriteLists()[1].Get(favourite_list::kLocked), 1);
  EXPECT_EQ(ReadFixedText(s.Providers()[1].Bytes(provider::kName)), "ARD");

  // Equality means each given field came back. Because zero fields are left out, it also means no
  // other key was printed.
  EXPECT_EQ(nlohmann::json(RecordsToJson(s)), json);
}

// Each message names the entry by its zero-based array index, so channels[1] is the second
// element, then the field, then the reason.
TEST_F(JsonRecordsTest, ErrorsNameTheEntryAndTheField) {
  struct Case {
    const char* json;
    const char* message;
  } const cases[] = {
      {R"({"channels": [{}, {"service_type": 300}]})",
       "channels[1].service_type: 300 is not 0 to 255"},
      {R"({"channels": [{"colour": 1}]})",
       "channels[0].colour: is no field of this table"},
      {R"({"channels": [{"name": 5}]})", "channels[0].name: is no text"},
      {R"({"transponders": [{"frequency": 1.5}]})",
       "transponders[0].frequency: is no integer"},
      {R"({"satellites": [{"position": 40000}]})",
       "satellites[0].position: 40000 is not -32768 to 32767"},
      {R"({"channels": [{"lists": {"101": 1}}]})",
       "channels[0].lists: \"101\" is no list number 1 to 100"},
      {R"({"channels": [3]})", "channels[0]: is no object"},
      {R"({"channels": {}})", "channels: is no array"},
      {R"({"sattelites": []})", "sattelites: is no table of the records"},
      {R"({"favourite_lists": [{"name": "A", "tv_name": "B"}]})",
       "favourite_lists[0].name: goes with neither tv_name nor radio_name"},
      {R"([])", "the JSON form is no object"},
      {R"({"genres": "News"})", "genres: is no array of texts"},
      {R"({"genres": ["News", 4]})", "genres[1]: is no text"},
      {R"({"genres": ["News", "Sport", "News"]})",
       "genres[2]: \"News\" is genres[0] again"},
      {R"({"regionals": [{"text": 1}]})", "regionals[0].text: is no text"},
      {R"({"documents": []})", "documents: is no object"},
      {R"({"documents": {"item_style": "fancy"}})",
       "documents.item_style: is neither \"typed\" nor \"plain\""},
      {R"({"documents": {"list_order": [1, 101]}})",
       "documents.list_order: 101 is no list number 1 to 100"},
      {R"({"documents": {"list_order": [0]}})",
       "documents.list_order: 0 is no list number 1 to 100"},
      {R"({"documents": {"xml_declaration": "<TDocument>"}})",
       "documents.xml_declaration: is no XML declaration line"},
      {R"({"documents": {"xml_declaration": "<?xml?>\n<x>"}})",
       "documents.xml_declaration: is no XML declaration line"},
      {R"({"documents": {"encoding": "UTF-8"}})",
       "documents.encoding: is no fact of the documents"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    try {
      RecordsFromJson(nlohmann::json::parse(c.json), settings());
      // Reached only when RecordsFromJson returned; an exception other than JsonFormError escapes
      // and fails the test.
      ADD_FAILURE() << "no error";
    } catch (const JsonFormError& error) {
      EXPECT_STREQ(error.what(), c.message);
    }
  }
}

// The texts the documents hold beside the records go out with the tables and
// come back in UTF-8; a regional carries a text only where its name is not
// the whole text.
TEST_F(JsonRecordsTest, CarriesTheDocumentsTexts) {
  RecordsFromJson(nlohmann::json::parse(kForm), settings());
  DocumentTexts texts;
  // The empty middle genre must come back in its place, not be dropped.
  texts.genres = {"Vollprogramm", "", "Nachrichten"};
  const std::string long_text(70, 'R');
  // The only regional is "Nord" from kForm; this text is not its name, so it must be printed as
  // "text".
  texts.regionals = {long_text};
  // list_order, typed_style and xml_declaration travel under "documents".
  texts.list_order = {3, 1};
  texts.typed_style = true;
  texts.xml_declaration = R"(<?xml version="1.0" standalone="yes"?>)";
  const OrderedJson printed = RecordsToJson(settings(), texts);
  EXPECT_EQ(printed["genres"], nlohmann::json(texts.genres));
  EXPECT_EQ(printed["regionals"][0]["text"], long_text);
  EXPECT_EQ(printed["documents"]["item_style"], "typed");

  DocumentTexts read;
  // The printed form is read back as input, so each text makes one trip out and in.
  RecordsFromJson(printed, settings(), &read);
  EXPECT_EQ(read.genres, texts.genres);
  EXPECT_EQ(read.regionals, texts.regionals);
  EXPECT_EQ(read.list_order, texts.list_order);
  EXPECT_TRUE(read.typed_style);
  EXPECT_EQ(read.xml_declaration, texts.xml_declaration);

  // Without a text the regional's name is its text; names and genres in the
  // JSON's UTF-8.
  RecordsFromJson(nlohmann::json::parse(
                      R"({"regionals": [{"name": "Süd"}, {"name": "Nord"}],
                          "genres": ["Länder"]})"),
                  settings(), &read);
  EXPECT_EQ(read.regionals, (std::vector<std::string>{"Süd", "Nord"}));
  EXPECT_EQ(read.genres, std::vector<std::string>{"Länder"});
  // `read` still holds the first round's facts, yet a form without "documents" must leave them at
  // plain style and no list order.
  EXPECT_FALSE(read.typed_style);
  EXPECT_TRUE(read.list_order.empty());
}

// 101 favourite lists are one more than list numbers 1 to 100 allow.
TEST_F(JsonRecordsTest, RefusesMoreEntriesThanTheTableHolds) {
  nlohmann::json json = {{"favourite_lists", nlohmann::json::array()}};
  for (int i = 0; i < 101; ++i)
    json["favourite_lists"].push_back({{"name", "L"}});
  EXPECT_THROW(RecordsFromJson(json, settings()), JsonFormError);
  json = {{"genres", nlohmann::json::array()}};
  // 20001 genres are refused, and after the last is erased 20000 are accepted, so the limit lies
  // exactly between them.
  for (int i = 0; i < 20001; ++i) json["genres"].push_back(std::to_string(i));
  EXPECT_THROW(RecordsFromJson(json, settings()), JsonFormError);
  json["genres"].erase(json["genres"].size() - 1);
  EXPECT_NO_THROW(RecordsFromJson(json, settings()));
  json = {{"satellites", nlohmann::json::array()}};
  // 1500 empty satellites reach the host information area, where satellites must stop.
  for (int i = 0; i < 1500; ++i)
    json["satellites"].push_back(nlohmann::json::object());
  EXPECT_THROW(RecordsFromJson(json, settings()), JsonFormError);
}

}  // namespace
}  // namespace tovalu::host
