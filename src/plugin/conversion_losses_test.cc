// The conversion tells, with counts, the satellites, transponders, providers
// and lists it had to leave out at a limit: each case is a small set that
// reaches one limit.
#include <functional>
#include <string>

#include "convert/convert_procedure.h"
#include "plugin/conversion_test_fixture.h"

namespace tovalu {
namespace {

using testing_support::ConversionTest;
using testing_support::ForeignSet;

constexpr char kHeading[] =
    "The conversion left out what the receiver cannot take:";

class ConversionLossesTest : public ConversionTest {
 public:
  // For the cases' set builders.
  using ConversionTest::Join;
  using ConversionTest::LiftChannelBound;

  // Converts with a satellite load that leaves only the host's first
  // `kept_satellites` satellites, as a stored list without the others does.
  void ConvertWithShorterList(int32_t option_word, uint16_t kept_satellites) {
    set_.settings().Set(settings_record::kConversionOptions, option_word);
    set_.Publish();
    ConversionHost io{
        platform_, plugin_.working_folders(), [](const char*) {},
        [kept_satellites](HostContextView<> host) {
          host.Satellites().SetCount(kept_satellites);
        },
        [&](const std::string& text) { form_texts_.push_back(text); }};
    ConvertSettings(set_.host(), set_.settings(), 250, 0, conversion_, io);
  }

  // Each case starts from the plug-in's own settings, no message and empty
  // tables.
  void StartCase() {
    conversion_ = plugin_values_;
    platform_.messages.clear();
    ClearTables();
    set_.settings().FavouriteLists().SetCount(0);
  }

  // Empties the foreign tables and the slots the last case left filled.
  void ClearTables() {
    const auto channels = set_.settings().Channels();
    for (std::size_t n = 1; n <= channels.ClampedCount(); ++n)
      channels[n].Clear();
    const auto transponders = set_.settings().Transponders();
    for (std::size_t t = 1; t <= transponders.ClampedCount(); ++t)
      transponders[t].Clear();
    channels.SetCount(0);
    transponders.SetCount(0);
    set_.settings().Satellites().SetCount(0);
    set_.settings().Providers().SetCount(0);
  }

  // The one message the conversion showed; "" when it showed none.
  std::string Told() {
    if (platform_.messages.empty()) return "";
    EXPECT_EQ(platform_.messages.size(), 1u);
    return platform_.messages.front();
  }

  // Satellite 1 at 19.2E with transponder 1, and a channel on it that is a
  // member of favourite list 1 ("Sport").
  void AddListedChannel() {
    set_.AddSatellite("Astra 19.2E", 192);
    set_.AddTransponder(1, 11000, 27500);
    const uint16_t n = set_.AddChannel("Listed", 1, 1);
    set_.settings().FavouriteLists().SetCount(1);
    StoreFixedText("Sport", set_.settings().FavouriteLists()[1].Bytes(
                                favourite_list::kName));
    Join(n, 1, 1);
  }

  // `count` channels on satellite 1, each on a frequency of its own.
  void AddTunedChannels(int count) {
    for (int i = 0; i < count; ++i) {
      const Channel c = set_.channel(set_.AddChannel("C", 1, 0));
      c.Set(channel::kFrequency, 20000 + i);
      c.SetLowBits(channel::kSymbolRate, 27500);
    }
  }

 private:
  void SetUp() override {
    ConversionTest::SetUp();
    plugin_values_ = conversion_;
  }

  ConversionSettings plugin_values_;
};

TEST_F(ConversionLossesTest, TellsEachLimitWithCounts) {
  struct Case {
    const char* what;
    int32_t option_word;
    // Satellites the load leaves in the host; 0: the plug-in's own load.
    uint16_t kept_satellites;
    std::function<void(ConversionLossesTest&, ForeignSet&)> make;
    std::string lines;  // the message's lines
  } const cases[] = {
      {"a satellite the stored list lacks", 0, 1,
       [](ConversionLossesTest&, ForeignSet& set) {
         set.AddSatellite("Astra 19.2E", 192);
         set.AddSatellite("Hotbird 13.0E", 130);
         set.AddTransponder(2, 11766, 27500);
         set.AddChannel("On Hotbird", 2, 1);
         set.AddChannel("Also on Hotbird", 2, 1);
       },
       // Hotbird's transponder goes with it.
       "- 1 transponder on satellites that were not found\r\n"
       "- 1 satellite not found in the stored satellite set: their channels "
       "are put on its last satellite"},
      {"satellites above the map's reach", 0, 1000,
       [](ConversionLossesTest&, ForeignSet& set) {
         for (int s = 1; s <= 1002; ++s)
           set.AddSatellite("S", static_cast<int16_t>(10 * s));
         set.AddTransponder(1, 11000, 27500);
         set.AddChannel("On 1", 1, 1);
         set.AddChannel("On 1001", 1001, 0);
         set.AddChannel("On 1002", 1002, 0);
       },
       "- 2 satellites not found in the stored satellite set: their channels "
       "are put on its last satellite"},
      {"a tuned channel on no satellite", 0, 0,
       [](ConversionLossesTest&, ForeignSet& set) {
         set.AddSatellite("Astra 19.2E", 192);
         set.AddTransponder(1, 11000, 27500);
         set.AddChannel("On Astra", 1, 1);
         const uint16_t lost = set.AddChannel("Cut before its satellite", 0, 0);
         set.channel(lost).Set(channel::kSymbolRate, 22000);
         // No satellite and no tuning: an online service, left as it is.
         set.AddChannel("Online service", 0, 0);
       },
       "- 1 channel with tuning but no satellite, put on the last "
       "satellite"},
      {"transponders above the host's table", 0, 0,
       [](ConversionLossesTest&, ForeignSet& set) {
         set.AddSatellite("Astra 19.2E", 192);
         for (int t = 1; t <= 3005; ++t)
           set.AddTransponder(1, 10000 + t, 27500);
         set.AddChannel("On 1", 1, 1);
         set.AddChannel("On 3004", 1, 3004);  // finds its own again
       },
       "- 4 transponders without channels above the host's limit of 3000 "
       "transponders"},
      {"a list without a free satellite slot", 0x0400, 0,
       [](ConversionLossesTest& test, ForeignSet& set) {
         test.AddListedChannel();
         // The slots above the satellites end at 254.
         for (int s = 2; s <= 254; ++s)
           set.AddSatellite("S", static_cast<int16_t>(200 + 10 * s));
       },
       "- 1 favourite list without a satellite of their own: no free "
       "satellite slot or list name was left"},
      {"list copies above the channel table", 0x0400, 0,
       [](ConversionLossesTest& test, ForeignSet& set) {
         test.LiftChannelBound();
         test.AddListedChannel();
         set.AddSatellite("Free", 0);
         for (int i = 0; i < 19996; ++i) set.AddChannel("C", 1, 1);
         for (const uint16_t n :
              {set.AddChannel("Second", 1, 1), set.AddChannel("Third", 1, 1)}) {
           test.Join(n, 1, n);
         }
       },
       // Two find no slot, and the one in the last slot goes as well.
       "- 3 channel copies for favourite-list satellites: the receiver holds "
       "at most 20000 channels"},
      {"list copies above the transponder table", 0x0400, 0,
       [](ConversionLossesTest& test, ForeignSet& set) {
         test.LiftChannelBound();
         test.AddListedChannel();
         set.AddSatellite("Free", 0);
         test.AddTunedChannels(9999);
       },
       "- 1 channel copy left on their source's satellite: the receiver "
       "holds at most 10000 transponders"},
      {"providers above the receiver's bound", 0, 0,
       [](ConversionLossesTest& test, ForeignSet& set) {
         test.AddListedChannel();
         set.settings().Providers().SetCount(260);
       },
       "- 5 providers above the receiver's limit of 255 providers"},
      {"lists made from providers above the list bound", 0x0040, 0,
       [](ConversionLossesTest&, ForeignSet& set) {
         set.AddSatellite("Astra 19.2E", 192);
         set.AddTransponder(1, 11000, 27500);
         set.settings().Providers().SetCount(18);
         for (const uint16_t provider : {1, 17, 18}) {
           set.channel(set.AddChannel("C", 1, 1))
               .Set(channel::kProviderIndex, provider);
         }
       },
       "- 2 favourite lists with channels above the receiver's limit of 16 "
       "favourite lists"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartCase();
    c.make(*this, set_);
    if (c.kept_satellites != 0) {
      ConvertWithShorterList(c.option_word, c.kept_satellites);
    } else {
      Convert(c.option_word);
    }
    const std::string told = Told();
    EXPECT_EQ(told, std::string(kHeading) + "\r\n" + c.lines);
  }
}

// Within every limit the same sets convert without a word.
TEST_F(ConversionLossesTest, SaysNothingWithinTheLimits) {
  struct Case {
    const char* what;
    int32_t option_word;
    std::function<void(ConversionLossesTest&, ForeignSet&)> make;
  } const cases[] = {
      {"the host's table full to the last transponder", 0,
       [](ConversionLossesTest&, ForeignSet& set) {
         set.AddSatellite("Astra 19.2E", 192);
         for (int t = 1; t <= 3000; ++t)
           set.AddTransponder(1, 10000 + t, 27500);
         set.AddChannel("On 1", 1, 1);
       }},
      {"a list with a free satellite slot", 0x0400,
       [](ConversionLossesTest& test, ForeignSet& set) {
         test.AddListedChannel();
         set.AddSatellite("Free", 0);
       }},
      {"the satellites as the stored set has them", 0,
       [](ConversionLossesTest&, ForeignSet& set) {
         set.AddSatellite("Astra 19.2E", 192);
         set.AddSatellite("Hotbird 13.0E", 130);
         set.AddTransponder(2, 11766, 27500);
         set.AddChannel("On Hotbird", 2, 1);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartCase();
    c.make(*this, set_);
    Convert(c.option_word);
    EXPECT_EQ(Told(), "");
  }
}

}  // namespace
}  // namespace tovalu
