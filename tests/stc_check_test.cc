// stc check as a user runs it before writing to the receiver: a clean set,
// a set whose documents lose names, members and whole documents, and a set
// beyond the receiver's limits.
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "gmock/gmock.h"
#include "gtest/gtest.h"
#include "testing/fixture_files.h"
#include "testing/stc_runner.h"

namespace tovalu {
namespace {

using testing_support::ReadFileBytes;
using testing_support::StcRun;
using testing_support::StcRunner;

namespace fs = std::filesystem;
using testing::HasSubstr;

const fs::path kFixtures = StcRunner::FixturesFolder();

class StcCheckTest : public testing::Test {
 protected:
  StcRunner stc_;
};

TEST_F(StcCheckTest, ACleanSetLosesNothing) {
  for (const fs::path& set : {kFixtures / "satellite" / "set.tvtpp",
                              kFixtures / "terrestrial_cable" / "set.tvtpp"}) {
    SCOPED_TRACE(set);
    const StcRun run = stc_.Run({"check", set.string()});
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_EQ(run.out, set.string() +
                           ": nothing would be lost or changed by a save or "
                           "a write to the receiver\n");
    const StcRun json = stc_.Run({"check", set.string(), "--json"});
    EXPECT_EQ(json.status, 0);
    EXPECT_EQ(nlohmann::json::parse(json.out)["lossless"], true);
  }
}

// The sample's "–" in "Wetter – Aktuell" becomes "-" in the records.
TEST_F(StcCheckTest, TellsTheSamplesChangedName) {
  const StcRun run = stc_.Run({"check", StcRunner::SamplePath().string()});
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_THAT(run.out,
              HasSubstr(": a save or a write to the receiver would lose or "
                        "change:\n1 names the receiver's records cannot hold, "
                        "changed\n  channel 63: \"Wetter – Aktuell\" -> "
                        "\"Wetter - Aktuell\"\n"));
}

// The documents' faults are the ones the open itself finds and tells.
TEST_F(StcCheckTest, NamesACompanionWithoutDeclaration) {
  const fs::path set = kFixtures / "junk_companion" / "set.tvtpp";
  const StcRun run = stc_.Run({"check", set.string()});
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_NE(run.out.find("  the radio document " +
                         (set.parent_path() / "set.rdtpp").string() +
                         " is without an XML declaration\n"),
            std::string::npos)
      << run.out;
}

// A member of a list the open leaves out (its id names no list) is shown by
// the id the document gives, not by a list number that does not exist; the
// open's own message tells the lists left out.
TEST_F(StcCheckTest, NamesAListLeftOutByItsId) {
  const fs::path set = kFixtures / "list_ids" / "set.tvtpp";
  const StcRun run = stc_.Run({"check", set.string()});
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_THAT(run.out, HasSubstr("  list id \"-3\" (left out): item id 7\n"));
  EXPECT_THAT(run.err, HasSubstr("1 favourite list had an id outside 0 to 99 "
                                 "and was left out, with 2 channel "
                                 "memberships."));
}

TEST_F(StcCheckTest, TellsWhatTheDocumentsLose) {
  const fs::path set = kFixtures / "check_losses" / "set.tvtpp";
  const StcRun run = stc_.Run({"check", set.string()});
  EXPECT_EQ(run.status, 1) << run.err;
  const fs::path folder = set.parent_path();
  EXPECT_EQ(run.out,
            set.string() +
                ": a save or a write to the receiver would lose or change:\n"
                "2 documents missing or damaged\n"
                "  the radio document " +
                (folder / "set.rdtpp").string() +
                " is cut short\n"
                "  the links document " +
                (folder / "set.lktpp").string() +
                " is missing\n"
                "1 list members that name no channel, dropped\n"
                "  list 1 \"Favoriten\": item id 99\n"
                "2 names the receiver's records cannot hold, changed\n"
                "  channel 1: \"Łódź TV\" -> \"" +
                run.out.substr(run.out.find("TV\" -> \"") + 8));
  EXPECT_THAT(run.out, HasSubstr("\n  channel 2: \"€uro News\" -> \""));

  const StcRun json = stc_.Run({"check", set.string(), "--json"});
  EXPECT_EQ(json.status, 1);
  const nlohmann::json result = nlohmann::json::parse(json.out);
  EXPECT_EQ(result["lossless"], false);
  ASSERT_EQ(result["findings"].size(), 3u);
  EXPECT_EQ(result["findings"][2]["kind"], "names_changed");
  EXPECT_EQ(result["findings"][2]["details"][0]["old"], "Łódź TV");
}

// A set of `tv_count` TV channels, each on a transponder of its own, on up to
// 260 satellites, then one radio channel and one link; channel 4550 is in a
// list.
void WriteLargeSet(const fs::path& set, int tv_count) {
  std::ofstream tv(set, std::ios::binary);
  tv << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<TDocument>\r\n"
        "  <items>\r\n";
  for (int i = 0; i < tv_count; ++i) {
    tv << "    <tvService id=\"" << i << "\" epgMarked=\"0\">\r\n"
       << "      <name>TV " << i + 1 << "</name>\r\n"
       << "      <details>\r\n        <config type=\"satellite\">\r\n"
       << "          <sid>" << i + 1 << "</sid>\r\n"
       << "          <msys>dvb-s</msys>\r\n"
       << "          <symRate>27500</symRate>\r\n          <p>h</p>\r\n"
       << "          <transponderFreq>" << 10000 + i << "</transponderFreq>\r\n"
       << "          <satellite position=\"" << i % 260 + 1 << "\">Sat "
       << i % 260 + 1 << "</satellite>\r\n"
       << "        </config>\r\n      </details>\r\n"
       << "    </tvService>\r\n";
  }
  tv << "  </items>\r\n  <lists>\r\n"
        "    <list id=\"0\" name=\"Fav\" lock=\"false\">\r\n"
        "      <ref>4549</ref>\r\n    </list>\r\n"
        "  </lists>\r\n</TDocument>\r\n";
  std::ofstream radio(fs::path(set).replace_extension(".rdtpp"),
                      std::ios::binary);
  radio << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<TDocument>\r\n"
           "  <items>\r\n    <radioService id=\"9000\" epgMarked=\"0\">\r\n"
           "      <name>Radio</name>\r\n    </radioService>\r\n"
           "  </items>\r\n  <lists>\r\n  </lists>\r\n</TDocument>\r\n";
  std::ofstream(fs::path(set).replace_extension(".lktpp"), std::ios::binary)
      << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<TDocument>\r\n"
         "  <items>\r\n    <link id=\"9001\" hideURL=\"false\">\r\n"
         "      <url>http://example.org/live</url>\r\n"
         "      <title>Link</title>\r\n      <genres/>\r\n    </link>\r\n"
         "  </items>\r\n  <lists>\r\n  </lists>\r\n</TDocument>\r\n";
}

TEST_F(StcCheckTest, TellsWhatIsBeyondTheReceiversLimits) {
  const fs::path set = stc_.folder() / "large.tvtpp";
  WriteLargeSet(set, 4600);
  const StcRun run = stc_.Run({"check", set.string()});
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_THAT(run.out,
              HasSubstr("102 channels beyond the receiver's 4500, not saved "
                        "(TV 100, radio 1, links 1)\n"
                        "  channel 4501 \"TV 4501\" (TV)\n"));
  EXPECT_THAT(run.out, HasSubstr("  ... and 82 more\n"));
  EXPECT_THAT(run.out,
              HasSubstr("1 favourite-list memberships the receiver will not "
                        "get\n  list 1 \"Fav\": channel 4550 \"TV 4550\" "
                        "(TV)\n"));
  // The radio channel, without details, has a transponder of its own too.
  EXPECT_THAT(run.out, HasSubstr("1601 transponders beyond the receiver's "
                                 "3000, not saved\n"));
  EXPECT_THAT(run.out, HasSubstr("1601 channels on those transponders, saved "
                                 "without their tuning data\n"
                                 "  channel 3001 \"TV 3001\" (TV)\n"));
  EXPECT_THAT(run.out, HasSubstr("6 satellites beyond the receiver's 254\n"));

  const StcRun json = stc_.Run({"check", set.string(), "--json"});
  const nlohmann::json result = nlohmann::json::parse(json.out);
  ASSERT_EQ(result["findings"][0]["kind"], "channels_over_limit");
  EXPECT_EQ(result["findings"][0]["details"].size(), 102u);
  EXPECT_EQ(result["findings"][0]["details"][100]["name"], "Radio");
}

// The save puts the links ahead of the radio channels: with one place left
// for the two, the radio channel is the one not saved.
TEST_F(StcCheckTest, CountsTheChannelsInTheOrderTheSaveWritesThem) {
  const fs::path set = stc_.folder() / "full.tvtpp";
  WriteLargeSet(set, 4499);
  const StcRun run = stc_.Run({"check", set.string()});
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_THAT(run.out,
              HasSubstr("1 channels beyond the receiver's 4500, not saved "
                        "(TV 0, radio 1, links 0)\n"
                        "  channel 4500 \"Radio\" (radio)\n"));
}

}  // namespace
}  // namespace tovalu
