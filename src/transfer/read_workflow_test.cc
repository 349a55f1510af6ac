// The read-from-receiver workflow through ExportRead's work (Plugin::Read).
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

// Runs the read export over TransferTestHost's scripted host. Each test arranges sticks, files and
// dialog answers, calls Read, and checks the result, the host's records, the dialogs and the log
// file.
class ReadWorkflowTest : public testing_support::TransferTestHost {
 protected:
  // With no file name the workflow goes on to open the backup; with any name it stops once the
  // backup is located.
  int32_t Read(const char* file_name = nullptr) {
    return plugin_.Read(Arguments(file_name));
  }
  int ChannelCount() { return host().Channels().Count(); }
  // Built like the export's first-read path: the app-data folder, the plug-in's name and
  // "read.1st".
  std::string FirstReadPath() {
    return folders().AppDataFolder + "TovaluSTCread.1st";
  }
};

// One stick with one backup needs neither a drive choice nor a file choice. With no scripted
// answer, the instruction is taken as confirmed.
TEST_F(ReadWorkflowTest, OpensTheOnlyBackupOnTheOnlyStick) {
  PutSet("satellite", AddStick('E') + "Backup/clone.tvtpp");
  EXPECT_EQ(Read(), 2);
  EXPECT_EQ(ChannelCount(), 6);
  // Only the instructions were shown: no choice was needed.
  ASSERT_EQ(platform_.dialogs.size(), 1u);
  const DialogWindow& instruction = platform_.dialogs[0];
  EXPECT_EQ(instruction.caption, u"TovaluSTC");
  ASSERT_TRUE(instruction.cancel);
  EXPECT_EQ(instruction.cancel->caption, u"Cancel");
  EXPECT_EQ(instruction.link, kEnglishVideoLink);
  // Owner 0: the instruction is not announced to the host window, unlike the choice dialogs.
  EXPECT_EQ(instruction.owner, 0u);
  // The cancelled run below records one hide, so the second hide here comes with the successful
  // open.
  EXPECT_EQ(progress_.calls, (std::vector<std::string>{"hide", "hide"}));

  const std::string log = LogText("TovaluSTCread.logc");
  // "Built 250" is the build the fixture gives the host; the time comes from the fake platform's
  // clock.
  EXPECT_THAT(log, HasSubstr("TovaluSTC version 1.06\r\nBuilt 250\r\n14:03:07 "
                             "12.12.2026\r\n"));
  EXPECT_THAT(log, HasSubstr("14:03:07.045 Abbruch reached\r\n14:03:07.045 "
                             "Open File /media/E/Backup/clone.tvtpp\r\n"
                             "14:03:07.045 Open File successfull\r\n"));
  // The document log and the diagnostic list close the log.
  EXPECT_THAT(log, HasSubstr("\r\n" + folders().ProgramFolder + "\r\n"));
  // Closing the log encoded its bytes for the file and then cleared the transfer log.
  EXPECT_TRUE(plugin_.module_objects()->transfer_log.bytes().empty());
  // The first successful read is kept as the first-read file.
  EXPECT_EQ(platform_.files.at(FirstReadPath()),
            platform_.files.at(folders().AppDataFolder + "TovaluSTCread.logc"));
}

// An existing first-read file is left as it is. Closing the log copies it between "FirstRead" and
// "Ende FirstRead", followed by the ini file.
TEST_F(ReadWorkflowTest, LaterReadsKeepTheFirstReadFileAndLogIt) {
  PutSet("satellite", AddStick('E') + "clone.tvtpp");
  platform_.files[FirstReadPath()] = "first read bytes";
  platform_.files[folders().AppDataFolder + "TovaluSTC.ini"] = "[ini]";
  EXPECT_EQ(Read(), 2);
  EXPECT_EQ(platform_.files.at(FirstReadPath()), "first read bytes");
  // The ini entry begins with CR LF, so its timestamp stands alone on a line before the ini bytes.
  EXPECT_THAT(LogText("TovaluSTCread.logc"),
              HasSubstr("14:03:07.045 FirstRead\r\nfirst read bytes\r\nEnde "
                        "FirstRead\r\n14:03:07.045 \r\n[ini]\r\n"));
}

// The counts set here read 0 afterwards although nothing was opened, because they are cleared
// before the workflow runs.
TEST_F(ReadWorkflowTest, CancelLeavesTheCountsAtZero) {
  PutSet("satellite", AddStick('E') + "clone.tvtpp");
  host().Channels().SetCount(5);
  host().Satellites().SetCount(3);
  host().Transponders().SetCount(4);
  host().Regionals().SetCount(2);
  platform_.dialog_answers.push_back(DialogAnswer{kDialogCancelled});
  EXPECT_EQ(Read(), 0);
  EXPECT_EQ(ChannelCount(), 0);
  EXPECT_EQ(host().Satellites().Count(), 0);
  EXPECT_EQ(host().Transponders().Count(), 0);
  EXPECT_EQ(host().Regionals().Count(), 0);
  // Only a result of 2 writes the first-read file.
  EXPECT_FALSE(platform_.files.contains(FirstReadPath()));
  // ExportRead hides the window and writes the log all the same.
  EXPECT_EQ(progress_.calls, (std::vector<std::string>{"hide"}));
  // That entry comes after the instruction is confirmed, so a cancel ends the workflow before it.
  EXPECT_THAT(LogText("TovaluSTCread.logc"), Not(HasSubstr("Abbruch reached")));
}

TEST_F(ReadWorkflowTest, NoStickEndsSilently) {
  EXPECT_EQ(Read(), 0);
  EXPECT_EQ(platform_.dialogs.size(), 1u);
  EXPECT_TRUE(platform_.messages.empty());
  EXPECT_THAT(LogText("TovaluSTCread.logc"), HasSubstr("Abbruch reached"));
}

// The bypass word in the host context skips the stick even though it holds a backup. Nothing
// opens, and no dialog follows the instruction.
TEST_F(ReadWorkflowTest, BypassSkipsTheStick) {
  PutSet("satellite", AddStick('E') + "clone.tvtpp");
  host().Set(kTransferBypassWord, kTransferBypass);
  EXPECT_EQ(Read(), 0);
  EXPECT_EQ(ChannelCount(), 0);
  EXPECT_EQ(platform_.dialogs.size(), 1u);
}

TEST_F(ReadWorkflowTest, UserChoosesTheDriveAndThenTheFile) {
  AddStick('E');
  const std::string root = AddStick('G', "STICK");
  PutSet("satellite", root + "A/x.tvtpp");
  PutSet("tv_only", root + "y.tvtpp");
  // The first answer confirms the instruction; the other two select index 1 in the drive list and
  // in the file list.
  platform_.dialog_answers = {DialogAnswer{1}, DialogAnswer{1, false, 1},
                              DialogAnswer{1, false, 1}};
  EXPECT_EQ(Read(), 2);
  ASSERT_EQ(platform_.dialogs.size(), 3u);
  // A drive without a label is listed by its letter alone. A labelled drive shows the letter,
  // ":\", two spaces and the label.
  EXPECT_EQ(platform_.dialogs[1].choice->items,
            (std::vector<std::u16string>{u"E", u"G:\\  STICK"}));
  // Files at the stick's root come before those in folders, each named relative to the root, so
  // index 1 is A/x.tvtpp.
  EXPECT_EQ(platform_.dialogs[2].choice->items,
            (std::vector<std::u16string>{u"y.tvtpp", u"A/x.tvtpp"}));
  // Labels are compared as the dialog receives them: the text plus five spaces, converted for the
  // language.
  EXPECT_EQ(platform_.dialogs[2].label,
            ConvertDialogText(std::string(ReadFilePrompt(1)) + "     ", 1));
  EXPECT_EQ(ChannelCount(), 6);  // the satellite set, not the TV-only one
  EXPECT_THAT(LogText("TovaluSTCread.logc"),
              HasSubstr("Open File /media/G/A/x.tvtpp"));
}

TEST_F(ReadWorkflowTest, NoBackupOnTheStickIsToldAndNothingOpens) {
  AddStick('E');
  platform_.files["/media/E/other.txt"] = "x";
  EXPECT_EQ(Read(), 0);
  ASSERT_EQ(platform_.dialogs.size(), 2u);
  EXPECT_EQ(
      platform_.dialogs[1].label,
      ConvertDialogText(std::string(NoSettingsFileMessage(1)) + "     ", 1));
  EXPECT_FALSE(platform_.files.contains(FirstReadPath()));
}

// Only the .tvtpp of a fixture set is put on the stick, so opening fails and the workflow returns
// 1.
TEST_F(ReadWorkflowTest, BackupThatDoesNotOpenIsReportedWithTheLogFile) {
  platform_.files[AddStick('E') + "clone.tvtpp"] =
      Fixture("no_declaration", ".tvtpp");
  EXPECT_EQ(Read(), 1);
  ASSERT_EQ(platform_.dialogs.size(), 2u);
  const std::string log_path = folders().AppDataFolder + "TovaluSTCread.logc";
  EXPECT_EQ(platform_.dialogs[1].label,
            ConvertDialogText(ReadFailedMessage(log_path) + "     ", 1));
  // No cancel button, because the export's own messages are OK only.
  EXPECT_FALSE(platform_.dialogs[1].cancel);
  EXPECT_FALSE(platform_.files.contains(FirstReadPath()));
  EXPECT_THAT(LogText("TovaluSTCread.logc"), HasSubstr("Open File failed"));
}

TEST_F(ReadWorkflowTest, FileNameArgumentStopsAfterLocatingTheBackup) {
  PutSet("satellite", AddStick('E') + "clone.tvtpp");
  EXPECT_EQ(Read("locate only"), 2);
  EXPECT_EQ(ChannelCount(), 0);
}

// Build 198 is refused while the fixture's 250 passes. The refusal is a platform message, not a
// dialog, and it comes before the instruction.
TEST_F(ReadWorkflowTest, HostBuildBelow199IsRefused) {
  PutSet("satellite", AddStick('E') + "clone.tvtpp");
  host().HostInformation().Set(host_information::kHostBuild, 198);
  EXPECT_EQ(Read(), 0);
  EXPECT_TRUE(platform_.dialogs.empty());
  ASSERT_EQ(platform_.messages.size(), 1u);
  EXPECT_THAT(platform_.messages[0], HasSubstr("(you use build 198)"));
}

TEST_F(ReadWorkflowTest, TextsFollowTheHostLanguage) {
  struct Case {
    int language;
    const char16_t* cancel;
    std::string_view link;
    std::string instruction;
  };
  // Language 2 gets the dialog's own cancel caption but English texts and link, because only 0
  // selects German texts.
  const Case cases[] = {
      {0, u"Abbruch", kGermanVideoLink, ReadInstruction(0)},
      {1, u"Cancel", kEnglishVideoLink, ReadInstruction(1)},
      {2, u"Annulla", kEnglishVideoLink, ReadInstruction(1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    platform_.dialogs.clear();
    host().Set(host_context::kLanguage, static_cast<uint8_t>(c.language));
    platform_.dialog_answers.push_back(DialogAnswer{kDialogCancelled});
    Read();
    ASSERT_EQ(platform_.dialogs.size(), 1u);
    EXPECT_EQ(platform_.dialogs[0].cancel->caption, c.cancel);
    EXPECT_EQ(platform_.dialogs[0].link, c.link);
    // The instruction carries the cancel marker and the link; PrepareDialogText splits off the
    // message part the dialog shows.
    const DialogText text = PrepareDialogText(c.instruction);
    EXPECT_EQ(platform_.dialogs[0].label,
              ConvertDialogText(text.message + "     ", c.language));
    EXPECT_EQ(plugin_.language_index(), c.language);
  }
  // Without a valid language the workflows speak English.
  host().HostInformation().Set(host_information::kLanguageValid, 0);
  host().Set(host_context::kLanguage, 0);
  platform_.dialog_answers.push_back(DialogAnswer{kDialogCancelled});
  Read();
  EXPECT_EQ(plugin_.language_index(), 1);
}

// A plug-in given only BaseVersion, without the editor information, returns 0 and writes no dialog
// or file. It has its own platform, so the fixture's platform stays untouched.
TEST_F(ReadWorkflowTest, NothingHappensBeforeTheStartUp) {
  FakePlatform platform;
  Plugin plugin(platform);
  plugin.BaseVersion();
  EXPECT_EQ(plugin.Read(Arguments()), 0);
  EXPECT_TRUE(platform.dialogs.empty());
  EXPECT_TRUE(platform.files.empty());
}

}  // namespace
}  // namespace tovalu
