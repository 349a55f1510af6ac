// stc save as a user runs it: the bundled sample saved through the plug-in's
// exports, the saved set saved again, and the failures it reports.
#include <filesystem>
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

const fs::path kSample = StcRunner::SamplePath();

class StcSaveTest : public testing::Test {
 protected:
  StcSaveTest() {
    fs::create_directories(folder_ / "first");
    fs::create_directories(folder_ / "second");
  }

  StcRun Save(const fs::path& in, const fs::path& out) {
    return stc_.Run({"save", in.string(), out.string()});
  }

  StcRunner stc_;
  const fs::path folder_ = stc_.folder();
};

TEST_F(StcSaveTest, SavesTheSampleAndTheSavedSetAgainUnchanged) {
  const StcRun first = Save(kSample, folder_ / "first" / "Set.tvtpp");
  ASSERT_EQ(first.status, 0) << first.err;
  const std::string tv = (folder_ / "first" / "Set.tvtpp").string();
  EXPECT_NE(first.out.find(tv + ": "), std::string::npos);
  EXPECT_NE(first.out.find("48 items, 5 lists"), std::string::npos);
  EXPECT_NE(first.out.find("12 items, 5 lists"), std::string::npos);
  EXPECT_NE(first.out.find("4 items, 5 lists"), std::string::npos);

  const StcRun second = Save(tv, folder_ / "second" / "Set.tvtpp");
  ASSERT_EQ(second.status, 0) << second.err;
  for (const char* extension : {".tvtpp", ".rdtpp", ".lktpp"}) {
    SCOPED_TRACE(extension);
    const std::string name = std::string("Set") + extension;
    EXPECT_EQ(ReadFileBytes(folder_ / "second" / name),
              ReadFileBytes(folder_ / "first" / name));
  }
}

TEST_F(StcSaveTest, ReportsWhatIsNotWritten) {
  const StcRun run = Save(kSample, folder_ / "missing" / "Set.tvtpp");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("could not be saved to disk"), std::string::npos);
  EXPECT_NE(run.err.find("Set.tvtpp was not written"), std::string::npos);
  EXPECT_EQ(run.out.find("saved"), std::string::npos);  // nothing was

  const StcRun unopened = Save(folder_ / "none.tvtpp", folder_ / "Set.tvtpp");
  EXPECT_EQ(unopened.status, 1);
  EXPECT_NE(unopened.err.find("does not open"), std::string::npos);
}

// A folder where the links file would go: the save is refused before it
// writes, the old set stays whole, and the message names that file.
TEST_F(StcSaveTest, ASetIsReplacedWholeOrNotAtAll) {
  ASSERT_EQ(Save(kSample, folder_ / "first" / "Set.tvtpp").status, 0);
  fs::remove(folder_ / "first" / "Set.lktpp");
  fs::create_directory(folder_ / "first" / "Set.lktpp");
  const std::string tv_before = ReadFileBytes(folder_ / "first" / "Set.tvtpp");
  const StcRun run = Save(StcRunner::FixturesFolder() / "links" / "set.tvtpp",
                          folder_ / "first" / "Set.tvtpp");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("File " + (folder_ / "first" / "Set.lktpp").string() +
                         " could not be saved to disk (it is a folder or no "
                         "regular file). The set on disk was left as it was."),
            std::string::npos)
      << run.err;
  EXPECT_EQ(ReadFileBytes(folder_ / "first" / "Set.tvtpp"), tv_before);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_ / "first"),
                          fs::directory_iterator()),
            3);
}

// Two processes that share a temp folder (and so the work-copy names) open
// and save different sets at the same time: each gets exactly its own set.
TEST_F(StcSaveTest, ParallelSavesOfTwoSetsEachGiveTheirOwnSet) {
  const fs::path sets[] = {
      kSample, StcRunner::FixturesFolder() / "satellite" / "set.tvtpp"};
  const auto saved = [](const fs::path& folder) {
    std::string bytes;
    for (const char* extension : {".tvtpp", ".rdtpp", ".lktpp"}) {
      bytes += ReadFileBytes(folder / (std::string("Set") + extension));
      bytes += '\0';
    }
    return bytes;
  };
  // Each set saved alone first, by a runner with a temp folder of its own.
  std::string alone[2];
  for (int k = 0; k < 2; ++k) {
    StcRunner own;
    ASSERT_EQ(own.Run({"save", sets[k].string(),
                       (own.folder() / "Set.tvtpp").string()})
                  .status,
              0);
    alone[k] = saved(own.folder());
    ASSERT_GT(alone[k].size(), 1000u);
  }
  // Then both at once, ten times, sharing this runner's temp folder.
  const auto save_command = [](const fs::path& in, const fs::path& out) {
    return "'" + std::string(TOVALU_STC_PATH) + "' --plugin '" +
           StcRunner::PluginPath() + "' save '" + in.string() + "' '" +
           out.string() + "' > /dev/null 2>&1";
  };
  for (int round = 0; round < 10; ++round) {
    std::string both;
    fs::path out[2];
    for (int k = 0; k < 2; ++k) {
      out[k] =
          folder_ / ("round" + std::to_string(round) + "_" + std::to_string(k));
      fs::create_directories(out[k]);
      both += save_command(sets[k], out[k] / "Set.tvtpp") + " & ";
    }
    both += "wait";
    ASSERT_EQ(stc_.RunProgram({"sh", "-c", both}).status, 0);
    for (int k = 0; k < 2; ++k) {
      SCOPED_TRACE(std::to_string(round) + " " + std::to_string(k));
      EXPECT_EQ(saved(out[k]), alone[k]);
    }
  }
  // Nothing is left beside the work copy in the shared temp folder.
  for (const auto& entry : fs::recursive_directory_iterator(stc_.tmp())) {
    EXPECT_EQ(entry.path().extension(), entry.is_directory() ? "" : ".tmp")
        << entry.path();
  }
}

}  // namespace
}  // namespace tovalu
