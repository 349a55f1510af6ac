// The conversion from the host's foreign records to the result the host
// reads back: phases, counts, markers and the Plugin's export.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "convert/conversion_settings.h"
#include "convert/convert_procedure.h"
#include "editorinfo/editor_information.h"
#include "editorinfo/editor_information_layout.h"
#include "hostrt/host_address.h"
#include "hostrt/host_string_list.h"
#include "plugin/conversion_test_fixture.h"
#include "plugin/plugin.h"
#include "support/le.h"

namespace tovalu {
namespace {

using testing_support::ConversionTest;
using testing_support::Tuning;

// With no channels the conversion still names and counts the favourite lists: sixteen come back,
// list 3 is called "FAV 3", and all five conversion markers are recorded in order.
TEST_F(ConversionTest, EmptyListStillGetsNamesAndCounts) {
  Convert(0);
  EXPECT_EQ(set_.host().Channels().Count(), 0);
  EXPECT_EQ(set_.host().FavouriteLists().Count(), 16);
  EXPECT_EQ(ListTvName(set_.host().FavouriteLists()[3]), "FAV 3");
  EXPECT_EQ(markers_, (std::vector<std::string>{"UnskToSki", "CalcSat", "EN10",
                                                "EN12", "EN26"}));
}

// Of the 12000 channels, the host's table holds only 8000, and the host information carries the
// full count. At the default host build of 250 the conversion reads all 12000 back and reports
// 12000 as the full count. The bound is lifted first so the plug-in's 4500 does not cut the list.
TEST_F(ConversionTest, ConvertsTheFullChannelCountOfARecentHost) {
  LiftChannelBound();
  set_.AddSatellite("Astra", 192);
  const uint16_t t = set_.AddTransponder(1, 11000, 27500);
  for (int i = 0; i < 12000; ++i) set_.AddChannel("C", 1, t);
  set_.Publish();  // the host holds 8000 and the full count 12000
  ASSERT_EQ(set_.host().Channels().Count(), 8000);
  Convert(0);
  EXPECT_EQ(set_.settings().Channels().Count(), 12000);
  EXPECT_EQ(
      set_.host().HostInformation().Get(host_information::kFullChannelCount),
      12000);
}

// The same 12000 channels converted with host build 132 yield only the 8000 the host's own table
// holds; the full count is not used.
TEST_F(ConversionTest, AnOldHostGivesOnlyItsOwnChannels) {
  LiftChannelBound();
  set_.AddSatellite("Astra", 192);
  const uint16_t t = set_.AddTransponder(1, 11000, 27500);
  for (int i = 0; i < 12000; ++i) set_.AddChannel("C", 1, t);
  Convert(0, 0, 132);
  EXPECT_EQ(set_.settings().Channels().Count(), 8000);
}

// A bound of 4 lets the first four of the ten channels through to the host, whatever the plug-in's
// own bound is.
TEST_F(ConversionTest, ChannelBoundCutsTheList) {
  AddTwoSatellites();
  for (int i = 0; i < 10; ++i) set_.AddChannel("C", 1, 1);
  conversion_.channel_bound = 4;
  Convert(0);
  EXPECT_EQ(set_.host().Channels().Count(), 4);
}

// Channel 2 carries the delete mark; option 0x0001 removes it, leaving three channels. It then
// orders them by satellite: "Astra B" (satellite 1) comes before both Hotbird channels, which keep
// their order A then C.
TEST_F(ConversionTest, Option0001DropsMarkedChannelsAndSortsBySatellite) {
  AddTwoSatellites();
  set_.AddChannel("Hotbird A", 2, 2);
  set_.AddChannel("Astra gone", 1, 1);
  set_.channel(2).Set(channel::kDeleteMark, 6942);
  set_.AddChannel("Astra B", 1, 1);
  set_.AddChannel("Hotbird C", 2, 2);
  Convert(0x0001);
  ASSERT_EQ(set_.settings().Channels().Count(), 3);
  EXPECT_EQ(set_.ChannelName(1), "Astra B");
  EXPECT_EQ(set_.ChannelName(2), "Hotbird A");
  EXPECT_EQ(set_.ChannelName(3), "Hotbird C");
  // Without the option marked channels stay in their place.
  set_.settings().Channels().SetCount(0);
  // A fresh pair of channels, with the second one marked again, for the run without option 0x0001.
  set_.AddChannel("Hotbird A", 2, 2);
  set_.AddChannel("Astra gone", 1, 1);
  set_.channel(2).Set(channel::kDeleteMark, 6942);
  Convert(0);
  EXPECT_EQ(set_.settings().Channels().Count(), 2);
  EXPECT_EQ(set_.ChannelName(2), "Astra gone");
}

// Option 0x0080 keeps a channel whose kByte118 is set, and the converted channel then has kByte117
// set to 1. Without the option the flagged channel is dropped and only "Plain" remains.
TEST_F(ConversionTest, Option0080KeepsByte118Channels) {
  AddTwoSatellites();
  set_.AddChannel("Plain", 1, 1);
  set_.AddChannel("Flagged", 1, 1);
  set_.channel(2).Set(channel::kByte118, 1);
  set_.Publish();
  Convert(0x0080);
  ASSERT_EQ(set_.settings().Channels().Count(), 2);
  EXPECT_EQ(set_.channel(2).Get(channel::kByte117), 1);

  // The channel table is reset so the second run starts from the same two channels.
  set_.settings().Channels().SetCount(0);
  set_.AddChannel("Plain", 1, 1);
  set_.AddChannel("Flagged", 1, 1);
  set_.channel(2).Set(channel::kByte118, 1);
  Convert(0);
  EXPECT_EQ(set_.settings().Channels().Count(), 1);
}

// Drop flags of 2 remove "Dropped". Because keep_tuned_channels is 0, "Tuned by hand" goes as
// well, leaving only "A".
TEST_F(ConversionTest, DropsFlaggedAndKeptTunedChannels) {
  AddTwoSatellites();
  set_.AddChannel("A", 1, 1);
  set_.AddChannel("Dropped", 1, 1);
  set_.channel(2).Set(channel::kDropFlags, 2);
  set_.AddChannel("Tuned by hand", 1, 1);
  set_.channel(3).Set(channel::kKeepTuning, 1);
  conversion_.keep_tuned_channels = 0;
  Convert(0);
  ASSERT_EQ(set_.settings().Channels().Count(), 1);
  EXPECT_EQ(set_.ChannelName(1), "A");
}

// The stored set keeps the foreign satellites; a channel on none lands on the
// last one, which is no lost satellite and so no message.
TEST_F(ConversionTest, ChannelsOnNoSatelliteGoToTheLastOne) {
  // "Nowhere" uses satellite 0 and ends on satellite 2, the last of the two. No form text is
  // produced, because satellite 2 is a known one.
  AddTwoSatellites();
  set_.AddChannel("On Astra", 1, 1);
  set_.AddChannel("Nowhere", 0, 2);
  Convert(0);
  EXPECT_TRUE(form_texts_.empty());
  EXPECT_EQ(set_.channel(1).Get(channel::kSatelliteIndex), 1);
  EXPECT_EQ(set_.channel(2).Get(channel::kSatelliteIndex), 2);
}

// Channel B sits 5 MHz above transponder 1 (11005 against 11000). With tolerance 1 it shares
// transponder 1. With tolerance 0 a third transponder is added after the two that AddTwoSatellites
// made.
TEST_F(ConversionTest, RebuildSharesTransponderWithinTolerance) {
  AddTwoSatellites();
  set_.AddChannel("A", 1, 1);
  set_.AddChannel("B", 1, 1);
  set_.channel(2).Set(channel::kFrequency, 11005);
  Convert(0, 1);
  EXPECT_EQ(set_.channel(2).Get(channel::kTransponderIndex), 1);
  // All three tables are emptied so the second run rebuilds from nothing.
  set_.settings().Channels().SetCount(0);
  set_.settings().Transponders().SetCount(0);
  set_.settings().Satellites().SetCount(0);
  AddTwoSatellites();
  set_.AddChannel("A", 1, 1);
  set_.AddChannel("B", 1, 1);
  set_.channel(2).Set(channel::kFrequency, 11005);
  Convert(0, 0);
  EXPECT_EQ(set_.channel(2).Get(channel::kTransponderIndex), 3);
}

// Fields the receiver does not use are zeroed on the channel and on the transponder. This covers
// the four bytes at offset 16 of the transponder and its frequency fraction. The key value comes
// back as 1 rather than 0.
TEST_F(ConversionTest, ClearsWhatTheReceiverDoesNotUse) {
  AddTwoSatellites();
  set_.AddChannel("A", 1, 1);
  set_.channel(1).Set(channel::kChildLock, 3);
  set_.channel(1).Set(channel::kEntryId, 99);
  // Writes directly into the transponder's raw bytes at offset 16, because this check uses no
  // named field.
  StoreLe<int32_t>(set_.transponder(1).data() + 16, 5);
  set_.transponder(1).Set(transponder::kKeyValue, 7);
  set_.transponder(1).Set(transponder::kFrequencyFraction, 500);
  Convert(0);
  EXPECT_EQ(set_.channel(1).Get(channel::kChildLock), 0);
  EXPECT_EQ(set_.channel(1).Get(channel::kEntryId), 0);
  EXPECT_EQ(set_.channel(1).Get(channel::kDeleteMark), 0);
  EXPECT_EQ(LoadLe<int32_t>(set_.transponder(1).data() + 16), 0);
  EXPECT_EQ(set_.transponder(1).Get(transponder::kKeyValue), 1);
  EXPECT_EQ(set_.transponder(1).Get(transponder::kFrequencyFraction), 0);
  // The host got the result.
  EXPECT_EQ(set_.host().Channels()[1].Get(channel::kChildLock), 0);
}

// Through the plug-in: the markers reach the host's window.
class PluginConvertTest : public ConversionTest {
 protected:
  // Each test starts the plug-in itself, or leaves it unstarted.
  void SetUp() override {}

  // Collects the texts sent to `window`. Every recorded message, including those to other windows,
  // must be a progress message with a zero w_param.
  std::vector<std::string> MarkersTo(uint32_t window) {
    std::vector<std::string> texts;
    for (const auto& m : platform_.window_messages) {
      EXPECT_EQ(m.message, kProgressMessage);
      EXPECT_EQ(m.w_param, 0u);
      if (m.window == window) texts.push_back(m.text);
    }
    return texts;
  }
};

// The plug-in wraps the five conversion markers with its own start marker and end marker. That
// gives seven, all sent to the window named in the host information.
TEST_F(PluginConvertTest, SendsTheMarkersInOrderToTheRememberedWindow) {
  StartUp();
  AddTwoSatellites();
  set_.AddChannel("A", 1, 1);
  set_.host().HostInformation().Set(host_information::kHostWindow, 0x1234);
  set_.Publish();
  plugin_.Convert(set_.host().data(), 0, nullptr);
  const std::vector<std::string> all = {"ConvLoigSl.cr", "UnskToSki", "CalcSat",
                                        "EN10",          "EN12",      "EN26",
                                        "ConvFim"};
  // The plug-in's markers match exactly what the fixture records from ConvertSettings, apart from
  // the start and end entries it adds.
  EXPECT_EQ(MarkersTo(0x1234), all);

  // A later call without a window keeps sending to the one remembered.
  set_.host().HostInformation().Set(host_information::kHostWindow, 0);
  // The window field is now 0, yet all 14 messages (2 × 7) go to 0x1234, and the result still
  // holds one channel.
  plugin_.Convert(set_.host().data(), 0, nullptr);
  EXPECT_EQ(MarkersTo(0x1234).size(), 2 * all.size());
  EXPECT_EQ(set_.host().Channels().Count(), 1);
}

// With the settings pointer at 0, only the start and end markers are sent, and the host's channel
// count of 3 is left unchanged.
TEST_F(PluginConvertTest, WithoutSettingsRecordOnlyStartAndEnd) {
  StartUp();
  set_.host().HostInformation().Set(host_information::kSettingsPointer, 0);
  set_.host().HostInformation().Set(host_information::kHostWindow, 7);
  set_.host().Channels().SetCount(3);
  plugin_.Convert(set_.host().data(), 0, nullptr);
  EXPECT_EQ(MarkersTo(7),
            (std::vector<std::string>{"ConvLoigSl.cr", "ConvFim"}));
  EXPECT_EQ(set_.host().Channels().Count(), 3);
}

// SetUp is empty here, so Convert starts the plug-in itself. Its 4500-channel bound then cuts the
// 5000 channels, and its editor-information copy gets a capability list.
TEST_F(PluginConvertTest, RunsTheStartUpItselfWhenTheHostDidNot) {
  AddTwoSatellites();
  for (int i = 0; i < 5000; ++i) set_.AddChannel("C", 1, 1);
  set_.Publish();
  plugin_.Convert(set_.host().data(), 0, nullptr);
  // The start-up's bound of 4500 channels applied.
  EXPECT_EQ(set_.host().Channels().Count(), 4500);
  EXPECT_FALSE(plugin_.editor_information_copy().view().Get(
                   editor_information::kCapabilityList) == 0);
}

// Lists the members of a CodeSet in ascending order by testing every code from 0 to 255.
std::vector<int> Members(const CodeSet& set) {
  std::vector<int> members;
  for (int v = 0; v < 256; ++v) {
    if (set.test(v)) members.push_back(v);
  }
  return members;
}

// The sets come from the lines the start-up gives the host.
TEST(ReadConversionSettings, TakesTheSetsFromTheCapabilityLines) {
  // A bare plug-in: BaseVersion followed by a single start-up call on a zeroed record, with no
  // fixture.
  FakePlatform platform;
  Plugin plugin(platform);
  plugin.BaseVersion();
  std::vector<uint8_t> record(TEditorInformation::kSize);
  plugin.EditorInformation(record.data());

  // The settings are read from the plug-in's copy of the record, which is what the host was given.
  const ConversionSettings settings =
      ReadConversionSettings(plugin.editor_information_copy().data());
  EXPECT_EQ(Members(settings.sets.service_types),
            (std::vector<int>{1, 2, 25, 254, 255}));
  EXPECT_EQ(Members(settings.sets.delivery_systems), (std::vector<int>{0, 9}));
  EXPECT_FALSE(MapsS2ToS(settings));
  EXPECT_EQ(settings.channel_bound, 4500);
  EXPECT_EQ(settings.list_count_bound, 16);
  EXPECT_EQ(settings.highest_free_slot, 254);

  // The record's capability list belongs to the host once the call returns, so the test frees it.
  // It then clears the record's strings.
  hostrt::FreeHostStringList(static_cast<TovaluStringList*>(
      hostrt::ResolveHostAddress(LoadLe<uint32_t>(
          record.data() + editor_information::kCapabilityList.kOffset))));
  ClearEditorInformation(record.data());
}

// A stored set whose channels are terrestrial and cable: the load would give
// the last foreign channel a "DVB-T" or "DVB-C" entry of its own.
constexpr char kTerrestrialStoredSet[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
    "<TDocument>\r\n"
    "  <items>\r\n"
    "        <config type=\"terrestrial\">\r\n"
    "        <config type=\"cable\">\r\n"
    "  </items>\r\n"
    "</TDocument>\r\n";

// The stored set holds only terrestrial and cable entries. Loading it leaves the one foreign
// satellite in place with its name, both channels stay on it, and the host still sees one
// satellite.
TEST_F(ConversionTest, TheStoredSetsLoadMovesNoForeignChannel) {
  StoreSatelliteSet(kTerrestrialStoredSet);
  set_.AddSatellite("Hot Bird 13.0E", 130);
  const uint16_t t = set_.AddTransponder(1, 11766, 27500);
  set_.AddChannel("Rai 1", 1, t);
  set_.AddChannel("Rai 2", 1, t);
  Convert(0);
  EXPECT_EQ(set_.settings().Satellites().Count(), 1);
  EXPECT_EQ(ReadFixedText(set_.satellite(1).Bytes(satellite::kName)),
            "Hot Bird 13.0E");
  EXPECT_EQ(set_.channel(2).Get(channel::kSatelliteIndex), 1);
  EXPECT_EQ(set_.host().Satellites().Count(), 1);
}

// 0.8W and 1.0W lie closer than the tolerance; each keeps its channels.
TEST_F(ConversionTest, CloseSatellitesKeepTheirChannels) {
  // Positions -8 and -10 stand for 0.8W and 1.0W. Even so close together, channel 1 stays on
  // satellite 1 and channel 2 on satellite 2.
  set_.AddSatellite("Thor 0.8W", -8);
  set_.AddSatellite("Intelsat 1.0W", -10);
  set_.AddTransponder(1, 10872, 25000);
  set_.AddTransponder(2, 11015, 30000);
  set_.AddChannel("On Thor", 1, 1);
  set_.AddChannel("On Intelsat", 2, 2);
  Convert(0);
  EXPECT_EQ(set_.channel(1).Get(channel::kSatelliteIndex), 1);
  EXPECT_EQ(set_.channel(2).Get(channel::kSatelliteIndex), 2);
}

// Internet links and the receiver's online services ("aprico" items without
// tuning) have no transponder: they keep their system, URL number, title,
// mark and lists through every option, and no transponder is made for them.
TEST_F(ConversionTest, UntunedChannelsKeepTheirSystemUrlAndLists) {
  // The same set is rebuilt for each listed option word, and each run is traced by its option.
  for (const int32_t option : {0x0000, 0x0001, 0x0004, 0x0010, 0x0020, 0x0040,
                               0x0080, 0x0200, 0x0400}) {
    SCOPED_TRACE(option);
    set_.settings().Channels().SetCount(0);
    set_.settings().Satellites().SetCount(0);
    set_.settings().Transponders().SetCount(0);
    AddTwoSatellites();
    set_.AddChannel("Das Erste", 1, 1);
    // Satellite 0 and transponder 0 make an untuned channel. Delivery system 12 and service id 2
    // mark it as a link.
    const uint16_t link = set_.AddChannel("Web Radio", 0, 0);
    set_.channel(link).Set(channel::kDeliverySystem, 12);
    set_.channel(link).Set(channel::kServiceId, 2);
    Join(link, 1, 1);
    const uint16_t service = set_.AddChannel("Mediathek", 0, 0);
    set_.channel(service).Set(channel::kServiceElementType, 2);
    Join(service, 1, 2);
    Convert(option);

    // Lists to satellites adds duplicates at the end; the originals come
    // first.
    const auto find = [&](const std::string& name) -> std::size_t {
      for (std::size_t n = 1; n <= set_.settings().Channels().Count(); ++n)
        if (set_.ChannelName(n) == name) return n;
      ADD_FAILURE() << name << " is gone";
      return 0;
    };
    const std::size_t l = find("Web Radio");
    const std::size_t m = find("Mediathek");
    // A missing channel has already been reported; the checks below would only index channel 0.
    if (l == 0 || m == 0) continue;
    EXPECT_EQ(set_.channel(l).Get(channel::kDeliverySystem), 12);
    EXPECT_EQ(set_.channel(l).Get(channel::kServiceId), 2);
    EXPECT_EQ(set_.channel(m).Get(channel::kServiceElementType), 2);
    for (const std::size_t n : {l, m}) {
      SCOPED_TRACE(set_.ChannelName(n));
      EXPECT_EQ(set_.channel(n).Get(channel::kTransponderIndex), 0);
      EXPECT_EQ(set_.channel(n).Get(channel::kSatelliteIndex), 0);
    }
    // List positions and the transponder count are checked only with no options. The expected
    // count of 2 is the transponders AddTwoSatellites made, so no transponder was added.
    if (option == 0) {
      EXPECT_EQ(PositionIn(static_cast<uint16_t>(l), 1), 1);
      EXPECT_EQ(PositionIn(static_cast<uint16_t>(m), 1), 2);
      EXPECT_EQ(set_.settings().Transponders().Count(), 2)
          << "a transponder was made for an untuned channel";
    }
  }
}

// With the switches the plug-in's own editor information sets, a channel
// finds the first transponder of its satellite, polarisation and delivery
// system within the tolerance (5 with factor 1) whose modulation is 0 or its
// own; keys, network and stream words and system extras do not separate.
TEST_F(ConversionTest, TransponderMatchWithThePluginsOwnSettings) {
  // The plug-in's own settings leave key, network word and stream word matching off; the table of
  // cases depends on that.
  ASSERT_EQ(conversion_.match_key, 0);
  ASSERT_EQ(conversion_.match_network_word, 0);
  ASSERT_EQ(conversion_.match_stream_word, 0);
  struct Case {
    const char* what;
    std::vector<Tuning> table;  // transponders 1, 2, ... of the foreign set
    Tuning channel;
    // Example: in "frequency 6 above" the table has one entry, so an expected value of 2 means a
    // new transponder appended as number 2.
    std::size_t expected;  // a transponder of the table, or size + 1
  };
  const Tuning t;  // 11000 MHz, 27500, horizontal, DVB-S on Astra
  const Case cases[] = {
      {"all equal", {t}, t, 1},
      {"another satellite", {t}, {.satellite = 2}, 2},
      {"another polarisation", {t}, {.polarisation = 1}, 2},
      {"another delivery system", {t}, {.system = 9}, 2},
      {"code 8 becomes DVB-S2 like its transponder",
       {{.system = 9}},
       {.system = 8},
       1},
      {"modulation 0 on the transponder", {t}, {.modulation = 5}, 1},
      {"modulation equal", {{.modulation = 5}}, {.modulation = 5}, 1},
      {"modulation different", {{.modulation = 5}}, {.modulation = 6}, 2},
      {"keys differ", {{.key = 7}}, {.key = 41}, 1},
      {"network words differ", {{.network_word = 1}}, {.network_word = 2}, 1},
      {"stream words differ", {{.stream_word = 1}}, {.stream_word = 2}, 1},
      {"system extras differ",
       {{.system = 9, .extra = 1}},
       {.system = 9, .extra = 2},
       1},
      {"frequency 5 above", {{.frequency = 11005}}, t, 1},
      {"frequency 6 above", {{.frequency = 11006}}, t, 2},
      {"frequency 5 below", {{.frequency = 10995}}, t, 1},
      {"frequency 6 below", {{.frequency = 10994}}, t, 2},
      {"symbol rate 5 above", {{.symbol_rate = 27505}}, t, 1},
      {"symbol rate 6 below", {{.symbol_rate = 27494}}, t, 2},
      {"the first within reach wins over an exact later one",
       {{.frequency = 10996}, t},
       t,
       1},
      {"the first within reach wins from a higher frequency",
       {{.frequency = 11005}, {.frequency = 10998}},
       {.frequency = 11001},
       1},
      {"an earlier one on another satellite does not",
       {{.satellite = 2}, {.frequency = 11004}},
       t,
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    set_.settings().Channels().SetCount(0);
    set_.settings().Satellites().SetCount(0);
    set_.settings().Transponders().SetCount(0);
    set_.AddSatellite("Astra 19.2E", 192);
    set_.AddSatellite("Hotbird 13.0E", 130);
    // The case's transponders become numbers 1, 2, … in table order, which is the order the
    // first-within-reach cases rely on.
    for (const Tuning& tuning : c.table) set_.AddTransponder(tuning);
    set_.AddChannel(c.channel);
    // Tolerance 1 gives the ±5 reach. So 11005 and 10995 match 11000, while 11006 and 10994 do
    // not.
    Convert(0, 1);
    ASSERT_EQ(set_.settings().Channels().Count(), 1);
    EXPECT_EQ(set_.channel(1).Get(channel::kTransponderIndex), c.expected);
    // The table grows by exactly one transponder when the channel matched none, and stays the same
    // size otherwise.
    const std::size_t table_size = c.table.size();
    EXPECT_EQ(set_.settings().Transponders().Count(),
              c.expected > table_size ? table_size + 1 : table_size);
  }
}

// The satellites' in-use byte is cleared only when the settings hold 1 there;
// the rebuild then marks the satellites that channels use.
TEST_F(ConversionTest, SatelliteUseIsClearedOnlyWhenTheSettingsSayOne) {
  // For each value of clear_satellite_use, the second column gives satellite 2's kByte143 after
  // the run. Only 1 clears it; 0 and 2 leave the 1 that was set.
  struct Case {
    uint8_t clear_satellite_use;
    uint8_t unused_after;
  } const cases[] = {{0, 1}, {1, 0}, {2, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int{c.clear_satellite_use});
    conversion_.clear_satellite_use = c.clear_satellite_use;
    set_.settings().Channels().SetCount(0);
    set_.settings().Satellites().SetCount(0);
    set_.settings().Transponders().SetCount(0);
    AddTwoSatellites();
    set_.AddChannel("On Astra", 1, 1);
    set_.satellite(1).Set(satellite::kByte143, 0);
    set_.satellite(2).Set(satellite::kByte143, 1);
    Convert(0);
    // Satellite 1 ends at 1 in every case, because its channel marks it in use even when it
    // started at 0.
    EXPECT_EQ(set_.satellite(1).Get(satellite::kByte143), 1);
    EXPECT_EQ(set_.satellite(2).Get(satellite::kByte143), c.unused_after);
  }
}

// Only a number of the transponder table gives a channel that transponder's
// system; 0 and numbers past the count name none, so a link stays a link.
TEST_F(ConversionTest, LinksKeepTheirSystemWhateverTheirTransponderNumber) {
  // In names_one, transponders 1 and 2 exist after AddTwoSatellites. Number 3 lies past the count,
  // and 0, 10000, 10001 and 65535 name none.
  struct Case {
    uint16_t transponder;
    bool names_one;
  } const cases[] = {{0, false},     {1, true},      {2, true},     {3, false},
                     {10000, false}, {10001, false}, {65535, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.transponder);
    set_.settings().Channels().SetCount(0);
    set_.settings().Satellites().SetCount(0);
    set_.settings().Transponders().SetCount(0);
    AddTwoSatellites();
    // Transponder n lies on satellite n, so a channel naming a real transponder is placed on its
    // satellite. Any other number puts it on satellite 0 with transponder 0.
    const uint16_t tuned_like = c.names_one ? c.transponder : 0;
    // On the transponder's satellite and with its tuning where it names one.
    const uint16_t link = set_.AddChannel("Web Radio", tuned_like, tuned_like);
    // The raw transponder number is then written over it, including numbers that name nothing.
    set_.channel(link).Set(channel::kTransponderIndex, c.transponder);
    set_.channel(link).Set(channel::kDeliverySystem, 12);
    set_.channel(link).Set(channel::kServiceId, 2);
    Convert(0);
    ASSERT_EQ(set_.settings().Channels().Count(), 1);
    const ConstChannel converted = set_.channel(1);
    EXPECT_EQ(converted.Get(channel::kServiceId), 2);
    // A named transponder gives the channel that transponder's system (0) and keeps the number.
    // Otherwise the link keeps system 12, its number becomes 0, and no transponder is added.
    if (c.names_one) {
      EXPECT_EQ(converted.Get(channel::kDeliverySystem), 0);
      EXPECT_EQ(converted.Get(channel::kTransponderIndex), c.transponder);
    } else {
      EXPECT_EQ(converted.Get(channel::kDeliverySystem), 12);
      EXPECT_EQ(converted.Get(channel::kTransponderIndex), 0);
      EXPECT_EQ(set_.settings().Transponders().Count(), 2);
    }
  }
}

// What the conversion leaves out is told in one message with counts.
TEST_F(ConversionTest, TellsWhatItLeftOut) {
  // Each case adds to the one "Kept" channel and gives the expected detail line of the single
  // message, or empty for no message.
  struct Case {
    const char* what;
    std::function<void(testing_support::ForeignSet&)> make;
    std::string line;  // "" : no message
  } const cases[] = {
      {"nothing", [](testing_support::ForeignSet&) {}, ""},
      {"the channel limit",
       [](testing_support::ForeignSet& set) {
         // Together with "Kept" that makes 4502 channels, 2 over the 4500 bound, which matches the
         // "2 channels" line.
         for (int i = 0; i < 4501; ++i) set.AddChannel("C", 1, 1);
       },
       "- 2 channels above the receiver's limit of 4500 channels"},
      {"a dropped mark",
       [](testing_support::ForeignSet& set) {
         set.channel(set.AddChannel("Gone", 1, 1)).Set(channel::kDropFlags, 2);
       },
       "- 1 channel marked to be left out by the settings or the conversion "
       "options"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Messages and all four tables are reset so that each case is judged alone.
    platform_.messages.clear();
    set_.settings().Providers().SetCount(0);
    set_.settings().Channels().SetCount(0);
    set_.settings().Satellites().SetCount(0);
    set_.settings().Transponders().SetCount(0);
    AddTwoSatellites();
    set_.AddChannel("Kept", 1, 1);
    c.make(set_);
    Convert(0);
    if (c.line.empty()) {
      EXPECT_TRUE(platform_.messages.empty());
      continue;
    }
    // Everything left out is reported in one message: a fixed heading, CRLF, then the case's line.
    ASSERT_EQ(platform_.messages.size(), 1u);
    EXPECT_EQ(
        platform_.messages[0],
        "The conversion left out what the receiver cannot take:\r\n" + c.line);
  }
}

// The double-mark pass drops a channel; the providers made from the lists
// still come from each channel's own lists.
TEST_F(ConversionTest, ProvidersFollowTheirChannelsPastTheDoubleMarkPass) {
  // Three named favourite lists, so option 0x0220 has lists from which to make providers.
  AddTwoSatellites();
  set_.settings().FavouriteLists().SetCount(3);
  for (uint16_t k = 1; k <= 3; ++k) {
    StoreFixedText(
        "List " + std::to_string(k),
        set_.settings().FavouriteLists()[k].Bytes(favourite_list::kName));
  }
  // Two marker channels marked for removal: the first of them goes.
  const uint16_t a = set_.AddChannel("Marker A", 1, 1, 254);
  const uint16_t b = set_.AddChannel("Marker B", 1, 1, 254);
  set_.channel(a).Set(channel::kDeleteMark, 6942);
  set_.channel(b).Set(channel::kDeleteMark, 6942);
  const uint16_t in2 = set_.AddChannel("In list 2", 1, 1);
  const uint16_t in3 = set_.AddChannel("In list 3", 1, 1);
  Join(a, 1, 1);
  Join(in2, 2, 1);
  Join(in3, 3, 1);
  // After the run, channel numbers shift down by one: "In list 2" becomes channel 2 and "In list
  // 3" becomes channel 3.
  Convert(0x0220);
  ASSERT_EQ(set_.settings().Channels().Count(), 3);
  EXPECT_EQ(set_.ChannelName(2), "In list 2");
  // Providers 3 and 4 follow the channels of lists 2 and 3 in that order, even after the
  // renumbering.
  EXPECT_EQ(set_.channel(2).Get(channel::kProviderIndex), 3);
  EXPECT_EQ(set_.channel(3).Get(channel::kProviderIndex), 4);
}

}  // namespace
}  // namespace tovalu
