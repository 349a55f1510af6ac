// The conversion from the host's foreign records to the result the host
// reads back: phases, counts, markers and the Plugin's export.
#include "convert/convert_procedure.h"

#include <memory>

#include "convert/conversion_test_fixture.h"
#include "editorinfo/editor_information.h"
#include "editorinfo/editor_information_layout.h"
#include "hostrt/host_string_list.h"
#include "plugin/plugin.h"
#include "support/le.h"

namespace tovalu {
namespace {

using testing_support::ConversionTest;

// Even with no channels, the run sends the five markers between the start and end markers. Those
// two come from the plug-in, not from ConvertSettings. The host still ends with 16 favourite lists
// named like "FAV 3".
TEST_F(ConversionTest, EmptyListStillGetsNamesAndCounts) {
  Convert(0);
  EXPECT_EQ(set_.host().Channels().Count(), 0);
  EXPECT_EQ(set_.host().FavouriteLists().Count(), 16);
  EXPECT_EQ(ListTvName(set_.host().FavouriteLists()[3]), "FAV 3");
  EXPECT_EQ(markers_, (std::vector<std::string>{"UnskToSki", "CalcSat", "EN10",
                                                "EN12", "EN26"}));
}

TEST_F(ConversionTest, ConvertsTheFullChannelCountOfARecentHost) {
  set_.AddSatellite("Astra", 192);
  const uint16_t t = set_.AddTransponder(1, 11000, 27500);
  for (int i = 0; i < 12000; ++i) set_.AddChannel("C", 1, t);
  // Publish leaves the host holding 8000 channels with 12000 as the full count, so only a recent
  // host build gives all 12000 to the settings.
  set_.Publish();  // the host holds 8000 and the full count 12000
  ASSERT_EQ(set_.host().Channels().Count(), 8000);
  Convert(0);
  EXPECT_EQ(set_.settings().Channels().Count(), 12000);
  EXPECT_EQ(
      set_.host().HostInformation().Get(host_information::kFullChannelCount),
      12000);
}

TEST_F(ConversionTest, AnOldHostGivesOnlyItsOwnChannels) {
  set_.AddSatellite("Astra", 192);
  const uint16_t t = set_.AddTransponder(1, 11000, 27500);
  for (int i = 0; i < 12000; ++i) set_.AddChannel("C", 1, t);
  // Build 132 is below kFirstBuildWithFullCounts, so the count stays at the 8000 the host holds.
  Convert(0, 0, 132);
  EXPECT_EQ(set_.settings().Channels().Count(), 8000);
}

TEST_F(ConversionTest, ChannelBoundCutsTheList) {
  AddTwoSatellites();
  for (int i = 0; i < 10; ++i) set_.AddChannel("C", 1, 1);
  conversion_.channel_bound = 4;
  Convert(0);
  // A bound of 4 on 10 channels leaves 4 in the host.
  EXPECT_EQ(set_.host().Channels().Count(), 4);
}

TEST_F(ConversionTest, Option0001DropsMarkedChannelsAndSortsBySatellite) {
  AddTwoSatellites();
  set_.AddChannel("Hotbird A", 2, 2);
  set_.AddChannel("Astra gone", 1, 1);
  set_.channel(2).Set(channel::kDeleteMark, 6942);
  set_.AddChannel("Astra B", 1, 1);
  set_.AddChannel("Hotbird C", 2, 2);
  // Option 0x0001 drops the channel carrying delete mark 6942 and then sorts by satellite. Astra's
  // channel comes first, and the two Hotbird channels keep their order.
  Convert(0x0001);
  ASSERT_EQ(set_.settings().Channels().Count(), 3);
  EXPECT_EQ(set_.ChannelName(1), "Astra B");
  EXPECT_EQ(set_.ChannelName(2), "Hotbird A");
  EXPECT_EQ(set_.ChannelName(3), "Hotbird C");
  // Without the option marked channels stay in their place.
  set_.settings().Channels().SetCount(0);
  set_.AddChannel("Hotbird A", 2, 2);
  set_.AddChannel("Astra gone", 1, 1);
  set_.channel(2).Set(channel::kDeleteMark, 6942);
  // Without the option the marked channel stays in slot 2.
  Convert(0);
  EXPECT_EQ(set_.settings().Channels().Count(), 2);
  EXPECT_EQ(set_.ChannelName(2), "Astra gone");
}

TEST_F(ConversionTest, Option0080KeepsByte118Channels) {
  AddTwoSatellites();
  set_.AddChannel("Plain", 1, 1);
  set_.AddChannel("Flagged", 1, 1);
  set_.channel(2).Set(channel::kByte118, 1);
  set_.Publish();
  // Option 0x0080 keeps the flagged channel, and its byte 117 ends up set to 1.
  Convert(0x0080);
  ASSERT_EQ(set_.settings().Channels().Count(), 2);
  EXPECT_EQ(set_.channel(2).Get(channel::kByte117), 1);

  set_.settings().Channels().SetCount(0);
  set_.AddChannel("Plain", 1, 1);
  set_.AddChannel("Flagged", 1, 1);
  set_.channel(2).Set(channel::kByte118, 1);
  // Without the option the flagged channel is dropped, leaving 1.
  Convert(0);
  EXPECT_EQ(set_.settings().Channels().Count(), 1);
}

TEST_F(ConversionTest, DropsFlaggedAndKeptTunedChannels) {
  AddTwoSatellites();
  set_.AddChannel("A", 1, 1);
  set_.AddChannel("Dropped", 1, 1);
  // The value 2 is the kDropFlag bit, so this channel goes in the first drop pass.
  set_.channel(2).Set(channel::kDropFlags, 2);
  set_.AddChannel("Tuned by hand", 1, 1);
  set_.channel(3).Set(channel::kKeepTuning, 1);
  // With keep_tuned_channels at 0, the channel tuned by hand is dropped as well.
  conversion_.keep_tuned_channels = 0;
  Convert(0);
  ASSERT_EQ(set_.settings().Channels().Count(), 1);
  EXPECT_EQ(set_.ChannelName(1), "A");
}

TEST_F(ConversionTest, ChannelsOnALostSatelliteGoToTheLastOne) {
  AddTwoSatellites();
  set_.AddChannel("On Astra", 1, 1);
  set_.AddChannel("On Hotbird", 2, 2);
  // In this stored set the Astra entry finds a match and Hotbird finds none. Hotbird's channel
  // therefore goes to the last stored satellite, named in the form text.
  fresh_ = {{"Astra 19.2E", 193}, {"Eutelsat 7E", 70}};
  Convert(0);
  EXPECT_EQ(form_texts_,
            (std::vector<std::string>{
                "Not all satellites could be found. The remaining channels "
                "are put to satellite Eutelsat 7E"}));
  EXPECT_EQ(set_.channel(1).Get(channel::kSatelliteIndex), 1);
  EXPECT_EQ(set_.channel(2).Get(channel::kSatelliteIndex), 2);
  // The transponder of the lost satellite is dropped, the channel's own
  // tuning makes a new one on its new satellite.
  ASSERT_EQ(set_.settings().Transponders().Count(), 2);
  EXPECT_EQ(set_.transponder(2).Get(transponder::kSatelliteIndex), 2);
  EXPECT_EQ(set_.transponder(2).Get(transponder::kFrequency), 12000);
}

TEST_F(ConversionTest, RebuildSharesTransponderWithinTolerance) {
  AddTwoSatellites();
  set_.AddChannel("A", 1, 1);
  set_.AddChannel("B", 1, 1);
  set_.channel(2).Set(channel::kFrequency, 11005);
  // With the second argument at 1, a channel at 11005 shares transponder 1.
  Convert(0, 1);
  EXPECT_EQ(set_.channel(2).Get(channel::kTransponderIndex), 1);
  set_.settings().Channels().SetCount(0);
  set_.settings().Transponders().SetCount(0);
  set_.settings().Satellites().SetCount(0);
  AddTwoSatellites();
  set_.AddChannel("A", 1, 1);
  set_.AddChannel("B", 1, 1);
  set_.channel(2).Set(channel::kFrequency, 11005);
  // With the second argument at 0, the same channel gets a transponder of its own, number 3.
  Convert(0, 0);
  EXPECT_EQ(set_.channel(2).Get(channel::kTransponderIndex), 3);
}

TEST_F(ConversionTest, ClearsWhatTheReceiverDoesNotUse) {
  AddTwoSatellites();
  set_.AddChannel("A", 1, 1);
  set_.channel(1).Set(channel::kChildLock, 3);
  set_.channel(1).Set(channel::kEntryId, 99);
  // Written by raw offset because these four bytes have no named field. The conversion must clear
  // them.
  StoreLe<int32_t>(set_.transponder(1).data() + 16, 5);
  set_.transponder(1).Set(transponder::kKeyValue, 7);
  set_.transponder(1).Set(transponder::kFrequencyFraction, 500);
  Convert(0);
  EXPECT_EQ(set_.channel(1).Get(channel::kChildLock), 0);
  EXPECT_EQ(set_.channel(1).Get(channel::kEntryId), 0);
  EXPECT_EQ(set_.channel(1).Get(channel::kDeleteMark), 0);
  EXPECT_EQ(LoadLe<int32_t>(set_.transponder(1).data() + 16), 0);
  // The key value becomes 1 rather than 0, unlike the other cleared fields.
  EXPECT_EQ(set_.transponder(1).Get(transponder::kKeyValue), 1);
  EXPECT_EQ(set_.transponder(1).Get(transponder::kFrequencyFraction), 0);
  // The host got the result.
  EXPECT_EQ(set_.host().Channels()[1].Get(channel::kChildLock), 0);
}

// Through the plug-in: the markers reach the host's window.
class PluginConvertTest : public ConversionTest {
 protected:
  PluginConvertTest() : plugin_(platform_) {
    // BaseVersion runs before any other call, and the record is sized to a full editor information
    // record.
    plugin_.BaseVersion();
    record_.resize(TEditorInformation::kSize);
  }
  ~PluginConvertTest() override {
    // A record whose first two bytes are still 0 was never filled. Otherwise the capability list
    // it points at is freed through the host runtime before the record is cleared.
    if (record_[0] != 0 || record_[1] != 0) {
      hostrt::FreeHostStringList(static_cast<TovaluStringList*>(
          hostrt::ResolveHostAddress(LoadLe<uint32_t>(
              record_.data() + editor_information::kCapabilityList.kOffset))));
    }
    ClearEditorInformation(record_.data());
  }
  // Every recorded message must be the progress message with w_param 0. Only those sent to the
  // given window are kept.
  std::vector<std::string> MarkersTo(uint32_t window) {
    std::vector<std::string> texts;
    for (const auto& m : platform_.window_messages) {
      EXPECT_EQ(m.message, kProgressMessage);
      EXPECT_EQ(m.w_param, 0u);
      if (m.window == window) texts.push_back(m.text);
    }
    return texts;
  }

  Plugin plugin_;
  std::vector<uint8_t> record_;
};

TEST_F(PluginConvertTest, SendsTheMarkersInOrderToTheRememberedWindow) {
  plugin_.EditorInformation(record_.data());
  AddTwoSatellites();
  set_.AddChannel("A", 1, 1);
  set_.host().HostInformation().Set(host_information::kHostWindow, 0x1234);
  set_.Publish();
  // Through the plug-in, all seven markers reach the window, from the start marker to the end
  // marker.
  plugin_.Convert(set_.host().data(), 0, nullptr);
  const std::vector<std::string> all = {"ConvLoigSl.cr", "UnskToSki", "CalcSat",
                                        "EN10",          "EN12",      "EN26",
                                        "ConvFim"};
  EXPECT_EQ(MarkersTo(0x1234), all);

  // A later call without a window keeps sending to the one remembered.
  set_.host().HostInformation().Set(host_information::kHostWindow, 0);
  // With a window of 0, the plug-in keeps sending to 0x1234, so that window now holds both runs'
  // markers.
  plugin_.Convert(set_.host().data(), 0, nullptr);
  EXPECT_EQ(MarkersTo(0x1234).size(), 2 * all.size());
  EXPECT_EQ(set_.host().Channels().Count(), 1);
}

TEST_F(PluginConvertTest, WithoutSettingsRecordOnlyStartAndEnd) {
  plugin_.EditorInformation(record_.data());
  // With no settings pointer, only the start and end markers are sent and the host's channel count
  // of 3 stays untouched.
  set_.host().HostInformation().Set(host_information::kSettingsPointer, 0);
  set_.host().HostInformation().Set(host_information::kHostWindow, 7);
  set_.host().Channels().SetCount(3);
  plugin_.Convert(set_.host().data(), 0, nullptr);
  EXPECT_EQ(MarkersTo(7),
            (std::vector<std::string>{"ConvLoigSl.cr", "ConvFim"}));
  EXPECT_EQ(set_.host().Channels().Count(), 3);
}

TEST_F(PluginConvertTest, RunsTheStartUpItselfWhenTheHostDidNot) {
  AddTwoSatellites();
  for (int i = 0; i < 5000; ++i) set_.AddChannel("C", 1, 1);
  set_.Publish();
  // No EditorInformation call was made first, so the plug-in runs the start-up itself.
  plugin_.Convert(set_.host().data(), 0, nullptr);
  // The start-up's bound of 4500 channels applied.
  EXPECT_EQ(set_.host().Channels().Count(), 4500);
  // The start-up also filled the capability list in the plug-in's copy of the editor information.
  EXPECT_FALSE(plugin_.editor_information_copy().view().Get(
                   editor_information::kCapabilityList) == 0);
}

}  // namespace
}  // namespace tovalu
