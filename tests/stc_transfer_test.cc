// stc read and stc write as a user runs them, with folders standing in for
// USB sticks: the backup on a stick is opened and summarised, a set reaches a
// stick's root, and the log files tell what happened.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "gmock/gmock.h"
#include "gtest/gtest.h"

namespace tovalu {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

std::string ReadAll(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

const fs::path kFixtures = TOVALU_FIXTURES;

// A user's home, data and temp folders of their own, and two sticks.
class StcTransferTest : public testing::Test {
 protected:
  StcTransferTest()
      : folder_(fs::temp_directory_path() /
                ("stc_transfer_" + std::to_string(::getpid()))) {
    for (const char* sub :
         {"home/Documents", "data", "tmp", "stick", "empty"}) {
      fs::create_directories(folder_ / sub);
    }
  }
  ~StcTransferTest() override { fs::remove_all(folder_); }

  struct Run {
    int status;
    std::string out, err;
  };
  Run Stc(const std::string& arguments) {
    const std::string command =
        "HOME=" + (folder_ / "home").string() +
        " XDG_DATA_HOME=" + (folder_ / "data").string() +
        " TMPDIR=" + (folder_ / "tmp").string() + " " + TOVALU_STC_PATH +
        " --plugin " + TOVALU_PLUGIN_PATH + " " + arguments +
        " < /dev/null > " + (folder_ / "out").string() + " 2> " +
        (folder_ / "err").string();
    const int status = std::system(command.c_str());
    return {WEXITSTATUS(status), ReadAll(folder_ / "out"),
            ReadAll(folder_ / "err")};
  }
  std::string Stick() { return (folder_ / "stick").string(); }
  std::string LogText(const std::string& name) {
    return Stc("log " + (folder_ / "data" / "Tovalu" / name).string()).out;
  }

  fs::path folder_;
};

TEST_F(StcTransferTest, ReadOpensTheBackupOnTheStick) {
  fs::create_directories(folder_ / "stick" / "Backup");
  for (const char* extension : {".tvtpp", ".rdtpp", ".lktpp"}) {
    fs::copy_file(
        kFixtures / "satellite" / (std::string("set") + extension),
        folder_ / "stick" / "Backup" / (std::string("clone") + extension));
  }
  const Run run = Stc("read --stick " + Stick() + " --yes");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_THAT(run.out,
              HasSubstr("set:             " + Stick() +
                        "/Backup/clone.tvtpp\n"
                        "channels:        6 (TV 4, radio 2, links 0)"));
  EXPECT_THAT(run.err, HasSubstr("Then connect the USB stick to your PC"));
  EXPECT_THAT(LogText("TovaluSTCread.logc"),
              HasSubstr("Open File successfull"));
  EXPECT_TRUE(fs::exists(folder_ / "data" / "Tovalu" / "TovaluSTCread.1st"));
}

TEST_F(StcTransferTest, ReadWithoutABackupFails) {
  const Run run =
      Stc("read --stick " + (folder_ / "empty").string() + " --yes");
  EXPECT_EQ(run.status, 1);
  EXPECT_THAT(run.err, HasSubstr("No settings file (*.tvtpp) found"));
  EXPECT_THAT(run.err, HasSubstr("no backup was read"));
}

TEST_F(StcTransferTest, WritePutsTheSetOnTheSticksRoot) {
  const Run run =
      Stc("write " + (kFixtures / "satellite" / "set.tvtpp").string() +
          " --stick " + Stick() + " --yes");
  ASSERT_EQ(run.status, 0) << run.err;
  for (const char* name :
       {"TovaluSTC.tvtpp", "TovaluSTC.rdtpp", "TovaluSTC.lktpp"}) {
    SCOPED_TRACE(name);
    EXPECT_THAT(run.out, HasSubstr("copied " + Stick() + "/" + name + "\n"));
    EXPECT_EQ(ReadAll(folder_ / "stick" / name),
              ReadAll(folder_ / "tmp" / "Tovalu" / name));
  }
  EXPECT_THAT(ReadAll(folder_ / "stick" / "TovaluSTC.tvtpp"),
              HasSubstr("Das Erste HD"));
  EXPECT_THAT(LogText("TovaluSTCwrite.logc"), HasSubstr("Ende Settings"));
}

TEST_F(StcTransferTest, WriteToAMissingStickFailsAndSaysSo) {
  const Run run =
      Stc("write " + (kFixtures / "satellite" / "set.tvtpp").string() +
          " --stick " + (folder_ / "gone").string() + " --yes --firmware");
  EXPECT_EQ(run.status, 1);
  EXPECT_THAT(run.err, HasSubstr("Copying to the USB stick failed: "));
  EXPECT_FALSE(fs::exists(folder_ / "gone"));
  EXPECT_THAT(LogText("TovaluSTCfirmwarewrite.logc"), HasSubstr("fn: "));
}

}  // namespace
}  // namespace tovalu
