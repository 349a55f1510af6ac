// stc diff as a user runs it: a set against itself, and the sample against a
// copy with one channel renamed, one moved, one removed and a list reordered.
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "gtest/gtest.h"
#include "testing/fixture_files.h"
#include "testing/stc_runner.h"

namespace tovalu {
namespace {

using testing_support::ReadFileBytes;
using testing_support::StcRun;
using testing_support::StcRunner;

namespace fs = std::filesystem;

// `text` with the first `from` replaced by `to`; fails the test when `from`
// is not there.
std::string Replaced(std::string text, const std::string& from,
                     const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// The item block of the TV item with this id, its line end included.
std::string ItemBlock(const std::string& text, const std::string& id) {
  const std::size_t start = text.find("    <tvService id=\"" + id + "\"");
  const std::string end_tag = "    </tvService>\r\n";
  const std::size_t end = text.find(end_tag, start);
  EXPECT_NE(start, std::string::npos) << id;
  return text.substr(start, end + end_tag.size() - start);
}

class StcDiffTest : public testing::Test {
 protected:
  // The sample copied under `name`, its TV document changed by `change`.
  template <typename Change>
  fs::path ChangedSample(const std::string& name, Change change) {
    const fs::path copy = stc_.folder() / (name + ".tvtpp");
    for (const char* extension : {".rdtpp", ".lktpp"}) {
      fs::copy_file(fs::path(kSample).replace_extension(extension),
                    fs::path(copy).replace_extension(extension));
    }
    std::ofstream(copy, std::ios::binary) << change(ReadFileBytes(kSample));
    return copy;
  }

  StcRunner stc_;
  const fs::path kSample = StcRunner::SamplePath();
};

TEST_F(StcDiffTest, ASetAgainstItselfIsTheSame) {
  const StcRun run = stc_.Run({"diff", kSample.string(), kSample.string()});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "");
  const StcRun json =
      stc_.Run({"diff", kSample.string(), kSample.string(), "--json"});
  EXPECT_EQ(json.status, 0) << json.err;
  EXPECT_EQ(nlohmann::json::parse(json.out)["same"], true);
}

TEST_F(StcDiffTest, TellsRenamedMovedRemovedAndReordered) {
  const fs::path changed = ChangedSample("Changed", [](std::string text) {
    text = Replaced(text, "<name>VOX</name>", "<name>VOX HD</name>");
    text = Replaced(text, ItemBlock(text, "21"), "");  // RTLZWEI
    // kabel eins goes from after SAT.1 to after TRT Türk.
    const std::string kabel = ItemBlock(text, "26");
    text = Replaced(text, kabel, "");
    const std::string trt = ItemBlock(text, "39");
    text = Replaced(text, trt, trt + kabel);
    // The Sport list's two members change places.
    return Replaced(text, "<ref>30</ref>\r\n      <ref>31</ref>",
                    "<ref>31</ref>\r\n      <ref>30</ref>");
  });
  const StcRun run = stc_.Run({"diff", kSample.string(), changed.string()});
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_EQ(run.out,
            "removed channel 22 \"RTLZWEI\" (TV, sid 12020 on Astra 19.2E "
            "12187 H)\n"
            "renamed channel 21 \"VOX\" -> \"VOX HD\"\n"
            "moved \"kabel eins\" from 27 to 39\n"
            "list 3 \"Sport\": order changed\n");

  const StcRun json =
      stc_.Run({"diff", kSample.string(), changed.string(), "--json"});
  ASSERT_EQ(json.status, 1) << json.err;
  const nlohmann::json result = nlohmann::json::parse(json.out);
  EXPECT_EQ(result["same"], false);
  EXPECT_EQ(result["removed"][0]["name"], "RTLZWEI");
  EXPECT_EQ(result["renamed"][0]["new"], "VOX HD");
  EXPECT_EQ(result["moved"][0]["to"], 39);
  EXPECT_EQ(result["lists"][0]["order_changed"], true);
}

TEST_F(StcDiffTest, TellsAChannelMovedToAnotherTransponder) {
  const fs::path changed = ChangedSample("Retuned", [](std::string text) {
    // WELT (sid 12060 on 12480 V, a member of list 2) moves to 12544 H, a
    // transponder of its own at its symbol rate.
    const std::string welt = ItemBlock(text, "28");
    std::string moved = Replaced(welt, "<p>v</p>", "<p>h</p>");
    moved = Replaced(moved, "<transponderFreq>12480", "<transponderFreq>12544");
    return Replaced(text, welt, moved);
  });
  const StcRun run = stc_.Run({"diff", kSample.string(), changed.string()});
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_EQ(run.out,
            "moved \"WELT\" from transponder 12480 V to 12544 H\n"
            "removed transponder Astra 19.2E 12480 V 27500\n"
            "added transponder Astra 19.2E 12544 H 27500\n");
}

TEST_F(StcDiffTest, ASetThatDoesNotOpenIsTrouble) {
  const StcRun run = stc_.Run(
      {"diff", kSample.string(), (stc_.folder() / "none.tvtpp").string()});
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("none.tvtpp does not open: no such file"),
            std::string::npos)
      << run.err;
}

}  // namespace
}  // namespace tovalu
