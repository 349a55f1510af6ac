// stc open --json, stc import and stc convert as a user runs them, with the
// plug-in's folders in a private place.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "gtest/gtest.h"

namespace tovalu {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

const fs::path kFixtures = TOVALU_FIXTURES;

class StcJsonTest : public testing::Test {
 protected:
  StcJsonTest()
      : folder_(fs::temp_directory_path() /
                ("stc_json_" + std::to_string(::getpid()))) {
    for (const char* sub : {"data", "tmp", "out"})
      fs::create_directories(folder_ / sub);
  }
  ~StcJsonTest() override { fs::remove_all(folder_); }

  struct Run {
    int status;
    std::string out, err;
  };
  Run Stc(const std::string& arguments) {
    const std::string command =
        "XDG_DATA_HOME=" + (folder_ / "data").string() +
        " TMPDIR=" + (folder_ / "tmp").string() + " " + TOVALU_STC_PATH +
        " --plugin " + TOVALU_PLUGIN_PATH + " " + arguments + " > " +
        (folder_ / "stdout").string() + " 2> " + (folder_ / "stderr").string();
    const int status = std::system(command.c_str());
    return {WEXITSTATUS(status), ReadAll(folder_ / "stdout"),
            ReadAll(folder_ / "stderr")};
  }
  nlohmann::json OpenJson(const fs::path& set) {
    const Run run = Stc("open " + set.string() + " --json");
    EXPECT_EQ(run.status, 0) << run.err;
    return nlohmann::json::parse(run.out);
  }
  std::string Out(const char* name) {
    return (folder_ / "out" / name).string();
  }

  fs::path folder_;
};

TEST_F(StcJsonTest, ImportGivesBackTheSetThatWasPrinted) {
  const nlohmann::json printed =
      OpenJson(kFixtures / "satellite" / "set.tvtpp");
  ASSERT_FALSE(printed["channels"].empty());
  std::ofstream(folder_ / "set.json") << printed.dump();
  const Run run = Stc("import " + (folder_ / "set.json").string() + " --out " +
                      Out("again.tvtpp"));
  ASSERT_EQ(run.status, 0) << run.err;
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
  const Run run =
      Stc("convert " + (kFixtures / "foreign" / "foreign.json").string() +
          " --options 0x0040 --tolerance 1 --out " + Out("conv.tvtpp") +
          " --satellites " + (kFixtures / "satellite" / "set.tvtpp").string());
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(fs::exists(folder_ / "data" / "Tovalu" / "TovaluSTC.sat"));
  const nlohmann::json converted = OpenJson(Out("conv.tvtpp"));
  const auto& channels = converted["channels"];
  ASSERT_EQ(channels.size(), 3u);               // the dropped one is gone
  EXPECT_EQ(channels[0]["name"], "Das Erste");  // the selector byte is gone
  EXPECT_EQ(channels[0]["lists"], nlohmann::json({{"1", 1}}));  // provider 1
  EXPECT_EQ(channels[1]["service_type"], 1);                    // 22 is TV
  EXPECT_EQ(channels[2]["service_type"], 2);                    // 10 is radio
  EXPECT_EQ(channels[0]["delivery_system"], 9);  // 8PSK relabelled to S2
  // Within the tolerance Bayern 3 shares Das Erste's transponder.
  const Run summary = Stc("open " + Out("conv.tvtpp"));
  EXPECT_NE(summary.out.find("transponders:    2\n"), std::string::npos)
      << summary.out;
  EXPECT_NE(summary.out.find("list 1: TV \"ARD\""), std::string::npos);
}

// Links keep their URLs through the JSON form without a base set.
TEST_F(StcJsonTest, ImportKeepsTheLinksUrls) {
  const nlohmann::json printed = OpenJson(kFixtures / "links" / "set.tvtpp");
  std::ofstream(folder_ / "set.json") << printed.dump();
  ASSERT_EQ(Stc("import " + (folder_ / "set.json").string() + " --out " +
                Out("again.tvtpp"))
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
  for (const std::string& command : {"import " + json + " --out " + nowhere,
                                     "convert " + json + " --out " + nowhere}) {
    SCOPED_TRACE(command);
    const Run run = Stc(command);
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.err.find(".tvtpp"), std::string::npos) << run.err;
    EXPECT_EQ(run.out.find("saved"), std::string::npos);
  }
  fs::remove_all(folder_ / "data");  // no folder to store the set in
  const Run run =
      Stc("convert " + json + " --out " + Out("c.tvtpp") + " --satellites " +
          (kFixtures / "satellite" / "set.tvtpp").string());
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
    const Run run = Stc("convert " + (folder_ / "set.json").string() +
                        " --options 0 --satellites " + set.string() +
                        " --out " + Out("c.tvtpp"));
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
  const Run run = Stc("import " + (folder_ / "bad.json").string() + " --out " +
                      Out("bad.tvtpp"));
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("channels[1].service_type: is no integer"),
            std::string::npos)
      << run.err;
  EXPECT_FALSE(fs::exists(Out("bad.tvtpp")));
}

}  // namespace
}  // namespace tovalu
