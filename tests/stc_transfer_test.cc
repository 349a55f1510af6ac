// stc read and stc write as a user runs them, with folders standing in for
// USB sticks: the backup on a stick is opened and summarised, a set reaches a
// stick's root, and the log files tell what happened.
#include <filesystem>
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

std::string ReadAll(const fs::path& path) { return ReadFileBytes(path); }

// A user's home, data and temp folders of their own, and two sticks.
class StcTransferTest : public testing::Test {
 protected:
  StcTransferTest() {
    for (const char* sub : {"stick", "empty"}) {
      fs::create_directories(folder_ / sub);
    }
  }

  std::string Stick() { return (folder_ / "stick").string(); }
  std::string LogText(const std::string& name) {
    return stc_.Run({"log", (stc_.data() / "Tovalu" / name).string()}).out;
  }

  StcRunner stc_;
  const fs::path folder_ = stc_.folder();
};

TEST_F(StcTransferTest, ReadOpensTheBackupOnTheStick) {
  fs::create_directories(folder_ / "stick" / "Backup");
  for (const char* extension : {".tvtpp", ".rdtpp", ".lktpp"}) {
    fs::copy_file(
        kFixtures / "satellite" / (std::string("set") + extension),
        folder_ / "stick" / "Backup" / (std::string("clone") + extension));
  }
  const StcRun run = stc_.Run({"read", "--stick", Stick(), "--yes"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_THAT(run.out,
              HasSubstr("set:             " + Stick() +
                        "/Backup/clone.tvtpp\n"
                        "channels:        6 (TV 4, radio 2, links 0)"));
  EXPECT_THAT(run.err, HasSubstr("Then connect the USB stick to your PC"));
  EXPECT_THAT(LogText("TovaluSTCread.logc"),
              HasSubstr("Open File successfull"));
  EXPECT_TRUE(fs::exists(stc_.data() / "Tovalu" / "TovaluSTCread.1st"));
}

TEST_F(StcTransferTest, ReadWithoutABackupFails) {
  const StcRun run =
      stc_.Run({"read", "--stick", (folder_ / "empty").string(), "--yes"});
  EXPECT_EQ(run.status, 1);
  EXPECT_THAT(run.err, HasSubstr("No settings file (*.tvtpp) found"));
  EXPECT_THAT(run.err, HasSubstr("no backup was read"));
}

TEST_F(StcTransferTest, WritePutsTheSetOnTheSticksRoot) {
  const StcRun run =
      stc_.Run({"write", (kFixtures / "satellite" / "set.tvtpp").string(),
                "--stick", Stick(), "--yes"});
  ASSERT_EQ(run.status, 0) << run.err;
  for (const char* name :
       {"TovaluSTC.tvtpp", "TovaluSTC.rdtpp", "TovaluSTC.lktpp"}) {
    SCOPED_TRACE(name);
    EXPECT_THAT(run.out, HasSubstr("copied " + Stick() + "/" + name + "\n"));
    EXPECT_EQ(ReadAll(folder_ / "stick" / name),
              ReadAll(stc_.tmp() / "Tovalu" / name));
  }
  EXPECT_THAT(ReadAll(folder_ / "stick" / "TovaluSTC.tvtpp"),
              HasSubstr("Das Erste HD"));
  EXPECT_THAT(LogText("TovaluSTCwrite.logc"), HasSubstr("Ende Settings"));
}

TEST_F(StcTransferTest, WriteToAMissingStickFailsAndSaysSo) {
  const StcRun run =
      stc_.Run({"write", (kFixtures / "satellite" / "set.tvtpp").string(),
                "--stick", (folder_ / "gone").string(), "--yes", "--firmware"});
  EXPECT_EQ(run.status, 1);
  EXPECT_THAT(run.err, HasSubstr("Copying to the USB stick failed: "));
  EXPECT_FALSE(fs::exists(folder_ / "gone"));
  EXPECT_THAT(LogText("TovaluSTCfirmwarewrite.logc"), HasSubstr("fn: "));
}

}  // namespace
}  // namespace tovalu
