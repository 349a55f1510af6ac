/*
 * Runs saves through a FakeHost and checks what each leaves in the record, the host bytes, the
 * fake platform's files and its messages. Each test opens a fixture or seeds files, calls Save or
 * SaveSat, and compares against copies taken before. Between them they cover the regrouping left
 * in the record, the limits, the build check, the choice of base and the write failures.
 */
#include "document/save_to_file.h"

#include <gtest/gtest.h>

#include "testing/fake_host.h"
#include "plugin/host_build.h"

namespace tovalu {
namespace {

using testing_support::FakeHost;

// The work copy the save looks for first; where it is absent, the stored set is tried next.
constexpr char kWorkCopy[] = "/tmp/Tovalu/TovaluSTC7.tmp";

class SaveToFileTest : public testing::Test {
 protected:
  // Every save here targets /out, so the folder must exist before any save.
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
  host_.Save("/out/X.tvtpp");
  // The host context is copied at the start of the save and written back at its end, so its bytes
  // come out unchanged.
  EXPECT_EQ(HostBytes(), host_before);
  // The regrouping puts the link "Stream", a non-radio channel, ahead of the two radio channels,
  // and the record keeps that order.
  const char* const names[] = {"Das Erste HD", "ZDF HD", "Stream", "Bayern 3",
                               "SWR3"};
  for (std::size_t n = 1; n <= 5; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(host_.ChannelName(n), names[n - 1]);
    EXPECT_EQ(host_.channel(n).Get(channel::kEntryId), n - 1);
  }
  const auto information = host_.settings().HostInformation();
  // The link counts with the TV channels: 3 TV, 2 radio.
  EXPECT_EQ(information.Get(host_information::kTvChannelCount), 3);
  EXPECT_EQ(information.Get(host_information::kRadioChannelCount), 2);
  EXPECT_FALSE(host_.File("/out/X.tvtpp").empty());
  EXPECT_FALSE(host_.File("/out/X.rdtpp").empty());
  EXPECT_FALSE(host_.File("/out/X.lktpp").empty());
  // Past the log's first 13 characters only the PrepareSave line follows, since the work copy
  // exists.
  EXPECT_EQ(DocumentLog().substr(13),
            std::string("PrepareSave ") + kWorkCopy + "\r\n");
}

TEST_F(SaveToFileTest, CutsTheTransponderCountToTheLimit) {
  ASSERT_TRUE(host_.OpenFixture("satellite"));
  host_.settings().Transponders().SetCount(3500);
  host_.Save("/out/X.tvtpp");
  EXPECT_EQ(host_.settings().Transponders().Count(), 3000);
}

TEST_F(SaveToFileTest, AnOldHostGetsTheBuildMessage) {
  host_.host().HostInformation().Set(host_information::kHostBuild, 198);
  const std::vector<uint8_t> settings_before = SettingsBytes();
  host_.Save("/out/X.tvtpp");
  // No build was remembered, so the host's 198 is checked and refused before the record is
  // touched.
  EXPECT_EQ(host_.platform().messages,
            std::vector<std::string>{HostBuildMessage(198)});
  EXPECT_EQ(SettingsBytes(), settings_before);
  EXPECT_TRUE(host_.File("/out/X.tvtpp").empty());
}

TEST_F(SaveToFileTest, TheRememberedBuildCounts) {
  ASSERT_TRUE(host_.OpenFixture("satellite"));  // remembers build 250
  host_.host().HostInformation().Set(host_information::kHostBuild, 198);
  // The remembered 250 is used, not the host's 198.
  host_.Save("/out/X.tvtpp");
  EXPECT_TRUE(host_.platform().messages.empty());
  EXPECT_FALSE(host_.File("/out/X.tvtpp").empty());
}

TEST_F(SaveToFileTest, WithoutABaseNothingChanges) {
  host_.settings().Channels().SetCount(2);
  host_.channel(1).Set(channel::kServiceType, 2);
  const std::vector<uint8_t> settings_before = SettingsBytes();
  host_.Save("/out/X.tvtpp");
  // Neither the work copy nor the stored set exists, so the save stops before the regrouping; the
  // log shows the copy tried and then the failure.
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
  host_.platform().files[StoredSet()] =
      "<?xml version=\"1.1\"?>\r\n<TDocument>\r\n</TDocument>\r\n";
  host_.Save("/out/X.tvtpp");
  // With no work copy, the stored set is the base and its declaration starts the TV document.
  EXPECT_TRUE(
      host_.File("/out/X.tvtpp").starts_with("<?xml version=\"1.1\"?>\r\n"));
  EXPECT_TRUE(host_.platform().messages.empty());
}

TEST_F(SaveToFileTest, ABaseWithoutDeclarationWritesNothing) {
  host_.platform().files[kWorkCopy] = "<TDocument>\r\n";
  host_.settings().Channels().SetCount(2);
  host_.channel(1).Set(channel::kServiceType, 2);
  const std::vector<uint8_t> settings_before = SettingsBytes();
  host_.Save("/out/X.tvtpp");
  // The missing declaration ends the save before the regrouping, without a message.
  EXPECT_EQ(SettingsBytes(), settings_before);
  EXPECT_TRUE(host_.File("/out/X.tvtpp").empty());
  EXPECT_TRUE(host_.platform().messages.empty());
}

TEST_F(SaveToFileTest, ADotWriTargetRegroupsButWritesNothing) {
  ASSERT_TRUE(host_.OpenFixture("renumbered"));
  const std::size_t files = host_.platform().files.size();
  host_.Save("/out/X.wri");
  // A .wri target stops after the regrouping, which channel 3 shows.
  EXPECT_EQ(host_.platform().files.size(), files);
  EXPECT_EQ(host_.ChannelName(3), "Stream");
}

TEST_F(SaveToFileTest, AFileThatCannotBeWrittenIsReported) {
  ASSERT_TRUE(host_.OpenFixture("satellite"));
  // Blocking the links document's ".new" file makes the write throw IoError; the message names the
  // target, while the TV and radio documents are already on disk.
  host_.platform().unwritable.insert("/out/X.lktpp.new");
  host_.Save("/out/X.tvtpp");
  EXPECT_EQ(host_.platform().messages,
            std::vector<std::string>{
                "File /out/X.tvtpp could not be saved to disk. Please check "
                "write permissions"});
  EXPECT_FALSE(host_.File("/out/X.tvtpp").empty());
  EXPECT_FALSE(host_.File("/out/X.rdtpp").empty());
  EXPECT_TRUE(host_.File("/out/X.lktpp").empty());
}

TEST_F(SaveToFileTest, SatelliteStoreHoldsTheTvDocumentOfTheFirstChannel) {
  ASSERT_TRUE(host_.OpenFixture("terrestrial_cable"));
  const std::vector<uint8_t> settings_before = SettingsBytes();
  // The stored set holds the TV document built from the first channel only.
  host_.plugin().SaveSat(host_.host_bytes().data(), FakeHost::kWorkCopy);
  const std::string stored = host_.File(StoredSet());
  EXPECT_NE(stored.find("<config type=\"terrestrial\">"), std::string::npos);
  // Entry ids start at 0, so id 1 would be the second channel, which is left out.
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

}  // namespace
}  // namespace tovalu
