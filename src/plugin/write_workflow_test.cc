// The write-to-receiver workflow through ExportWrite's work (Plugin::Write).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "plugin/transfer_test_host.h"
#include "transfer/dialog_text.h"
#include "transfer/message_dialog.h"
#include "transfer/transfer_steps.h"
#include "transfer/transfer_texts.h"

namespace tovalu {
namespace {

using testing::HasSubstr;
using testing::Not;

// The names the set has both in the temp folder and on the stick; tests check each of the three.
constexpr const char* kSetFiles[] = {"TovaluSTC.tvtpp", "TovaluSTC.rdtpp",
                                     "TovaluSTC.lktpp"};

// A set was opened (its work copy is the base of the save), then written.
class WriteWorkflowTest : public testing_support::TransferTestHost {
 protected:
  // Every test starts with the satellite fixture opened under kWorkCopy, so a save has a base;
  // tests needing none build a fresh Plugin.
  WriteWorkflowTest() {
    PutSet("satellite", "/sets/satellite/set.tvtpp");
    EXPECT_TRUE(
        plugin_.OpenFile("/sets/satellite/set.tvtpp", host_.data(), kWorkCopy));
  }
  int32_t Write(int32_t firmware = 0) {
    // The fixed name is what the write log's "fn:" line is checked against; a firmware above 100
    // switches to the firmware log.
    return plugin_.Write(Arguments("C:\\sets\\mine.tvtpp", firmware));
  }
  std::string Temp(const char* name) { return folders().TempFolder + name; }
  std::u16string Label(std::string_view message) {
    // A dialog label is the message plus five spaces, converted for language 1 (English).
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
  // An older TV file already at the root must be replaced, not kept beside the new one.
  platform_.files[root + "TovaluSTC.tvtpp"] = "an older set";
  // 2 is a finished write; the progress window gets the same value as "result:2".
  EXPECT_EQ(Write(), 2);
  for (const char* name : kSetFiles) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(platform_.files.contains(root + name));
    // Each copy on the stick must equal, byte for byte, the file the save put in the temp folder.
    EXPECT_EQ(platform_.files.at(root + name), platform_.files.at(Temp(name)));
  }
  EXPECT_THAT(platform_.files.at(root + "TovaluSTC.tvtpp"),
              HasSubstr("Das Erste HD"));
  EXPECT_EQ(FilesIn(root).size(), 3u);
  ASSERT_EQ(platform_.dialogs.size(), 1u);
  // With a single stick the only dialog is the write instruction; no drive is asked for.
  EXPECT_EQ(platform_.dialogs[0].label,
            ConvertDialogText(
                PrepareDialogText(WriteInstruction(1)).message + "     ", 1));
  EXPECT_EQ(progress_.calls,
            (std::vector<std::string>{"status:", "hide", "result:2"}));
  // Each file reached the device under its fresh name before any took the
  // place of an old one.
  for (const char* name : kSetFiles) {
    // A fresh name is the target's name followed by ".", so each file was flushed under a side
    // name before being renamed onto the target.
    EXPECT_TRUE(std::any_of(platform_.flushed.begin(), platform_.flushed.end(),
                            [&](const std::string& fresh) {
                              return fresh.starts_with(root + name + ".");
                            }))
        << name;
  }

  const std::string log = LogText("TovaluSTCwrite.logc");
  // The fake platform's clock gives this time stamp; the log keeps the file name argument exactly
  // as passed.
  EXPECT_THAT(log, HasSubstr("14:03:07.045 fn: C:\\sets\\mine.tvtpp\r\n"));
  // The log holds the saved TV file between "Settings" and "Ende Settings".
  EXPECT_THAT(log, HasSubstr("14:03:07.045 Settings\r\n" +
                             platform_.files.at(Temp("TovaluSTC.tvtpp")) +
                             "\r\nEnde Settings\r\n"));
  EXPECT_THAT(log, HasSubstr("PrepareSave"));  // the document log
  // A write must not create the read's .1st file.
  EXPECT_FALSE(
      platform_.files.contains(folders().AppDataFolder + "TovaluSTCread.1st"));
}

TEST_F(WriteWorkflowTest, FirmwareWriteHasItsOwnLogFile) {
  AddStick('E');
  // 101 is above 100, so this write counts as firmware.
  Write(101);
  EXPECT_TRUE(platform_.files.contains(folders().AppDataFolder +
                                       "TovaluSTCfirmwarewrite.logc"));
  EXPECT_FALSE(platform_.files.contains(folders().AppDataFolder +
                                        "TovaluSTCwrite.logc"));
}

TEST_F(WriteWorkflowTest, CancelCopiesNothingAndLeavesTheWindow) {
  const std::string root = AddStick('E');
  // Cancelling the instruction dialog gives 0, and the window is not hidden: there is no "hide"
  // among the calls.
  platform_.dialog_answers.push_back(DialogAnswer{kDialogCancelled});
  EXPECT_EQ(Write(), 0);
  EXPECT_TRUE(FilesIn(root).empty());
  EXPECT_EQ(progress_.calls, (std::vector<std::string>{"status:", "result:0"}));
  // The cancel comes before the settings are logged.
  EXPECT_THAT(LogText("TovaluSTCwrite.logc"), Not(HasSubstr("Ende Settings")));
}

TEST_F(WriteWorkflowTest, NoStickIsToldInTheDialogAndTheStatusText) {
  // No stick is added, so the second dialog tells it without a cancel button, and the status line
  // shows the same text before a repaint.
  EXPECT_EQ(Write(), 0);
  ASSERT_EQ(platform_.dialogs.size(), 2u);
  EXPECT_EQ(platform_.dialogs[1].label, Label(kNoUsbDeviceMessage));
  EXPECT_FALSE(platform_.dialogs[1].cancel);
  EXPECT_EQ(progress_.calls,
            (std::vector<std::string>{"status:", "status:No USB stick found.",
                                      "repaint", "hide", "result:0"}));
}

TEST_F(WriteWorkflowTest, UserChoosesAmongSeveralSticks) {
  const std::string first = AddStick('E');
  const std::string second = AddStick('F', "RECEIVER");
  // The second answer picks item 1, the F entry; only F has a label, so only it shows one.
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
  // The drive is still listed but its folder is gone, so writing the first file fails.
  platform_.folders.erase("/media/E");  // pulled out after it was listed
  EXPECT_EQ(Write(), 0);
  ASSERT_EQ(platform_.dialogs.size(), 2u);
  EXPECT_EQ(platform_.dialogs[1].label,
            Label("Copying to the USB stick failed: " + root +
                  "TovaluSTC.tvtpp: No such file or directory\r\nThe files "
                  "on the USB stick are unchanged."));
  // Even the file whose write failed leaves nothing under the root.
  EXPECT_TRUE(FilesIn(root).empty());
  EXPECT_THAT(LogText("TovaluSTCwrite.logc"),
              HasSubstr("/media/E/TovaluSTC.tvtpp: No such file or directory"));
}

// The stick holds the old set or the new one, never a mix: a failure at any
// step leaves the old three files as they were and no temporary behind.
struct CopyFailureCase {
  const char* name;
  // fail sets up the fault before the write; cause is computed after it, because a fresh file name
  // is only known then.
  void (*fail)(FakePlatform& platform, const std::string& root);
  // What the message gives as the cause, once the write has failed.
  std::string (*cause)(const FakePlatform& platform, const std::string& root);
};

class WriteCopyFailureTest
    : public WriteWorkflowTest,
      public testing::WithParamInterface<CopyFailureCase> {};

TEST_P(WriteCopyFailureTest, StickKeepsItsOldSetWhole) {
  const std::string root = AddStick('E');
  for (const char* name : kSetFiles) {
    // Each old file holds its own text, so any overwrite or mix-up between the three shows.
    platform_.files[root + name] = std::string("old ") + name;
  }
  GetParam().fail(platform_, root);
  EXPECT_EQ(Write(), 0);
  for (const char* name : kSetFiles) {
    EXPECT_EQ(platform_.files.at(root + name), std::string("old ") + name);
  }
  // Exactly the three old files remain, so no temporary is left.
  EXPECT_EQ(FilesIn(root).size(), 3u);
  ASSERT_EQ(platform_.dialogs.size(), 2u);
  EXPECT_EQ(platform_.dialogs[1].label,
            Label("Copying to the USB stick failed: " +
                  GetParam().cause(platform_, root) +
                  "\r\nThe files on the USB stick are unchanged."));
  // The copy fails after the instruction dialog, so the window is hidden before the result of 0.
  EXPECT_EQ(progress_.calls,
            (std::vector<std::string>{"status:", "hide", "result:0"}));
}

INSTANTIATE_TEST_SUITE_P(
    Steps, WriteCopyFailureTest,
    testing::Values(
        CopyFailureCase{"SecondFileCannotBeWritten",
                        [](FakePlatform& platform, const std::string& root) {
                          // The first file has already been written when the second fails; it must
                          // not replace the old one either.
                          platform.unwritable.insert(root + "TovaluSTC.rdtpp");
                        },
                        [](const FakePlatform&, const std::string& root) {
                          return root + "TovaluSTC.rdtpp: Permission denied";
                        }},
        CopyFailureCase{
            "ThirdFileCannotTakeItsName",
            [](FakePlatform& platform, const std::string& root) {
              // The failure comes at the last rename; the old text asserted for all three files
              // shows that no earlier rename stands afterwards.
              platform.rename_fails_once_onto.insert(root + "TovaluSTC.lktpp");
            },
            [](const FakePlatform& platform, const std::string& root) {
              // The fresh file the third file was written to.
              std::string fresh;
              // The last flushed path with the third file's prefix is the fresh name that the
              // message quotes.
              for (const std::string& path : platform.flushed) {
                if (path.starts_with(root + "TovaluSTC.lktpp.")) fresh = path;
              }
              return root + "TovaluSTC.lktpp: Cannot rename " + fresh + " to " +
                     root + "TovaluSTC.lktpp";
            }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WriteWorkflowTest, CopyFailureIsToldInGerman) {
  const std::string root = AddStick('E');
  platform_.unwritable.insert(root + "TovaluSTC.lktpp");
  // Language 0 gives the German text, converted with language 0.
  host().Set(host_context::kLanguage, 0);
  Write();
  ASSERT_EQ(platform_.dialogs.size(), 2u);
  EXPECT_EQ(
      platform_.dialogs[1].label,
      ConvertDialogText("Kopieren auf den USB Stick fehlgeschlagen: " + root +
                            "TovaluSTC.lktpp: Permission denied\r\nDie "
                            "Dateien auf dem USB Stick sind "
                            "unver\xE4ndert.     ",
                        0));
  // Even the two writable files leave nothing on the stick.
  EXPECT_TRUE(FilesIn(root).empty());
}

TEST_F(WriteWorkflowTest, SetOfAnEarlierWriteNeverReachesTheStick) {
  // A plug-in that opened nothing has no base for the save; the save says so
  // itself, and the write asks for no stick after it.
  FakePlatform& platform = platform_;
  // A second plug-in on the same platform, started but never given an open, so its save has no
  // base.
  Plugin fresh(platform);
  fresh.BaseVersion();
  fresh.EditorInformation(info_.data());
  const std::string root = AddStick('E');
  // A stale TV file in the temp folder must be removed, not copied to the stick.
  platform_.files[Temp("TovaluSTC.tvtpp")] = "stale set";
  platform_.files.erase(folders().TempFolder + "TovaluSTC7.tmp");
  fresh.Write(Arguments());
  EXPECT_TRUE(FilesIn(root).empty());
  EXPECT_FALSE(platform_.files.contains(Temp("TovaluSTC.tvtpp")));
  // No dialog at all: the one message comes from the save, and no stick is asked for.
  EXPECT_TRUE(platform_.dialogs.empty());
  ASSERT_EQ(platform_.messages.size(), 1u);
  EXPECT_THAT(LogText("TovaluSTCwrite.logc"), HasSubstr("Save failed: "));
  EXPECT_EQ(progress_.calls,
            (std::vector<std::string>{"status:", "hide", "result:0"}));
}

// Each stop that only the write sees is told, with its cause, in the host's
// language; the write then asks for no stick.
struct WriteStopCase {
  const char* name;
  int language;
  // Prepares the stop; returns the cause the message ends with.
  std::string (*prepare)(FakePlatform& platform, const std::string& temp);
  const char* message;  // before the cause
};

class WriteStopTest : public WriteWorkflowTest,
                      public testing::WithParamInterface<WriteStopCase> {};

TEST_P(WriteStopTest, IsToldWithItsCause) {
  const WriteStopCase& c = GetParam();
  const std::string root = AddStick('E');
  host().Set(host_context::kLanguage, static_cast<uint8_t>(c.language));
  // Prepared after the language is set; it returns the cause the dialog must end with.
  const std::string cause = c.prepare(platform_, folders().TempFolder);
  EXPECT_EQ(Write(), 0);
  // Only the stop dialog appears; the write instruction never comes.
  ASSERT_EQ(platform_.dialogs.size(), 1u);
  EXPECT_EQ(platform_.dialogs[0].label,
            ConvertDialogText(c.message + cause + "     ", c.language));
  EXPECT_FALSE(platform_.dialogs[0].cancel);
  EXPECT_TRUE(FilesIn(root).empty());
  // The stop is told once, in the dialog, with no message box besides it.
  EXPECT_TRUE(platform_.messages.empty());
}

std::string LockOldFile(FakePlatform& platform, const std::string& temp) {
  // An undeletable stale file in the temp folder stops the write before anything is saved.
  platform.files[temp + "TovaluSTC.rdtpp"] = "stale";
  platform.undeletable.insert(temp + "TovaluSTC.rdtpp");
  return "Cannot remove " + temp + "TovaluSTC.rdtpp: the file is in use";
}

INSTANTIATE_TEST_SUITE_P(
    Stops, WriteStopTest,
    testing::Values(
        WriteStopCase{"LockedOldFileEnglish", 1, LockOldFile,
                      "An old file could not be removed, nothing was written "
                      "to the USB stick: "},
        WriteStopCase{"LockedOldFileGerman", 0, LockOldFile,
                      "Eine alte Datei konnte nicht entfernt werden, es wurde "
                      "nichts auf den USB Stick geschrieben: "}),
    [](const auto& info) { return std::string(info.param.name); });

// A save that fails without a word of its own is told by the write.
TEST_F(WriteWorkflowTest, UnsavedSetIsToldInTheHostsLanguage) {
  struct Case {
    int language;
    std::string message;
  };
  const Case cases[] = {
      {1,
       "The settings could not be saved, nothing was written to the USB "
       "stick: "},
      {0,
       "Die Settings konnten nicht gespeichert werden, es wurde nichts auf "
       "den USB Stick geschrieben: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    // A plug-in that opened nothing saves on the stored set, which here is
    // no settings document.
    Plugin fresh(platform_);
    fresh.BaseVersion();
    fresh.EditorInformation(info_.data());
    // Dialogs and drives are reset each round, so AddStick adds E only once and the single dialog
    // belongs to this round.
    platform_.dialogs.clear();
    platform_.drives.clear();
    const std::string root = AddStick('E');
    platform_.files.erase(Temp("TovaluSTC7.tmp"));
    const std::string stored = folders().AppDataFolder + "TovaluSTC.sat";
    // A stored set without an XML declaration makes the save fail without telling; the write tells
    // it, naming the stored file.
    platform_.files[stored] = "no declaration\r\n";
    host().Set(host_context::kLanguage, static_cast<uint8_t>(c.language));
    fresh.Write(Arguments());
    ASSERT_EQ(platform_.dialogs.size(), 1u);
    EXPECT_EQ(
        platform_.dialogs[0].label,
        ConvertDialogText(c.message + stored + " holds no XML declaration     ",
                          c.language));
    EXPECT_TRUE(FilesIn(root).empty());
  }
}

TEST_F(WriteWorkflowTest, SaveThatToldItsFailureIsNotToldTwice) {
  const std::string root = AddStick('E');
  // An unwritable temp TV file makes the save show its own message, so the write adds no dialog.
  platform_.unwritable.insert(Temp("TovaluSTC.tvtpp"));
  EXPECT_EQ(Write(), 0);
  EXPECT_TRUE(platform_.dialogs.empty());
  ASSERT_EQ(platform_.messages.size(), 1u);
  EXPECT_THAT(platform_.messages[0], HasSubstr("could not be saved to disk"));
  EXPECT_TRUE(FilesIn(root).empty());
}

TEST_F(WriteWorkflowTest, BypassGoesStraightToTheLog) {
  const std::string root = AddStick('E');
  // With the bypass word set, the settings are logged and the window hidden despite the queued
  // cancel, yet nothing reaches the stick.
  host().Set(host_context::kTransferBypassWord, host_context::kTransferBypass);
  platform_.dialog_answers.push_back(DialogAnswer{kDialogCancelled});
  EXPECT_EQ(Write(), 0);
  EXPECT_TRUE(FilesIn(root).empty());
  EXPECT_EQ(progress_.calls,
            (std::vector<std::string>{"status:", "hide", "result:0"}));
  EXPECT_THAT(LogText("TovaluSTCwrite.logc"), HasSubstr("Ende Settings"));
}

TEST_F(WriteWorkflowTest, HostBuildRecordedBelow199IsRefused) {
  // The remembered 150 is used instead of the host's field; the refusal names that build.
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
