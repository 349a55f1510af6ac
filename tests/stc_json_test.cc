// stc open --json, stc import and stc convert as a user runs them, with the
// plug-in's folders in a private place.
#include <filesystem>
#include <fstream>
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

class StcJsonTest : public testing::Test {
 protected:
  StcJsonTest() { fs::create_directories(folder_ / "out"); }

  nlohmann::json OpenJson(const fs::path& set) {
    const StcRun run = stc_.Run({"open", set.string(), "--json"});
    EXPECT_EQ(run.status, 0) << run.err;
    return nlohmann::json::parse(run.out);
  }
  std::string Out(const char* name) {
    return (folder_ / "out" / name).string();
  }

  StcRunner stc_;
  const fs::path folder_ = stc_.folder();
};

TEST_F(StcJsonTest, ImportGivesBackTheSetThatWasPrinted) {
  const nlohmann::json printed =
      OpenJson(kFixtures / "satellite" / "set.tvtpp");
  ASSERT_FALSE(printed["channels"].empty());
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
    EXPECT_NE(run.err.find(".tvtpp"), std::string::npos) << run.err;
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

// Converting our own set with options 0 gives back its channels: names,
// URLs, frequencies, satellites and lists.
TEST_F(StcJsonTest, ConvertingOurOwnSetKeepsItsChannels) {
  for (const char* fixture :
       {"links", "names", "satellite", "terrestrial_cable"}) {
    SCOPED_TRACE(fixture);
    const fs::path set = kFixtures / fixture / "set.tvtpp";
    const nlohmann::json printed = OpenJson(set);
    std::ofstream(folder_ / "set.json") << printed.dump();
    const StcRun run = stc_.Run({"convert", (folder_ / "set.json").string(),
                                 "--options", "0", "--satellites",
                                 set.string(), "--out", Out("c.tvtpp")});
    ASSERT_EQ(run.status, 0) << run.err;
    const nlohmann::json converted = OpenJson(Out("c.tvtpp"));
    const auto facts = [](const nlohmann::json& form) {
      std::multiset<std::string> all;
      for (const auto& c : form["channels"]) {
        const std::size_t s = c.value("satellite", 0);
        all.insert(nlohmann::json::array(
                       {c.value("name", ""), c.value("url", ""),
                        c.value("frequency", 0),
                        s >= 1 && s <= form["satellites"].size()
                            ? form["satellites"][s - 1].value("name", "")
                            : "",
                        c.value("lists", nlohmann::json::object())})
                       .dump());
      }
      return all;
    };
    EXPECT_EQ(facts(converted), facts(printed));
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

}  // namespace
}  // namespace tovalu
