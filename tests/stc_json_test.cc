// stc open --json, stc import and stc convert as a user runs them, with the
// plug-in's folders in a private place.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "gtest/gtest.h"
#include "testing/fixture_files.h"
#include "testing/stc_runner.h"

namespace tovalu {
namespace {

using testing_support::ReadFileBytes;
using testing_support::StcRun;
using testing_support::StcRunner;

namespace fs = std::filesystem;

const fs::path kFixtures = StcRunner::FixturesFolder();

// A set a test runs on and the name its messages give it.
struct SetUnderTest {
  fs::path tv_file;
  std::string label;  // "sample" or folder/file inside the fixtures
};

// The bundled sample and every fixture set (each TV file in the fixtures'
// folders), in a steady order.
std::vector<SetUnderTest> EverySet() {
  std::vector<SetUnderTest> sets = {{StcRunner::SamplePath(), "sample"}};
  for (const auto& folder : fs::directory_iterator(kFixtures)) {
    if (!folder.is_directory()) continue;
    for (const auto& file : fs::directory_iterator(folder.path())) {
      if (file.path().extension() != ".tvtpp") continue;
      sets.push_back({file.path(), folder.path().filename().string() + "/" +
                                       file.path().filename().string()});
    }
  }
  std::sort(sets.begin() + 1, sets.end(),
            [](const auto& a, const auto& b) { return a.label < b.label; });
  return sets;
}

// The fixture sets that do not open, on purpose.
const std::set<std::string> kUnopenable = {"bad_number/set.tvtpp",
                                           "no_declaration/set.tvtpp"};

// The document of a set beside its TV file.
std::string FileBeside(const fs::path& tv_file, const char* extension) {
  return fs::path(tv_file).replace_extension(extension).string();
}

class StcJsonTest : public testing::Test {
 protected:
  StcJsonTest() { fs::create_directories(folder_ / "out"); }

  nlohmann::json OpenJson(const fs::path& set) {
    const StcRun run = stc_.Run({"open", set.string(), "--json"});
    EXPECT_EQ(run.status, 0) << run.err;
    return nlohmann::json::parse(run.out);
  }
  // The sets that open, the sample first; those that do not must be the ones
  // meant not to.
  std::vector<SetUnderTest> SetsThatOpen() {
    std::vector<SetUnderTest> sets;
    for (const SetUnderTest& set : EverySet()) {
      const StcRun run = stc_.Run({"open", set.tv_file.string(), "--json"});
      EXPECT_EQ(run.status != 0, kUnopenable.count(set.label) == 1)
          << set.label << ": " << run.err;
      if (run.status == 0) sets.push_back(set);
    }
    EXPECT_EQ(sets.front().label, "sample");
    return sets;
  }
  std::string Json() { return (folder_ / "set.json").string(); }
  void PrintJson(const SetUnderTest& set) {
    const StcRun run = stc_.Run({"open", set.tv_file.string(), "--json"});
    ASSERT_EQ(run.status, 0) << run.err;
    std::ofstream(Json(), std::ios::trunc) << run.out;
  }
  std::string Out(const char* name) {
    return (folder_ / "out" / name).string();
  }

  StcRunner stc_;
  const fs::path folder_ = stc_.folder();
};

// A JSON form from before the documents' texts were carried (no genres, no
// regional texts, no documents facts) still imports.
TEST_F(StcJsonTest, ImportGivesBackTheSetThatWasPrinted) {
  nlohmann::json printed = OpenJson(kFixtures / "satellite" / "set.tvtpp");
  ASSERT_FALSE(printed["channels"].empty());
  ASSERT_TRUE(printed.contains("genres"));
  printed.erase("genres");
  printed.erase("documents");
  for (auto& regional : printed["regionals"]) regional.erase("text");
  std::ofstream(folder_ / "set.json") << printed.dump();
  const StcRun run = stc_.Run(
      {"import", (folder_ / "set.json").string(), "--out", Out("again.tvtpp")});
  ASSERT_EQ(run.status, 0) << run.err;
  // The base made for the import is whole: no message names a file the user
  // never gave.
  EXPECT_EQ(run.err.find("is missing"), std::string::npos) << run.err;
  const nlohmann::json again = OpenJson(Out("again.tvtpp"));
  EXPECT_EQ(again["channels"].size(), printed["channels"].size());
  // Without the set as base the genre list is empty: the rest comes back.
  for (std::size_t i = 0; i < printed["channels"].size(); ++i) {
    SCOPED_TRACE(i);
    nlohmann::json expected = printed["channels"][i];
    nlohmann::json actual = again["channels"][i];
    expected.erase("genre");
    actual.erase("genre");
    EXPECT_EQ(actual.dump(), expected.dump());
  }
  EXPECT_EQ(again["favourite_lists"], printed["favourite_lists"]);
  EXPECT_EQ(again["satellites"], printed["satellites"]);
}

// open --json then import without a base gives back the set: a second save
// of the import writes the bytes a save of the set writes, in all three
// documents. This holds for sets whose documents were damaged on purpose as
// well: what the open read is what comes back.
TEST_F(StcJsonTest, ImportGivesBackEverySetByteForByte) {
  for (const SetUnderTest& set : SetsThatOpen()) {
    SCOPED_TRACE(set.label);
    PrintJson(set);
    const StcRun import =
        stc_.Run({"import", Json(), "--out", Out("imported.tvtpp")});
    ASSERT_EQ(import.status, 0) << import.err;
    ASSERT_EQ(
        stc_.Run({"save", set.tv_file.string(), Out("first.tvtpp")}).status, 0);
    ASSERT_EQ(
        stc_.Run({"save", Out("imported.tvtpp"), Out("second.tvtpp")}).status,
        0);
    for (const char* extension : {".tvtpp", ".rdtpp", ".lktpp"}) {
      SCOPED_TRACE(extension);
      const std::string first =
          ReadFileBytes(FileBeside(Out("first.tvtpp"), extension));
      const std::string second =
          ReadFileBytes(FileBeside(Out("second.tvtpp"), extension));
      ASSERT_FALSE(first.empty());
      EXPECT_EQ(second, first);
    }
  }
}

// Satellite and list names that are not ASCII read as they stand in the
// documents: the records keep the document's UTF-8 for them.
TEST_F(StcJsonTest, SatelliteAndListNamesReadAsTheDocumentWritesThem) {
  const nlohmann::json printed =
      OpenJson(kFixtures / "utf8_names" / "set.tvtpp");
  EXPECT_EQ(printed["satellites"].back()["name"], "Türksat 42.0E");
  EXPECT_EQ(printed["favourite_lists"][0]["tv_name"], "Spor – Ελλάδα");
  EXPECT_EQ(printed["favourite_lists"][0]["radio_name"], "Müzik");
}

// The fixture with the texts' hard cases comes back from the JSON form with
// its genres and regional texts, and they are readable there.
TEST_F(StcJsonTest, JsonFormShowsGenresAndRegionalTexts) {
  const nlohmann::json printed =
      OpenJson(kFixtures / "document_texts" / "set.tvtpp");
  EXPECT_EQ(printed["genres"],
            nlohmann::json({"Vollprogramm", "", "Kultur &amp; Bildung", "Pop",
                            "Nachrichten"}));
  const auto& cut = printed["regionals"][0];
  EXPECT_EQ(cut["text"],
            "BR Fernsehen Süd - Oberbayern, Niederbayern, Schwaben und "
            "Oberpfalz");
  EXPECT_EQ(cut["name"].get<std::string>(),
            cut["text"].get<std::string>().substr(0, 61));
  EXPECT_EQ(printed["regionals"][1], nlohmann::json({{"name", "a"}}));
  EXPECT_EQ(printed["documents"]["list_order"], nlohmann::json({1}));
  const nlohmann::json typed =
      OpenJson(kFixtures / "round_trip_typed" / "set.tvtpp");
  EXPECT_EQ(typed["documents"]["item_style"], "typed");
  EXPECT_EQ(typed["documents"]["xml_declaration"],
            R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)");
}

// A set cannot give two regionals one text: the import writes the texts up
// to the repeated one and says so; no channel gets another regional's text.
TEST_F(StcJsonTest, ImportTellsOfARepeatedRegionalText) {
  std::ofstream(Json(), std::ios::trunc)
      << R"({"channels": [{"name": "ARD", "regional": 1},
                          {"name": "ZDF", "regional": 2},
                          {"name": "3sat", "regional": 3}],
             "regionals": [{"name": "Nord"}, {"name": "Nord"},
                           {"name": "Süd"}]})";
  const StcRun run = stc_.Run({"import", Json(), "--out", Out("r.tvtpp")});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.err.find("regional 2 has the text of an earlier one; the "
                         "regional texts from it on are not written"),
            std::string::npos)
      << run.err;
  const std::string tv = ReadFileBytes(Out("r.tvtpp"));
  EXPECT_NE(tv.find("<name>ARD</name>\r\n      <provider/>\r\n      "
                    "<genres/>\r\n      <regional>Nord</regional>"),
            std::string::npos)
      << tv;
  EXPECT_EQ(tv.find("Süd"), std::string::npos);
}

// A channel whose transponder or satellite number lies beyond its table
// would lose its tuning on the way into the set: the import refuses it,
// naming the channel and the number; the last entry of a table is taken.
TEST_F(StcJsonTest, ImportRefusesChannelsNamingNoTransponderOrSatellite) {
  struct Case {
    const char* fields;
    const char* message;  // empty: imported
  } const cases[] = {
      {R"("transponder": 3)",
       "channels[1].transponder: 3 names no entry of the 2 transponders "
       "(channel \"ZDF\")"},
      {R"("satellite": 6)",
       "channels[1].satellite: 6 names no entry of the 5 satellites "
       "(channel \"ZDF\")"},
      {R"("transponder": 2, "satellite": 5)", ""},
      {R"("transponder": 0, "satellite": 0)", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fields);
    std::ofstream(Json(), std::ios::trunc)
        << R"({"satellites": [{"name": "DVB-T"}, {"name": "DVB-C"},
                              {"name": "DVB-S"}, {"name": "IP-TV"},
                              {"name": "Astra 19.2E", "position": 192}],
               "transponders": [{"frequency": 11494, "satellite": 5},
                                {"frequency": 11953, "satellite": 5}],
               "channels": [{"name": "ARD", "transponder": 1, "satellite": 5},
                            {"name": "ZDF", )"
        << c.fields << "}]}";
    fs::remove(Out("refs.tvtpp"));
    const StcRun run = stc_.Run({"import", Json(), "--out", Out("refs.tvtpp")});
    if (*c.message == '\0') {
      EXPECT_EQ(run.status, 0) << run.err;
      continue;
    }
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(Out("refs.tvtpp")));
  }
}

TEST_F(StcJsonTest, ConvertMakesASetThatOpens) {
  const StcRun run = stc_.Run(
      {"convert", (kFixtures / "foreign" / "foreign.json").string(),
       "--options", "0x0040", "--tolerance", "1", "--out", Out("conv.tvtpp"),
       "--satellites", (kFixtures / "satellite" / "set.tvtpp").string()});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(fs::exists(stc_.data() / "Tovalu" / "TovaluSTC.sat"));
  const nlohmann::json converted = OpenJson(Out("conv.tvtpp"));
  const auto& channels = converted["channels"];
  ASSERT_EQ(channels.size(), 3u);               // the dropped one is gone
  EXPECT_EQ(channels[0]["name"], "Das Erste");  // the selector byte is gone
  EXPECT_EQ(channels[0]["lists"], nlohmann::json({{"1", 1}}));  // provider 1
  EXPECT_EQ(channels[1]["service_type"], 1);                    // 22 is TV
  EXPECT_EQ(channels[2]["service_type"], 2);                    // 10 is radio
  EXPECT_EQ(channels[0]["delivery_system"], 9);  // 8PSK relabelled to S2
  // Within the tolerance Bayern 3 shares Das Erste's transponder.
  const StcRun summary = stc_.Run({"open", Out("conv.tvtpp")});
  EXPECT_NE(summary.out.find("transponders:    2\n"), std::string::npos)
      << summary.out;
  EXPECT_NE(summary.out.find("list 1: TV \"ARD\""), std::string::npos);
}

// Links keep their URLs through the JSON form without a base set.
TEST_F(StcJsonTest, ImportKeepsTheLinksUrls) {
  const nlohmann::json printed = OpenJson(kFixtures / "links" / "set.tvtpp");
  std::ofstream(folder_ / "set.json") << printed.dump();
  ASSERT_EQ(stc_.Run({"import", (folder_ / "set.json").string(), "--out",
                      Out("again.tvtpp")})
                .status,
            0);
  const nlohmann::json again = OpenJson(Out("again.tvtpp"));
  std::vector<std::string> urls, urls_again;
  for (const auto& c : printed["channels"])
    if (c.contains("url")) urls.push_back(c["url"]);
  for (const auto& c : again["channels"])
    if (c.contains("url")) urls_again.push_back(c["url"]);
  EXPECT_EQ(urls.size(), 3u);
  EXPECT_EQ(urls_again, urls);
}

// A save that writes nothing, or a satellite set that cannot be stored, ends
// the run with its reason and a non-zero status.
TEST_F(StcJsonTest, FailedOutputsExitWithTheReason) {
  std::ofstream(folder_ / "set.json")
      << OpenJson(kFixtures / "satellite" / "set.tvtpp").dump();
  const std::string json = (folder_ / "set.json").string();
  const std::string nowhere = (folder_ / "missing" / "x.tvtpp").string();
  for (const char* command : {"import", "convert"}) {
    SCOPED_TRACE(command);
    const StcRun run = stc_.Run({command, json, "--out", nowhere});
    EXPECT_NE(run.status, 0);
    // The output and the cause are named, not a file stc made on its own.
    EXPECT_NE(run.err.find("stc: " + nowhere + " could not be saved"),
              std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("(No such file or directory)"), std::string::npos)
        << run.err;
    EXPECT_EQ(run.out.find("saved"), std::string::npos);
  }
  // No folder to store the set in: a file stands where it would be made.
  fs::remove_all(stc_.data());
  std::ofstream(stc_.data()) << "in the way";
  const StcRun run =
      stc_.Run({"convert", json, "--out", Out("c.tvtpp"), "--satellites",
                (kFixtures / "satellite" / "set.tvtpp").string()});
  EXPECT_NE(run.status, 0);
  EXPECT_NE(run.err.find("could not be stored as the satellite set"),
            std::string::npos)
      << run.err;
  EXPECT_FALSE(fs::exists(Out("c.tvtpp")));
}

// Each channel's name, URL, frequency, satellite name and, for each list it
// is in, its place among the list's members: the conversion may number the
// list positions anew, the members' order stays.
std::multiset<std::string> ChannelFacts(const nlohmann::json& form) {
  std::map<std::string, std::vector<int>> positions;  // list -> positions
  const auto lists_of = [](const nlohmann::json& c) {
    return c.value("lists", nlohmann::json::object());
  };
  for (const auto& c : form["channels"]) {
    const nlohmann::json lists = lists_of(c);
    for (const auto& [list, position] : lists.items())
      positions[list].push_back(position.get<int>());
  }
  for (auto& [list, taken] : positions) std::sort(taken.begin(), taken.end());
  std::multiset<std::string> all;
  for (const auto& c : form["channels"]) {
    const std::size_t s = c.value("satellite", 0);
    nlohmann::json places = nlohmann::json::object();
    const nlohmann::json lists = lists_of(c);
    for (const auto& [list, position] : lists.items()) {
      const auto& taken = positions[list];
      places[list] =
          std::lower_bound(taken.begin(), taken.end(), position.get<int>()) -
          taken.begin() + 1;
    }
    all.insert(
        nlohmann::json::array({c.value("name", ""), c.value("url", ""),
                               c.value("frequency", 0),
                               s >= 1 && s <= form["satellites"].size()
                                   ? form["satellites"][s - 1].value("name", "")
                                   : "",
                               places})
            .dump());
  }
  return all;
}

// What the conversion changes on purpose, by set, and tells: it puts every
// tuned channel on no satellite on the set's last satellite. In cut_short the
// cut ends "ZDF HD" before its satellite line.
struct ExpectedMove {
  const char* set;
  const char* channel;
  const char* satellite;  // where the conversion puts it
};
constexpr ExpectedMove kExpectedMoves[] = {
    {"cut_short/set.tvtpp", "ZDF HD", "Astra 19.2E"},
};

std::multiset<std::string> AsTheConversionMovesThem(const std::string& label,
                                                    nlohmann::json form) {
  for (const ExpectedMove& move : kExpectedMoves) {
    if (label != move.set) continue;
    for (auto& c : form["channels"]) {
      if (c.value("name", "") != move.channel) continue;
      EXPECT_EQ(c.value("satellite", 0), 0) << move.channel;
      form["satellites"].push_back({{"name", move.satellite}});
      c["satellite"] = form["satellites"].size();
    }
  }
  return ChannelFacts(form);
}

// Converting our own set with options 0 gives back its channels: names,
// URLs, frequencies, satellites and lists; for the sample and every fixture
// set that opens.
TEST_F(StcJsonTest, ConvertingOurOwnSetKeepsItsChannels) {
  for (const SetUnderTest& set : SetsThatOpen()) {
    SCOPED_TRACE(set.label);
    const nlohmann::json printed = OpenJson(set.tv_file);
    std::ofstream(Json(), std::ios::trunc) << printed.dump();
    const StcRun run =
        stc_.Run({"convert", Json(), "--options", "0", "--satellites",
                  set.tv_file.string(), "--out", Out("c.tvtpp")});
    ASSERT_EQ(run.status, 0) << run.err;
    const nlohmann::json converted = OpenJson(Out("c.tvtpp"));
    EXPECT_EQ(ChannelFacts(converted),
              AsTheConversionMovesThem(set.label, printed));
    // Only a move is told; our own sets lose nothing else.
    const bool moves = std::any_of(
        std::begin(kExpectedMoves), std::end(kExpectedMoves),
        [&](const ExpectedMove& move) { return set.label == move.set; });
    EXPECT_EQ(run.err.find("The conversion left out what the receiver cannot "
                           "take:\r\n- 1 channel with tuning but no "
                           "satellite, put on the last satellite") !=
                  std::string::npos,
              moves)
        << run.err;
    if (!moves) {
      EXPECT_EQ(run.err.find("The conversion left out"), std::string::npos)
          << run.err;
    }
  }
}

TEST_F(StcJsonTest, JsonErrorsNameTheEntryAndField) {
  std::ofstream(folder_ / "bad.json")
      << R"({"channels": [{"name": "A"}, {"service_type": "TV"}]})";
  const StcRun run = stc_.Run(
      {"import", (folder_ / "bad.json").string(), "--out", Out("bad.tvtpp")});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("channels[1].service_type: is no integer"),
            std::string::npos)
      << run.err;
  EXPECT_FALSE(fs::exists(Out("bad.tvtpp")));
}

// Entries no channel uses do not stay in a saved set: the import says how
// many of each table it could not keep.
TEST_F(StcJsonTest, ImportTellsWhatTheSetDoesNotHold) {
  nlohmann::json form = OpenJson(kFixtures / "satellite" / "set.tvtpp");
  const std::size_t satellites = form["satellites"].size();
  const std::size_t transponders = form["transponders"].size();
  for (int i = 1; i <= 3; ++i) {
    const std::string n = std::to_string(i);
    form["satellites"].push_back({{"name", "Unused " + n}, {"position", i}});
    form["providers"].push_back({{"name", "Unused " + n}});
  }
  form["transponders"].push_back({{"frequency", 10700},
                                  {"symbol_rate", 22000},
                                  {"satellite", satellites + 1}});
  std::ofstream(Json(), std::ios::trunc) << form.dump();
  const StcRun run = stc_.Run({"import", Json(), "--out", Out("u.tvtpp")});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.err.find(
                "stc: the saved set does not hold all of the JSON "
                "form (a set keeps what its channels use): 3 of its " +
                std::to_string(satellites + 3) +
                " satellites, 1 of "
                "its " +
                std::to_string(transponders + 1) + " transponders, 3 of its " +
                std::to_string(form["providers"].size()) + " providers\n"),
            std::string::npos)
      << run.err;
  // A set printed and imported again holds it all: not a word.
  PrintJson({kFixtures / "satellite" / "set.tvtpp", "satellite/set.tvtpp"});
  const StcRun again = stc_.Run({"import", Json(), "--out", Out("v.tvtpp")});
  ASSERT_EQ(again.status, 0) << again.err;
  EXPECT_EQ(again.err, "");
}

// JSON that is no records form is refused with the file and the fault named,
// and nothing is saved.
TEST_F(StcJsonTest, HostileJsonIsRefusedWithItsReason) {
  struct Case {
    std::string json;
    const char* told;
  };
  // One name a character longer than its record holds.
  const auto named = [](const char* table, std::size_t length) {
    return std::string(R"({")") + table + R"(": [{"name": ")" +
           std::string(length, 'x') + R"("}]})";
  };
  const Case cases[] = {
      {R"({"channels": [{"name": "A", "frequency": 1e400}]})", "is no JSON"},
      {R"({"channels": [{"name": "A", "frequency": 1099511627776}]})",
       "channels[0].frequency: 1099511627776 is not"},
      {R"({"channels": [{"name": "A", "lists": {"1": -3}}]})",
       "channels[0].lists: -3 is not 0 to 65535"},
      {"{\"channels\": [{\"name\": \"\xff\"}]}", "is no JSON"},
      {R"({"channels": [{"name": "A", "name": "B"}]})",
       R"(the key "name" comes twice in one object)"},
      {R"({"channels": [], "channels": [{"name": "B"}]})",
       R"(the key "channels" comes twice in one object)"},
      {R"({"documents": {"xml_declaration": "<?xml version=\"1.0\"?><x/>"}})",
       "documents.xml_declaration: is no XML declaration line"},
      {R"({"documents": {"xml_declaration": "<x/><?xml version=\"1.0\"?>"}})",
       "documents.xml_declaration: is no XML declaration line"},
      {R"({"channels": [{"name": "A", "bogus": 1}]})",
       "channels[0].bogus: is no field of this table"},
      {R"({"channels": [{"name": "A", "frequency": 1000000000000000000000}]})",
       "channels[0].frequency: is too large"},
      {named("channels", 61),
       "channels[0].name: is 61 characters long, the record holds 60"},
      {named("providers", 51),
       "providers[0].name: is 51 characters long, the record holds 50"},
      {R"({"channels": [{"name": "TV \u263a"}]})",
       "channels[0].name: has a character the records cannot hold"},
  };
  const std::string json = (folder_ / "hostile.json").string();
  for (const char* command : {"import", "convert"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(command + (" " + c.json));
      std::ofstream(json, std::ios::trunc) << c.json;
      const StcRun run = stc_.Run({command, json, "--out", Out("h.tvtpp")});
      EXPECT_EQ(run.status, 1);
      EXPECT_NE(run.err.find("stc: " + json), std::string::npos) << run.err;
      EXPECT_NE(run.err.find(c.told), std::string::npos) << run.err;
      EXPECT_FALSE(fs::exists(Out("h.tvtpp")));
    }
  }
}

// A set whose files cannot all be put in place stays as it was on disk: here
// a folder stands where the links file would go.
TEST_F(StcJsonTest, ASetIsReplacedWholeOrNotAtAll) {
  PrintJson({StcRunner::SamplePath(), "sample"});
  const fs::path source = kFixtures / "satellite" / "set.tvtpp";
  for (const char* command : {"import", "convert"}) {
    SCOPED_TRACE(command);
    const fs::path target = Out("kept.tvtpp");
    fs::copy_file(source, target, fs::copy_options::overwrite_existing);
    fs::copy_file(FileBeside(source, ".rdtpp"), FileBeside(target, ".rdtpp"),
                  fs::copy_options::overwrite_existing);
    fs::create_directories(FileBeside(target, ".lktpp"));
    const StcRun run = stc_.Run({command, Json(), "--out", target.string()});
    EXPECT_EQ(run.status, 1);
    // The plug-in's save names the file and the cause; stc names the output.
    EXPECT_NE(run.err.find("File " + FileBeside(target, ".lktpp") +
                           " could not be saved to disk (it is a folder or no "
                           "regular file). The set on disk was left as it "
                           "was."),
              std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("stc: " + target.string() + " could not be saved"),
              std::string::npos)
        << run.err;
    EXPECT_EQ(ReadFileBytes(target.string()), ReadFileBytes(source.string()));
    EXPECT_EQ(ReadFileBytes(FileBeside(target, ".rdtpp")),
              ReadFileBytes(FileBeside(source, ".rdtpp")));
    // Nothing but the set and the folder in its way.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_ / "out"),
                            fs::directory_iterator()),
              3);
  }
}

}  // namespace
}  // namespace tovalu
