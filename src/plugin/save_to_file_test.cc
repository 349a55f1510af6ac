/*
 * Tests SaveToFile through FakeHost::Save on a fake platform where /out exists. After a save the
 * host context is as before, while the settings record keeps the regrouped channels. The .tvtpp,
 * .rdtpp and .lktpp files are written as a whole or not at all, and each failure gives one message
 * naming the file and its cause. The base is the work copy or else the stored satellite set, and
 * its XML declaration heads the output unless an open kept one. An old build, a missing base or a
 * base without a declaration writes nothing.
 */
#include "document/document_texts.h"

#include <gtest/gtest.h>

#include "editorinfo/list_limits.h"
#include "platform/fake/fake_platform.h"
#include "testing/fake_host.h"
#include "plugin/host_build.h"

namespace tovalu {
namespace {

using testing_support::FakeHost;

// The work-copy path that the save's base starts from, as the PrepareSave log line shows.
constexpr char kWorkCopy[] = "/tmp/Tovalu/TovaluSTC7.tmp";

class SaveToFileTest : public testing::Test {
 protected:
  // Creates /out and its parents so saves there can succeed; /none is left missing for the folder
  // test.
  SaveToFileTest() { host_.platform().AddFolderChain("/out"); }

  std::string StoredSet() {
    return host_.plugin().working_folders().AppDataFolder + "TovaluSTC.sat";
  }
  std::vector<uint8_t> HostBytes() { return host_.host_bytes(); }
  std::vector<uint8_t> SettingsBytes() { return host_.settings_bytes(); }
  std::string DocumentLog() {
    return host_.plugin().module_objects()->document_log.bytes();
  }

  FakeHost host_;
};

TEST_F(SaveToFileTest, LeavesTheRegroupedChannelsInTheRecordOnly) {
  ASSERT_TRUE(host_.OpenFixture("renumbered"));  // TV, TV, radio, radio, link
  const std::vector<uint8_t> host_before = HostBytes();
  // The save puts the host context back byte for byte, while the settings record keeps the new
  // order.
  host_.Save("/out/X.tvtpp");
  EXPECT_EQ(HostBytes(), host_before);
  const char* const names[] = {"Das Erste HD", "ZDF HD", "Stream", "Bayern 3",
                               "SWR3"};
  for (std::size_t n = 1; n <= 5; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(host_.ChannelName(n), names[n - 1]);
    // Entry ids run from 0 to 4 in the new order.
    EXPECT_EQ(host_.channel(n).Get(channel::kEntryId), n - 1);
  }
  const auto information = host_.settings().HostInformation();
  // Across the five channels, the record's TV and radio counts become 3 and 2.
  EXPECT_EQ(information.Get(host_information::kTvChannelCount), 3);
  EXPECT_EQ(information.Get(host_information::kRadioChannelCount), 2);
  EXPECT_FALSE(host_.File("/out/X.tvtpp").empty());
  EXPECT_FALSE(host_.File("/out/X.rdtpp").empty());
  EXPECT_FALSE(host_.File("/out/X.lktpp").empty());
  // Skipping the first 13 characters, the log's time prefix, leaves exactly one PrepareSave line
  // naming the work copy.
  EXPECT_EQ(DocumentLog().substr(13),
            std::string("PrepareSave ") + kWorkCopy + "\r\n");
}

TEST_F(SaveToFileTest, CutsTheTransponderCountToTheLimit) {
  ASSERT_TRUE(host_.OpenFixture("satellite"));
  // 3500 transponders in the record are cut to 3000.
  host_.settings().Transponders().SetCount(3500);
  host_.Save("/out/X.tvtpp");
  EXPECT_EQ(host_.settings().Transponders().Count(), 3000);
}

TEST_F(SaveToFileTest, AnOldHostGetsTheBuildMessage) {
  // Build 198 shows only HostBuildMessage, and the record and the output file stay untouched.
  host_.host().HostInformation().Set(host_information::kHostBuild, 198);
  const std::vector<uint8_t> settings_before = SettingsBytes();
  host_.Save("/out/X.tvtpp");
  EXPECT_EQ(host_.platform().messages,
            std::vector<std::string>{HostBuildMessage(198)});
  EXPECT_EQ(SettingsBytes(), settings_before);
  EXPECT_TRUE(host_.File("/out/X.tvtpp").empty());
}

TEST_F(SaveToFileTest, TheRememberedBuildCounts) {
  ASSERT_TRUE(host_.OpenFixture("satellite"));  // remembers build 250
  host_.host().HostInformation().Set(host_information::kHostBuild, 198);
  // The build remembered at the open (250) is used, not the 198 the host now reports, so the save
  // goes ahead.
  host_.Save("/out/X.tvtpp");
  EXPECT_TRUE(host_.platform().messages.empty());
  EXPECT_FALSE(host_.File("/out/X.tvtpp").empty());
}

TEST_F(SaveToFileTest, WithoutABaseNothingChanges) {
  // With no set opened there is neither a work copy nor a stored set. The save reports Base file
  // not found and logs both the PrepareSave line and the failure.
  host_.settings().Channels().SetCount(2);
  host_.channel(1).Set(channel::kServiceType, 2);
  const std::vector<uint8_t> settings_before = SettingsBytes();
  host_.Save("/out/X.tvtpp");
  EXPECT_EQ(host_.platform().messages,
            std::vector<std::string>{"Base file not found"});
  EXPECT_EQ(SettingsBytes(), settings_before);
  EXPECT_TRUE(host_.File("/out/X.tvtpp").empty());
  const std::string log = DocumentLog();
  EXPECT_NE(log.find(std::string("PrepareSave ") + kWorkCopy + "\r\n"),
            std::string::npos);
  EXPECT_NE(log.find("PrepareSave: Base file not found\r\n"),
            std::string::npos);
}

TEST_F(SaveToFileTest, TheStoredSetServesAsBase) {
  // Only the stored set exists, so it becomes the base: its version 1.1 declaration heads the
  // written file, and no message is shown.
  host_.platform().files[StoredSet()] =
      "<?xml version=\"1.1\"?>\r\n<TDocument>\r\n</TDocument>\r\n";
  host_.Save("/out/X.tvtpp");
  EXPECT_TRUE(
      host_.File("/out/X.tvtpp").starts_with("<?xml version=\"1.1\"?>\r\n"));
  EXPECT_TRUE(host_.platform().messages.empty());
}

TEST_F(SaveToFileTest, ABaseWithoutDeclarationWritesNothing) {
  // A work copy without a declaration ends the save quietly: nothing is written, no message is
  // shown, and the record is unchanged.
  host_.platform().files[kWorkCopy] = "<TDocument>\r\n";
  host_.settings().Channels().SetCount(2);
  host_.channel(1).Set(channel::kServiceType, 2);
  const std::vector<uint8_t> settings_before = SettingsBytes();
  host_.Save("/out/X.tvtpp");
  EXPECT_EQ(SettingsBytes(), settings_before);
  EXPECT_TRUE(host_.File("/out/X.tvtpp").empty());
  EXPECT_TRUE(host_.platform().messages.empty());
}

// A .wri target still regroups the record (Stream moves to place 3) but adds no file.
TEST_F(SaveToFileTest, ADotWriTargetRegroupsButWritesNothing) {
  ASSERT_TRUE(host_.OpenFixture("renumbered"));
  const std::size_t files = host_.platform().files.size();
  host_.Save("/out/X.wri");
  EXPECT_EQ(host_.platform().files.size(), files);
  EXPECT_EQ(host_.ChannelName(3), "Stream");
}

TEST_F(SaveToFileTest, AFileThatCannotBeWrittenIsReported) {
  ASSERT_TRUE(host_.OpenFixture("satellite"));
  // An unwritable .lktpp gives one message and stops all three files from being written.
  host_.platform().unwritable.insert("/out/X.lktpp");
  host_.Save("/out/X.tvtpp");
  EXPECT_EQ(host_.platform().messages,
            std::vector<std::string>{
                "File /out/X.lktpp could not be saved to disk (Permission "
                "denied). The set on disk was left as it was."});
  // All or nothing: the other two are not written either.
  EXPECT_TRUE(host_.File("/out/X.tvtpp").empty());
  EXPECT_TRUE(host_.File("/out/X.rdtpp").empty());
  EXPECT_TRUE(host_.File("/out/X.lktpp").empty());
}

TEST_F(SaveToFileTest, SatelliteStoreHoldsTheTvDocumentOfTheFirstChannel) {
  ASSERT_TRUE(host_.OpenFixture("terrestrial_cable"));
  const std::vector<uint8_t> settings_before = SettingsBytes();
  // SaveSat writes only the stored set, with the config of the first channel's type (terrestrial
  // here), the lists, and no tvService with id 1. No radio file appears beside it.
  host_.plugin().SaveSat(host_.host_bytes().data(), FakeHost::kWorkCopy);
  const std::string stored = host_.File(StoredSet());
  EXPECT_NE(stored.find("<config type=\"terrestrial\">"), std::string::npos);
  EXPECT_EQ(stored.find("<tvService id=\"1\""), std::string::npos);
  EXPECT_NE(stored.find("<list id=\"0\""), std::string::npos);
  EXPECT_TRUE(stored.ends_with("</TDocument>\r\n"));
  EXPECT_TRUE(host_
                  .File(host_.plugin().working_folders().AppDataFolder +
                        "TovaluSTC.rdtpp")
                  .empty());
  // The channel table and its counts are the host's again.
  EXPECT_EQ(host_.settings().Channels().Count(), 7);
  const auto information = host_.settings().HostInformation();
  const auto before =
      ConstSettingsRecordView(settings_before.data()).HostInformation();
  EXPECT_EQ(information.Get(host_information::kTvChannelCount),
            before.Get(host_information::kTvChannelCount));
  EXPECT_EQ(information.Get(host_information::kRadioChannelCount),
            before.Get(host_information::kRadioChannelCount));
  EXPECT_TRUE(host_.platform().messages.empty());
}

// A full disk on the second of the three files: the old set stays byte for
// byte, no temporary file is left, and the message names the file and why.
TEST_F(SaveToFileTest, ASetIsSavedWholeOrNotAtAll) {
  ASSERT_TRUE(host_.OpenFixture("satellite"));
  FakePlatform& platform = host_.platform();
  platform.files["/out/X.tvtpp"] = "old tv";
  platform.files["/out/X.rdtpp"] = "old radio";
  platform.files["/out/X.lktpp"] = "old links";
  const auto files_before = platform.files;
  // The fake fails the .rdtpp write with No space left on device.
  platform.full_disk.insert("/out/X.rdtpp");
  host_.Save("/out/X.tvtpp");
  EXPECT_EQ(platform.messages,
            std::vector<std::string>{
                "File /out/X.rdtpp could not be saved to disk (No space left "
                "on device). The set on disk was left as it was."});
  // All three old files stay byte for byte, and no other file is left behind.
  EXPECT_EQ(platform.files, files_before);

  // With the disk cleared, the same save succeeds and writes the radio file.
  platform.messages.clear();
  platform.full_disk.clear();
  host_.Save("/out/X.tvtpp");
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_TRUE(host_.File("/out/X.rdtpp").starts_with("<?xml"));
}

TEST_F(SaveToFileTest, AMissingFolderIsNamed) {
  ASSERT_TRUE(host_.OpenFixture("satellite"));
  // /none was never created, so the message names the first file and the missing folder.
  host_.Save("/none/X.tvtpp");
  EXPECT_EQ(host_.platform().messages,
            std::vector<std::string>{
                "File /none/X.tvtpp could not be saved to disk (No such file "
                "or directory). The set on disk was left as it was."});
}

// More channels than the receiver takes: the user hears what will not be
// saved before anything is written, and the save goes on.
TEST_F(SaveToFileTest, TellsWhatTheReceiverWillNotGet) {
  ASSERT_TRUE(host_.OpenFixture("links"));  // 1 TV channel, 3 links
  // A channel limit of 2 makes the save drop the 2 links. The full disk means nothing is written,
  // so only the messages are checked.
  host_.plugin().list_limits()[kChannelLimit].max_count = 2;
  host_.platform().full_disk.insert("/out/X.tvtpp");  // nothing written
  host_.Save("/out/X.tvtpp");
  ASSERT_EQ(host_.platform().messages.size(), 2u);
  EXPECT_EQ(host_.platform().messages[0],
            "The receiver takes at most 2 channels: 2 links will not be "
            "saved.");
  // The shortfall message comes first, before the write failure for X.tvtpp.
  EXPECT_EQ(host_.platform().messages[1].rfind("File /out/X.tvtpp", 0), 0u);
}

// The save takes the declaration that the open kept, not the work copy in
// the temp folder, which another process may have written since.
TEST_F(SaveToFileTest, TheDeclarationComesFromTheOpen) {
  ASSERT_TRUE(host_.OpenFixture("round_trip_typed"));
  const std::string declaration = host_.plugin().receiver_buffer().XmlDeclaration();
  // After an open, the kept declaration heads the output even though the work copy now holds
  // another one.
  host_.platform().files[kWorkCopy] = "<?xml version=\"9.9\"?>\r\n";
  host_.Save("/out/X.tvtpp");
  EXPECT_TRUE(host_.File("/out/X.tvtpp").starts_with(declaration + "\r\n"));
  // Without an open the work copy serves as before.
  FakeHost other;
  other.platform().files[kWorkCopy] = "<?xml version=\"9.9\"?>\r\n";
  other.platform().AddFolderChain("/out");
  other.Save("/out/Y.tvtpp");
  EXPECT_TRUE(other.File("/out/Y.tvtpp").starts_with("<?xml version=\"9.9\"?>"));
}

}  // namespace
}  // namespace tovalu
