// stc read and stc write as a user runs them, with folders standing in for
// USB sticks: the backup on a stick is opened and summarised, a set reaches a
// stick's root, and the log files tell what happened.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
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
using testing::Not;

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

  // stc with `arguments` as a user's shell runs it, for what the runner does
  // not offer: `environment` replaces the user's folders (none unset),
  // `input` is its standard input.
  StcRun Stc(const std::string& arguments, std::string environment = "",
             const std::string& input = "") {
    std::ofstream(folder_ / "in") << input;
    if (environment.empty()) {
      environment = "HOME=" + stc_.home().string() +
                    " XDG_DATA_HOME=" + stc_.data().string() +
                    " TMPDIR=" + stc_.tmp().string();
    }
    return stc_.RunProgram({"sh", "-c",
                            "exec env -u XDG_DATA_HOME -u XDG_CONFIG_HOME " +
                                environment + " " + TOVALU_STC_PATH +
                                " --plugin " + StcRunner::PluginPath() + " " +
                                arguments + " < " + (folder_ / "in").string()});
  }
  std::string Stick() { return (folder_ / "stick").string(); }
  // The satellite set as STEM.tvtpp, .rdtpp and .lktpp.
  static void PutBackup(const fs::path& stem) {
    fs::create_directories(stem.parent_path());
    for (const char* extension : {".tvtpp", ".rdtpp", ".lktpp"}) {
      fs::copy_file(kFixtures / "satellite" / (std::string("set") + extension),
                    stem.string() + extension);
    }
  }
  // Every file below `folder` with its bytes.
  static std::string Snapshot(const fs::path& folder) {
    std::set<std::string> paths;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      paths.insert(entry.path().string());
    }
    std::string all;
    for (const std::string& path : paths) {
      all += path + "\n" + ReadAll(path) + "\n";
    }
    return all;
  }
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

// Links on the stick lead back into it, fan out and lead off it; the read
// visits each folder once and offers each backup once.
TEST_F(StcTransferTest, ReadOffersEachBackupOnceWhateverLinksTheStickHolds) {
  const fs::path stick = folder_ / "stick";
  fs::path level = stick / "Backup";
  fs::create_directories(level);
  PutBackup(stick / "Backup" / "clone");
  PutBackup(stick / "other");
  fs::create_directory_symlink(stick, stick / "Backup" / "self");
  fs::create_directory_symlink(stick / "Backup", stick / "Backup" / "again");
  fs::create_directories(folder_ / "home" / "private");
  PutBackup(folder_ / "home" / "private" / "clone");
  fs::create_directory_symlink(folder_ / "home", stick / "away");
  // Two links per level to the next: 2^20 ways down for a search that
  // follows them.
  for (int i = 0; i < 20; ++i) {
    fs::create_directories(level / "n");
    fs::create_directory_symlink(level / "n", level / "a");
    fs::create_directory_symlink(level / "n", level / "b");
    level /= "n";
  }
  const StcRun run = Stc("read --stick " + Stick() + " --yes");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_THAT(run.err, HasSubstr("  1) other.tvtpp\n  2) Backup/clone.tvtpp\n"
                                 "OK (answered without asking)"));
}

// On a terminal every prompt ends with the input, and a choice can be
// declined; either way the read stops without opening anything or blaming
// the stick.
TEST_F(StcTransferTest, ReadStopsWhereTheTerminalDeclinesOrEnds) {
  PutBackup(folder_ / "stick" / "clone");
  PutBackup(folder_ / "stick" / "A" / "other");
  for (const char* input : {"\nc\n", "\n", ""}) {
    SCOPED_TRACE(input);
    const StcRun run = Stc("read --stick " + Stick(), "", input);
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.err, HasSubstr("no backup was read"));
    EXPECT_THAT(run.err, Not(HasSubstr("No settings file")));
    EXPECT_THAT(run.err, Not(HasSubstr("failed")));
  }
  const StcRun declined = Stc("read --stick " + Stick(), "", "\nc\n");
  EXPECT_THAT(declined.err, HasSubstr("[number] that choice, [c] none: "));
}

// A new account: no data folder, no ~/.local/share. The logs find a place all
// the same, and the transfers report what they did.
TEST_F(StcTransferTest, TransfersOnANewAccountLeaveTheirLogsInIt) {
  fs::create_directories(folder_ / "new");
  PutBackup(folder_ / "stick" / "clone");
  const std::string environment = "HOME=" + (folder_ / "new").string() +
                                  " TMPDIR=" + (folder_ / "tmp").string();
  const StcRun read = Stc("read --stick " + Stick() + " --yes", environment);
  ASSERT_EQ(read.status, 0) << read.err;
  const StcRun write =
      Stc("write " + (kFixtures / "satellite" / "set.tvtpp").string() +
              " --stick " + Stick() + " --yes",
          environment);
  ASSERT_EQ(write.status, 0) << write.err;
  const fs::path logs = folder_ / "new" / ".local" / "share" / "Tovalu";
  for (const char* name :
       {"TovaluSTCread.logc", "TovaluSTCwrite.logc", "TovaluSTCread.1st"}) {
    EXPECT_TRUE(fs::exists(logs / name)) << name;
  }
}

// A write that fails on its second file leaves the stick's old set as it was,
// byte for byte, and no temporary file.
TEST_F(StcTransferTest, FailedWriteLeavesTheOldSetWhole) {
  const fs::path stick = folder_ / "stick";
  for (const char* extension : {".tvtpp", ".lktpp"}) {
    std::ofstream(stick / (std::string("TovaluSTC") + extension))
        << "the old set's " << extension << " file";
  }
  // A folder in the second file's place.
  fs::create_directory(stick / "TovaluSTC.rdtpp");
  const std::string before = Snapshot(stick);
  const StcRun run =
      Stc("write " + (kFixtures / "satellite" / "set.tvtpp").string() +
          " --stick " + Stick() + " --yes");
  EXPECT_EQ(run.status, 1);
  EXPECT_THAT(run.err, HasSubstr("Copying to the USB stick failed: "));
  EXPECT_THAT(run.err, HasSubstr("The files on the USB stick are unchanged."));
  EXPECT_THAT(run.err, HasSubstr("the set did not reach a USB stick"));
  EXPECT_EQ(Snapshot(stick), before);
}

}  // namespace
}  // namespace tovalu
