#include "document/save_shortfall.h"

#include <gtest/gtest.h>

#include "document/channel_kinds.h"
#include "document/document_texts.h"
#include "document/test_settings.h"

namespace tovalu {
namespace {

using testing_support::TestSettings;

constexpr uint8_t kTv = 1, kRadio = 2;

struct Entry {
  uint8_t service_type;
  bool link = false;
  uint16_t provider = 0, satellite = 0;
};

// `tv` TV channels, then the channels of `tail`, in table order.
void Fill(TestSettings& settings, int tv, std::initializer_list<Entry> tail) {
  const auto channels = settings.view().Channels();
  int n = 0;
  auto add = [&](const Entry& c) {
    const auto channel = channels[static_cast<std::size_t>(++n)];
    channel.Set(channel::kServiceType, c.service_type);
    if (c.link) channel.Set(channel::kDeliverySystem, kInternetLinkSystem);
    channel.Set(channel::kProviderIndex, c.provider);
    channel.Set(channel::kSatelliteIndex, c.satellite);
  };
  for (int i = 0; i < tv; ++i) add({kTv, false, 1, 5});
  for (const Entry& c : tail) add(c);
  channels.SetCount(static_cast<uint16_t>(n));
}

TEST(CountWhatASaveDrops, ChannelsPastTheLimitAfterTheRegrouping) {
  struct Case {
    const char* what;
    int tv;
    std::initializer_list<Entry> tail;
    SaveShortfall expected;
  };
  const Case cases[] = {
      {"4,500 channels: nothing", 4498, {{kRadio}, {kTv, true}}, {}},
      // Radio and links at the end of 4,501: the links go ahead of the
      // radio in the regrouping, so the radio channel is the one dropped.
      {"4,501 with radio and a link at the end",
       4499,
       {{kRadio}, {kTv, true}},
       {.radio_channels = 1}},
      {"a radio channel early still goes after every TV channel",
       4500,
       {{kTv, true, 2, 6}, {kRadio, false, 3, 7}},
       {.radio_channels = 1,
        .links = 1,
        .providers = 2,
        .satellites = 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestSettings settings;
    Fill(settings, c.tv, c.tail);
    EXPECT_EQ(CountWhatASaveDrops(settings.view(), 4500), c.expected);
  }
}

TEST(CountWhatASaveDrops, FavouriteListsPastList100) {
  TestSettings settings;
  settings.view().FavouriteLists().SetCount(103);
  EXPECT_EQ(CountWhatASaveDrops(settings.view(), 4500).favourite_lists, 3u);
}

TEST(CountWhatASaveDrops, SharedEntriesAndFixedSatellitesAreNotCounted) {
  TestSettings settings;
  // The last channel is dropped, but its provider and satellite 3 (a fixed
  // one, made anew by every open) stay in use or are never lost.
  Fill(settings, 2, {{kTv, false, 1, 3}});
  const SaveShortfall shortfall = CountWhatASaveDrops(settings.view(), 2);
  EXPECT_EQ(shortfall.tv_channels, 1u);
  EXPECT_EQ(shortfall.providers, 0u);
  EXPECT_EQ(shortfall.satellites, 0u);
}

TEST(SaveShortfallMessage, CountsWhatIsNotSaved) {
  EXPECT_EQ(SaveShortfallMessage({}, 4500, 1), "");
  EXPECT_EQ(
      SaveShortfallMessage({.tv_channels = 15500,
                            .radio_channels = 1,
                            .links = 500},
                           4500, 1),
      "The receiver takes at most 4500 channels: 15500 TV channels, 1 radio "
      "channel and 500 links will not be saved.");
  EXPECT_EQ(SaveShortfallMessage({.links = 2, .providers = 1}, 4500, 0),
            "Der Receiver nimmt h\xF6"
            "chstens 4500 Kan\xE4le auf: 2 Links werden nicht gespeichert. "
            "Nicht gespeichert werden auch 1 Anbieter (Favoritenlisten nach "
            "Liste 100; Anbieter, Regionaltexte und Satelliten nur dieser "
            "Kan\xE4le).");
}

}  // namespace
}  // namespace tovalu
