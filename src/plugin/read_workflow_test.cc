// The read-from-receiver workflow through ExportRead's work (Plugin::Read).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "transfer/dialog_text.h"
#include "transfer/message_dialog.h"
#include "transfer/transfer_steps.h"
#include "plugin/transfer_test_host.h"
#include "transfer/transfer_texts.h"

namespace tovalu {
namespace {

using testing::HasSubstr;
using testing::Not;

// Wraps the host fixture's plugin_, platform_ and progress_ fakes with shortcuts for running one
// read and looking at what it left behind.
class ReadWorkflowTest : public testing_support::TransferTestHost {
 protected:
  // Passes the fixture's Arguments to Plugin::Read. A null name gives the plain read, and a name
  // makes the read stop once the backup is found. As the tests show, the result is 2 when a set
  // opens, 1 when a found backup fails to open, and 0 on a cancel or a stop.
  int32_t Read(const char* file_name = nullptr) {
    return plugin_.Read(Arguments(file_name));
  }
  // Size of the host's channel table: a successful read of the satellite set fills it with 6, and
  // a cancel resets it to 0.
  int ChannelCount() { return host().Channels().Count(); }
  // The copy of the first successful read's log, kept in the app-data folder. It is absent after a
  // read that failed or was cancelled.
  std::string FirstReadPath() {
    return folders().AppDataFolder + "TovaluSTCread.1st";
  }
};

// With one stick holding one backup, no choice is needed: only the instruction dialog appears, the
// set opens with 6 channels, and the read returns 2.
TEST_F(ReadWorkflowTest, OpensTheOnlyBackupOnTheOnlyStick) {
  PutSet("satellite", AddStick('E') + "Backup/clone.tvtpp");
  EXPECT_EQ(Read(), 2);
  EXPECT_EQ(ChannelCount(), 6);
  // Only the instructions were shown: no choice was needed.
  ASSERT_EQ(platform_.dialogs.size(), 1u);
  // The fixture's default language is English (index 1), so the instruction has the Cancel caption
  // and the English link, and its owner window is 0.
  const DialogWindow& instruction = platform_.dialogs[0];
  EXPECT_EQ(instruction.caption, u"TovaluSTC");
  ASSERT_TRUE(instruction.cancel);
  EXPECT_EQ(instruction.cancel->caption, u"Cancel");
  EXPECT_EQ(instruction.link, kEnglishVideoLink);
  EXPECT_EQ(instruction.owner, 0u);
  // The progress window gets two hides and then the result 2. A cancel at the instruction gives
  // one hide before result:0.
  EXPECT_EQ(progress_.calls,
            (std::vector<std::string>{"hide", "hide", "result:2"}));

  // The read log opens with a header (version, build and the fake clock's time), followed by
  // time-stamped steps that name the opened path.
  const std::string log = LogText("TovaluSTCread.logc");
  EXPECT_THAT(log, HasSubstr("TovaluSTC version 1.06\r\nBuilt 250\r\n14:03:07 "
                             "12.12.2026\r\n"));
  EXPECT_THAT(log, HasSubstr("14:03:07.045 Abbruch reached\r\n14:03:07.045 "
                             "Open File /media/E/Backup/clone.tvtpp\r\n"
                             "14:03:07.045 Open File successfull\r\n"));
  // The document log and the diagnostic list close the log.
  EXPECT_THAT(log, HasSubstr("\r\n" + folders().ProgramFolder + "\r\n"));
  // A read writes nothing to the transfer log.
  EXPECT_TRUE(plugin_.module_objects()->transfer_log.bytes().empty());
  // The first successful read is kept as the first-read file.
  EXPECT_EQ(platform_.files.at(FirstReadPath()),
            platform_.files.at(folders().AppDataFolder + "TovaluSTCread.logc"));
}

// An existing first-read file is left as it is. Its bytes go into the new log between the
// FirstRead and Ende FirstRead markers, followed by the ini file's text.
TEST_F(ReadWorkflowTest, LaterReadsKeepTheFirstReadFileAndLogIt) {
  PutSet("satellite", AddStick('E') + "clone.tvtpp");
  platform_.files[FirstReadPath()] = "first read bytes";
  platform_.files[folders().AppDataFolder + "TovaluSTC.ini"] = "[ini]";
  EXPECT_EQ(Read(), 2);
  EXPECT_EQ(platform_.files.at(FirstReadPath()), "first read bytes");
  EXPECT_THAT(LogText("TovaluSTCread.logc"),
              HasSubstr("14:03:07.045 FirstRead\r\nfirst read bytes\r\nEnde "
                        "FirstRead\r\n14:03:07.045 \r\n[ini]\r\n"));
}

// Cancelling at the instruction sets every table the host had filled (channels 5, satellites 3,
// transponders 4, regionals 2) back to 0, and no first-read file is kept.
TEST_F(ReadWorkflowTest, CancelLeavesTheCountsAtZero) {
  PutSet("satellite", AddStick('E') + "clone.tvtpp");
  host().Channels().SetCount(5);
  host().Satellites().SetCount(3);
  host().Transponders().SetCount(4);
  host().Regionals().SetCount(2);
  // The fake hands out queued answers in order, so this cancel goes to the first dialog, the
  // instruction.
  platform_.dialog_answers.push_back(DialogAnswer{kDialogCancelled});
  EXPECT_EQ(Read(), 0);
  EXPECT_EQ(ChannelCount(), 0);
  EXPECT_EQ(host().Satellites().Count(), 0);
  EXPECT_EQ(host().Transponders().Count(), 0);
  EXPECT_EQ(host().Regionals().Count(), 0);
  EXPECT_FALSE(platform_.files.contains(FirstReadPath()));
  // ExportRead hides the window and writes the log all the same.
  EXPECT_EQ(progress_.calls, (std::vector<std::string>{"hide", "result:0"}));
  // The log lacks the Abbruch reached step, which the reads that get past the instruction do log.
  EXPECT_THAT(LogText("TovaluSTCread.logc"), Not(HasSubstr("Abbruch reached")));
}

// With no stick, the read shows the instruction and then the no-device text as a second dialog
// without a cancel button. Nothing goes through ShowMessage, and the result is 0.
TEST_F(ReadWorkflowTest, NoStickIsToldAsTheWriteTellsIt) {
  EXPECT_EQ(Read(), 0);
  ASSERT_EQ(platform_.dialogs.size(), 2u);
  // Each expected label is the message with five spaces appended, as every dialog label in these
  // tests is.
  EXPECT_EQ(platform_.dialogs[1].label, u"No USB device found.     ");
  EXPECT_FALSE(platform_.dialogs[1].cancel);
  EXPECT_TRUE(platform_.messages.empty());
  EXPECT_THAT(LogText("TovaluSTCread.logc"), HasSubstr("Abbruch reached"));
}

// With the bypass value set in the host context, the read returns 0 after the instruction alone,
// so the set waiting on the stick is never opened.
TEST_F(ReadWorkflowTest, BypassSkipsTheStick) {
  PutSet("satellite", AddStick('E') + "clone.tvtpp");
  host().Set(host_context::kTransferBypassWord, host_context::kTransferBypass);
  EXPECT_EQ(Read(), 0);
  EXPECT_EQ(ChannelCount(), 0);
  EXPECT_EQ(platform_.dialogs.size(), 1u);
}

// Two sticks bring up a drive choice, and two sets on the chosen stick bring up a file choice. The
// three queued answers serve the instruction, the drive choice and the file choice in that order.
TEST_F(ReadWorkflowTest, UserChoosesTheDriveAndThenTheFile) {
  AddStick('E');
  const std::string root = AddStick('G', "STICK");
  PutSet("satellite", root + "A/x.tvtpp");
  PutSet("tv_only", root + "y.tvtpp");
  platform_.dialog_answers = {DialogAnswer{1}, DialogAnswer{1, false, 1},
                              DialogAnswer{1, false, 1}};
  EXPECT_EQ(Read(), 2);
  ASSERT_EQ(platform_.dialogs.size(), 3u);
  // A stick without a label is listed by its bare letter; a labelled one as letter, colon,
  // backslash, two spaces and the label.
  EXPECT_EQ(platform_.dialogs[1].choice->items,
            (std::vector<std::u16string>{u"E", u"G:\\  STICK"}));
  // Files are listed by their path below the stick's root, in this order, so index 1 picks
  // A/x.tvtpp.
  EXPECT_EQ(platform_.dialogs[2].choice->items,
            (std::vector<std::u16string>{u"y.tvtpp", u"A/x.tvtpp"}));
  // The file choice's label is the English file prompt, padded and converted like every other
  // dialog label.
  EXPECT_EQ(platform_.dialogs[2].label,
            ConvertDialogText(std::string(ReadFilePrompt(1)) + "     ", 1));
  EXPECT_EQ(ChannelCount(), 6);  // the satellite set, not the TV-only one
  EXPECT_THAT(LogText("TovaluSTCread.logc"),
              HasSubstr("Open File /media/G/A/x.tvtpp"));
}

// A stick with no .tvtpp file ends the read with the no-settings message as the second dialog. The
// result is 0 and no first-read file is made.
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

// A backup whose first line lacks an XML declaration fails to open. The read returns 1, and the
// second dialog names the read log's path, where the cause is written.
TEST_F(ReadWorkflowTest, BackupThatDoesNotOpenIsReportedWithTheLogFile) {
  platform_.files[AddStick('E') + "clone.tvtpp"] =
      Fixture("no_declaration", ".tvtpp");
  EXPECT_EQ(Read(), 1);
  ASSERT_EQ(platform_.dialogs.size(), 2u);
  const std::string log_path = folders().AppDataFolder + "TovaluSTCread.logc";
  EXPECT_EQ(platform_.dialogs[1].label,
            ConvertDialogText(ReadFailedMessage(log_path) + "     ", 1));
  EXPECT_FALSE(platform_.dialogs[1].cancel);
  EXPECT_FALSE(platform_.files.contains(FirstReadPath()));
  // The log says why.
  EXPECT_THAT(LogText("TovaluSTCread.logc"),
              HasSubstr("Open File failed: its first line holds no XML "
                        "declaration\r\n"));
}

// A set the open refuses for its size is told by the open; the read adds no
// bug-report message of its own.
TEST_F(ReadWorkflowTest, SetRefusedForItsSizeGetsItsOwnMessageOnly) {
  // Builds a document of 20001 services, one more than the 20000 the expected message gives as the
  // receiver's limit.
  std::string big = "<?xml version=\"1.0\"?>\r\n<TDocument>\r\n";
  for (int n = 0; n < 20001; ++n) {
    big += "<tvService id=\"" + std::to_string(n) +
           "\" epgMarked=\"0\">\r\n<transponderFreq>11494</transponderFreq>"
           "\r\n";
  }
  platform_.files[AddStick('E') + "big.tvtpp"] = big + "</TDocument>\r\n";
  // The open's own refusal is the only message: the result is 0 and no dialog follows the
  // instruction.
  EXPECT_EQ(Read(), 0);
  EXPECT_EQ(platform_.dialogs.size(), 1u);  // the instructions
  ASSERT_EQ(platform_.messages.size(), 1u);
  EXPECT_EQ(platform_.messages[0],
            "This set holds 20001 channels; the receiver takes at most 20000. "
            "The set was not opened.");
  EXPECT_THAT(LogText("TovaluSTCread.logc"),
              HasSubstr("Open File failed: This set holds 20001 channels"));
}

// The stick's root is taken off the start of each found path only, even
// where its text recurs further on.
TEST_F(ReadWorkflowTest, RootIsTakenOffTheStartOfAPathOnly) {
  const std::string root = AddStick('E');  // "/media/E/"
  // The inner copy/media/E/ repeats the root's text. It survives in the listed name because only
  // the leading root is removed.
  PutSet("satellite", root + "copy/media/E/clone.tvtpp");
  PutSet("tv_only", root + "y.tvtpp");
  // There is only one stick, so no drive choice appears. The two answers serve the instruction and
  // the file choice.
  platform_.dialog_answers = {DialogAnswer{1}, DialogAnswer{1, false, 1}};
  EXPECT_EQ(Read(), 2);
  ASSERT_EQ(platform_.dialogs.size(), 2u);
  EXPECT_EQ(platform_.dialogs[1].choice->items,
            (std::vector<std::u16string>{u"y.tvtpp",
                                         u"copy/media/E/clone.tvtpp"}));
  EXPECT_EQ(ChannelCount(), 6);
}

// Where the system's paths are UTF-8, the choice shows them so.
TEST_F(ReadWorkflowTest, ChoiceShowsUtf8PathsAndLabelsAsTheyAre) {
  // With text_is_utf8 set, the drive labels and paths are read as UTF-8 bytes and shown as the
  // matching UTF-16 characters, non-ASCII letters included.
  platform_.text_is_utf8 = true;
  AddStick('E', "Empf\xC3\xA4nger");
  const std::string root = AddStick('F', "\xCE\x94\xCE\xB9\xCF\x83\xCE\xBA\xCE\xBF\xCF\x82");
  PutSet("satellite", root + "Sicherung \xC3\xBC" + "ber/x.tvtpp");
  PutSet("tv_only", root + "y.tvtpp");
  platform_.dialog_answers = {DialogAnswer{1}, DialogAnswer{1, false, 1},
                              DialogAnswer{1, false, 1}};
  EXPECT_EQ(Read(), 2);
  ASSERT_EQ(platform_.dialogs.size(), 3u);
  EXPECT_EQ(platform_.dialogs[1].choice->items,
            (std::vector<std::u16string>{u"E:\\  Empf\u00E4nger",
                                         u"F:\\  \u0394\u03B9\u03C3\u03BA\u03BF\u03C2"}));
  EXPECT_EQ(platform_.dialogs[2].choice->items,
            (std::vector<std::u16string>{u"y.tvtpp",
                                         u"Sicherung \u00FCber/x.tvtpp"}));
}

// A declined choice ends the read as a cancel does: no "no file" message.
TEST_F(ReadWorkflowTest, DeclinedFileChoiceEndsQuietly) {
  const std::string root = AddStick('E');
  PutSet("satellite", root + "x.tvtpp");
  PutSet("tv_only", root + "y.tvtpp");
  // Where the other file choices are answered with 1, this second answer gives -1 and declines the
  // choice. The read returns 0 with no third dialog and no channels.
  platform_.dialog_answers = {DialogAnswer{1}, DialogAnswer{1, false, -1}};
  EXPECT_EQ(Read(), 0);
  EXPECT_EQ(platform_.dialogs.size(), 2u);
  EXPECT_EQ(ChannelCount(), 0);
}

// The exact words of the read's stops, in both languages.
TEST_F(ReadWorkflowTest, StopsAreToldInTheHostsLanguage) {
  struct Case {
    int language;
    bool stick;
    std::string message;
  };
  // Language 1 is English and 0 is German. The no-device text is the same in both.
  const Case cases[] = {
      {1, false, "No USB device found."},
      {0, false, "No USB device found."},
      {1, true, "No settings file (*.tvtpp) found on the USB stick."},
      {0, true,
       "Auf dem USB Stick wurde keine Settings Datei (*.tvtpp) gefunden."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // Clearing the dialogs and drives keeps one case's stick and dialogs out of the next case.
    platform_.dialogs.clear();
    platform_.drives.clear();
    // A stick without a set gives the no-settings stop; no stick at all gives the no-device stop.
    if (c.stick) AddStick('E');
    host().Set(host_context::kLanguage, static_cast<uint8_t>(c.language));
    EXPECT_EQ(Read(), 0);
    ASSERT_EQ(platform_.dialogs.size(), 2u);
    EXPECT_EQ(platform_.dialogs[1].label,
              ConvertDialogText(c.message + "     ", c.language));
    EXPECT_FALSE(platform_.dialogs[1].cancel);
  }
}

// A log file that cannot be written stops nothing: the user is told, and the
// read's result, messages and first-read file stay as they are.
TEST_F(ReadWorkflowTest, UnwritableLogIsToldAndTheReadGoesOn) {
  struct Case {
    int language;
    std::string message;
  };
  const Case cases[] = {
      {1, "The log file could not be written: "},
      {0, "Die Protokolldatei konnte nicht geschrieben werden: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    platform_.dialogs.clear();
    platform_.drives.clear();
    // Erasing the first-read file makes each case a first read again, so the file is made anew and
    // can be checked.
    platform_.files.erase(FirstReadPath());
    PutSet("satellite", AddStick('E') + "clone.tvtpp");
    host().Set(host_context::kLanguage, static_cast<uint8_t>(c.language));
    const std::string log_file =
        folders().AppDataFolder + "TovaluSTCread.logc";
    // The fake fails any write to this path with Permission denied.
    platform_.unwritable.insert(log_file);
    // The read still returns 2 and fills 6 channels. The failed log write adds exactly one dialog
    // after the instruction.
    EXPECT_EQ(Read(), 2);
    EXPECT_EQ(ChannelCount(), 6);
    ASSERT_EQ(platform_.dialogs.size(), 2u);
    EXPECT_EQ(platform_.dialogs[1].label,
              ConvertDialogText(c.message + log_file + ": Permission denied     ",
                                c.language));
    // The first-read file is made from the log's bytes all the same.
    EXPECT_THAT(DecodeLogFile(platform_.files.at(FirstReadPath())),
                HasSubstr("Open File successfull"));
    EXPECT_EQ(progress_.calls.back(), "result:2");
  }
}

// A log folder that is not there (and cannot be made) is told once, however
// many log files go to it.
TEST_F(ReadWorkflowTest, MissingLogFolderIsToldOnce) {
  PutSet("satellite", AddStick('E') + "clone.tvtpp");
  // Removes the app-data folder (its path without the trailing slash) from the fake, so writing
  // the log there fails with No such file or directory.
  platform_.folders.erase(
      folders().AppDataFolder.substr(0, folders().AppDataFolder.size() - 1));
  EXPECT_EQ(Read(), 2);
  // Only one log-write message follows the instruction, even though the read writes more than one
  // file to that folder.
  ASSERT_EQ(platform_.dialogs.size(), 2u);
  EXPECT_EQ(platform_.dialogs[1].label,
            u"The log file could not be written: " +
                ConvertDialogText(folders().AppDataFolder, 1) +
                u"TovaluSTCread.logc: No such file or directory     ");
}

// An error that ends the workflow is logged with its cause.
TEST_F(ReadWorkflowTest, ErrorThatEndsTheWorkflowIsLogged) {
  AddStick('E');
  // An overflowing drive list makes the read throw. The exception leaves Read, yet the read log
  // still records the cause.
  platform_.drive_list_overflows = true;
  EXPECT_ANY_THROW(Read());
  EXPECT_THAT(LogText("TovaluSTCread.logc"),
              HasSubstr("Stopped by an error: Not enough storage is "
                        "available\r\n"));
}

TEST_F(ReadWorkflowTest, FileNameArgumentStopsAfterLocatingTheBackup) {
  PutSet("satellite", AddStick('E') + "clone.tvtpp");
  // With a file name argument, the read returns 2 once the backup is found but loads no channels.
  EXPECT_EQ(Read("locate only"), 2);
  EXPECT_EQ(ChannelCount(), 0);
}

TEST_F(ReadWorkflowTest, HostBuildBelow199IsRefused) {
  PutSet("satellite", AddStick('E') + "clone.tvtpp");
  // Build 198 is refused before any dialog appears. The single message names the build in use, and
  // the result is 0.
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
  // Language 2 has its own cancel caption but falls back to the English link and the English
  // instruction text.
  const Case cases[] = {
      {0, u"Abbruch", kGermanVideoLink, ReadInstruction(0)},
      {1, u"Cancel", kEnglishVideoLink, ReadInstruction(1)},
      {2, u"Annulla", kEnglishVideoLink, ReadInstruction(1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    platform_.dialogs.clear();
    host().Set(host_context::kLanguage, static_cast<uint8_t>(c.language));
    // Each case cancels at the instruction, so only the first dialog is checked.
    platform_.dialog_answers.push_back(DialogAnswer{kDialogCancelled});
    Read();
    ASSERT_EQ(platform_.dialogs.size(), 1u);
    EXPECT_EQ(platform_.dialogs[0].cancel->caption, c.cancel);
    EXPECT_EQ(platform_.dialogs[0].link, c.link);
    // The expected label goes through the same PrepareDialogText and ConvertDialogText steps, with
    // five spaces appended.
    const DialogText text = PrepareDialogText(c.instruction);
    EXPECT_EQ(platform_.dialogs[0].label,
              ConvertDialogText(text.message + "     ", c.language));
    // The plugin keeps the language index it used, which the fallback check below relies on.
    EXPECT_EQ(plugin_.language_index(), c.language);
  }
  // Without a valid language the workflows speak English.
  host().HostInformation().Set(host_information::kLanguageValid, 0);
  host().Set(host_context::kLanguage, 0);
  platform_.dialog_answers.push_back(DialogAnswer{kDialogCancelled});
  Read();
  EXPECT_EQ(plugin_.language_index(), 1);
}

// A fresh Plugin on its own platform, with only BaseVersion called, reads nothing: the result is 0
// and no dialog or file appears.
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
