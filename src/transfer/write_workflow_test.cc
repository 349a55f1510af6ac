// The write-to-receiver workflow through ExportWrite's work (Plugin::Write).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "transfer/dialog_text.h"
#include "transfer/message_dialog.h"
#include "transfer/transfer_steps.h"
#include "transfer/transfer_test_host.h"
#include "transfer/transfer_texts.h"

namespace tovalu {
namespace {

using testing::HasSubstr;
using testing::Not;

// The three files of one set share a base name and differ only in extension; the tests look each
// one up both in the temp folder and on the stick's root.
constexpr const char* kSetFiles[] = {"TovaluSTC.tvtpp", "TovaluSTC.rdtpp",
                                     "TovaluSTC.lktpp"};

// A set was opened (its work copy is the base of the save), then written.
class WriteWorkflowTest : public testing_support::TransferTestHost {
 protected:
  // Each test starts with the "satellite" set opened as work copy kWorkCopy, so the write has a
  // saved document to base its save on.
  WriteWorkflowTest() {
    PutSet("satellite", "/sets/satellite/set.tvtpp");
    EXPECT_TRUE(
        plugin_.OpenFile("/sets/satellite/set.tvtpp", host_.data(), kWorkCopy));
  }
  // Firmware 0 gives the ordinary write; a nonzero value such as 101 switches the log file, as
  // FirmwareWriteHasItsOwnLogFile shows.
  int32_t Write(int32_t firmware = 0) {
    return plugin_.Write(Arguments("C:\\sets\\mine.tvtpp", firmware));
  }
  std::string Temp(const char* name) { return folders().TempFolder + name; }
  // A message as the fake platform records a dialog label: the text plus five spaces, converted
  // for language index 1 (English). The German test converts the same padding with index 0.
  std::u16string Label(std::string_view message) {
    return ConvertDialogText(std::string(message) + "     ", 1);
  }
  // Files below `folder`, partly written ones included.
  std::vector<std::string> FilesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& [path, bytes] : platform_.files) {
      if (path.starts_with(folder)) names.push_back(path);
    }
    return names;
  }
};

TEST_F(WriteWorkflowTest, CopiesTheThreeFilesToTheSticksRoot) {
  const std::string root = AddStick('E');
  // An older tvtpp is already on the stick, so this test also shows it being replaced.
  platform_.files[root + "TovaluSTC.tvtpp"] = "an older set";
  EXPECT_EQ(Write(), 0);
  for (const char* name : kSetFiles) {
    SCOPED_TRACE(name);
    // Each copy on the stick must equal the temp-folder file of the same name byte for byte.
    ASSERT_TRUE(platform_.files.contains(root + name));
    EXPECT_EQ(platform_.files.at(root + name), platform_.files.at(Temp(name)));
  }
  // The channel text comes from the opened "satellite" set, so the stick holds this save rather
  // than a default.
  EXPECT_THAT(platform_.files.at(root + "TovaluSTC.tvtpp"),
              HasSubstr("Das Erste HD"));
  // Exactly three files means no replacement leftovers stay on the stick.
  EXPECT_EQ(FilesIn(root).size(), 3u);
  // With a single stick there is no drive choice, so the instruction is the only dialog.
  ASSERT_EQ(platform_.dialogs.size(), 1u);
  EXPECT_EQ(platform_.dialogs[0].label,
            ConvertDialogText(
                PrepareDialogText(WriteInstruction(1)).message + "     ", 1));
  // "status:" is the empty status text set at the start; "hide" comes at the end.
  EXPECT_EQ(progress_.calls, (std::vector<std::string>{"status:", "hide"}));

  const std::string log = LogText("TovaluSTCwrite.logc");
  // The fake clock stamps every log line with the same time, so whole lines can be matched.
  EXPECT_THAT(log, HasSubstr("14:03:07.045 fn: C:\\sets\\mine.tvtpp\r\n"));
  EXPECT_THAT(log, HasSubstr("14:03:07.045 Settings\r\n" +
                             platform_.files.at(Temp("TovaluSTC.tvtpp")) +
                             "\r\nEnde Settings\r\n"));
  EXPECT_THAT(log, HasSubstr("PrepareSave"));  // the document log
  // A write never creates the first-read file in the app-data folder.
  EXPECT_FALSE(
      platform_.files.contains(folders().AppDataFolder + "TovaluSTCread.1st"));
}

TEST_F(WriteWorkflowTest, FirmwareWriteHasItsOwnLogFile) {
  AddStick('E');
  Write(101);
  EXPECT_TRUE(platform_.files.contains(folders().AppDataFolder +
                                       "TovaluSTCfirmwarewrite.logc"));
  EXPECT_FALSE(platform_.files.contains(folders().AppDataFolder +
                                        "TovaluSTCwrite.logc"));
}

// The cancel answers the instruction dialog. WriteToReceiver then returns before Hide and before
// logging the Settings block, which is why only "status:" is recorded.
TEST_F(WriteWorkflowTest, CancelCopiesNothingAndLeavesTheWindow) {
  const std::string root = AddStick('E');
  platform_.dialog_answers.push_back(DialogAnswer{kDialogCancelled});
  EXPECT_EQ(Write(), 0);
  EXPECT_TRUE(FilesIn(root).empty());
  EXPECT_EQ(progress_.calls, (std::vector<std::string>{"status:"}));
  EXPECT_THAT(LogText("TovaluSTCwrite.logc"), Not(HasSubstr("Ende Settings")));
}

TEST_F(WriteWorkflowTest, NoStickIsToldInTheDialogAndTheStatusText) {
  // No stick was added, so the second dialog reports that no USB device was found. It offers OK
  // only, and the same news goes to the status text, which is then repainted.
  EXPECT_EQ(Write(), 0);
  ASSERT_EQ(platform_.dialogs.size(), 2u);
  EXPECT_EQ(platform_.dialogs[1].label, Label(kNoUsbDeviceMessage));
  EXPECT_FALSE(platform_.dialogs[1].cancel);
  EXPECT_EQ(progress_.calls,
            (std::vector<std::string>{"status:", "status:No USB stick found.",
                                      "repaint", "hide"}));
}

TEST_F(WriteWorkflowTest, UserChoosesAmongSeveralSticks) {
  const std::string first = AddStick('E');
  const std::string second = AddStick('F', "RECEIVER");
  // The first answer accepts the instruction; the second picks the second listed drive, F, as the
  // file counts below confirm.
  platform_.dialog_answers = {DialogAnswer{1}, DialogAnswer{1, false, 1}};
  Write();
  ASSERT_EQ(platform_.dialogs.size(), 2u);
  EXPECT_EQ(platform_.dialogs[1].label, Label(WriteDrivePrompt(1)));
  EXPECT_EQ(platform_.dialogs[1].choice->items,
            (std::vector<std::u16string>{u"E", u"F:\\  RECEIVER"}));
  EXPECT_TRUE(FilesIn(first).empty());
  EXPECT_EQ(FilesIn(second).size(), 3u);
}

TEST_F(WriteWorkflowTest, StickGoneBeforeTheCopyIsToldAndLeavesNoFile) {
  const std::string root = AddStick('E');
  // The drive was already listed when its folder disappears, so the failure comes from the copy
  // and not from the search.
  platform_.folders.erase("/media/E");  // pulled out after it was listed
  EXPECT_EQ(Write(), 0);
  ASSERT_EQ(platform_.dialogs.size(), 2u);
  EXPECT_EQ(
      platform_.dialogs[1].label,
      Label("Copying to the USB stick failed: " + root + "TovaluSTC.tvtpp"));
  EXPECT_TRUE(FilesIn(root).empty());
  EXPECT_THAT(LogText("TovaluSTCwrite.logc"),
              HasSubstr("/media/E/TovaluSTC.tvtpp: No such file or directory"));
}

TEST_F(WriteWorkflowTest, FailedReplacementKeepsTheOldFileAndNoPartOfTheNew) {
  const std::string root = AddStick('E');
  platform_.files[root + "TovaluSTC.rdtpp"] = "old radio";
  platform_.unwritable.insert(root + "TovaluSTC.rdtpp");
  // Language index 0 selects the German message.
  host().Set(host_context::kLanguage, 0);
  Write();
  ASSERT_EQ(platform_.dialogs.size(), 2u);
  EXPECT_EQ(platform_.dialogs[1].label,
            ConvertDialogText("Kopieren auf den USB Stick fehlgeschlagen: " +
                                  root + "TovaluSTC.rdtpp     ",
                              0));
  // The unwritable file keeps its old bytes.
  EXPECT_EQ(platform_.files.at(root + "TovaluSTC.rdtpp"), "old radio");
  // The copy ends at the first failure.
  EXPECT_EQ(FilesIn(root),
            (std::vector<std::string>{root + "TovaluSTC.rdtpp",
                                      root + "TovaluSTC.tvtpp"}));
}

TEST_F(WriteWorkflowTest, SetOfAnEarlierWriteNeverReachesTheStick) {
  // A plug-in that opened nothing has no base for the save.
  FakePlatform& platform = platform_;
  // A second plug-in on the same fake platform that has opened no set.
  Plugin fresh(platform);
  fresh.BaseVersion();
  fresh.EditorInformation(info_.data());
  const std::string root = AddStick('E');
  platform_.files[Temp("TovaluSTC.tvtpp")] = "stale set";
  // With this temp file gone as well, the save has no opened document to work from.
  platform_.files.erase(folders().TempFolder + "TovaluSTC7.tmp");
  fresh.Write(Arguments());
  EXPECT_TRUE(FilesIn(root).empty());
  // SaveSet removed the stale tvtpp before saving, so it neither reached the stick nor stayed in
  // the temp folder.
  EXPECT_FALSE(platform_.files.contains(Temp("TovaluSTC.tvtpp")));
  ASSERT_EQ(platform_.dialogs.size(), 2u);
  EXPECT_EQ(
      platform_.dialogs[1].label,
      Label("Copying to the USB stick failed: " + root + "TovaluSTC.tvtpp"));
}

TEST_F(WriteWorkflowTest, BypassGoesStraightToTheLog) {
  const std::string root = AddStick('E');
  // With the bypass word set, WriteToReceiver ignores the cancel answer and picks no drive. It
  // still logs the Settings block and hides the window.
  host().Set(kTransferBypassWord, kTransferBypass);
  platform_.dialog_answers.push_back(DialogAnswer{kDialogCancelled});
  EXPECT_EQ(Write(), 0);
  EXPECT_TRUE(FilesIn(root).empty());
  EXPECT_EQ(progress_.calls, (std::vector<std::string>{"status:", "hide"}));
  EXPECT_THAT(LogText("TovaluSTCwrite.logc"), HasSubstr("Ende Settings"));
}

TEST_F(WriteWorkflowTest, HostBuildRecordedBelow199IsRefused) {
  // This build is refused before the workflow starts: the refusal arrives as a platform message,
  // not as a transfer dialog.
  plugin_.RememberHostBuild(150);
  const std::string root = AddStick('E');
  EXPECT_EQ(Write(), 0);
  EXPECT_TRUE(platform_.dialogs.empty());
  EXPECT_TRUE(FilesIn(root).empty());
  ASSERT_FALSE(platform_.messages.empty());
  EXPECT_THAT(platform_.messages.back(), HasSubstr("(you use build 150)"));
}

}  // namespace
}  // namespace tovalu
