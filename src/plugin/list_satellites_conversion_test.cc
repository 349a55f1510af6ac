// Favourite lists turned into satellites: every copy stays tuned as its
// source, whatever satellites the list's members lie on.
#include <string>

#include "plugin/conversion_test_fixture.h"

namespace tovalu {
namespace {

using testing_support::ConversionTest;

TEST_F(ConversionTest, ListCopiesKeepTheirSourcesPosition) {
  const uint16_t astra = set_.AddSatellite("Astra 19.2E", 192);
  const uint16_t hotbird = set_.AddSatellite("Hotbird 13.0E", 130);
  const uint16_t on_astra = set_.AddTransponder(astra, 11494, 22000);
  const uint16_t on_hotbird = set_.AddTransponder(hotbird, 11766, 27500);
  set_.settings().FavouriteLists().SetCount(1);
  StoreFixedText("Mixed", set_.settings().FavouriteLists()[1].Bytes(
                              favourite_list::kName));
  // The list's members in order: Hotbird, Astra, then an internet link.
  Join(set_.AddChannel("Rai 1", hotbird, on_hotbird), 1, 1);
  Join(set_.AddChannel("Das Erste", astra, on_astra), 1, 2);
  const uint16_t link = set_.AddChannel("Web Radio", 0, 0);
  set_.channel(link).Set(channel::kDeliverySystem, 12);
  set_.channel(link).Set(channel::kServiceId, 1);
  Join(link, 1, 3);
  Convert(0x0400);

  const auto satellites = set_.settings().Satellites();
  const auto transponders = set_.settings().Transponders();
  ASSERT_EQ(set_.settings().Channels().Count(), 6);
  // The list's satellite is made from its first member's, at 13.0E.
  const uint16_t list_satellite = set_.channel(4).Get(channel::kSatelliteIndex);
  ASSERT_TRUE(satellites.Holds(list_satellite));
  EXPECT_EQ(ReadFixedText(satellites[list_satellite].Bytes(satellite::kName)),
            "Mixed");
  EXPECT_EQ(satellites[list_satellite].Get(satellite::kPosition), 130);

  struct Copy {
    uint16_t number;
    const char* name;
    int16_t position;   // of the copy's satellite
    int32_t frequency;  // of the copy's transponder; 0: none
  } const copies[] = {
      {4, "Rai 1", 130, 11766},
      {5, "Das Erste", 192, 11494},  // stays on Astra
      {6, "Web Radio", 0, 0},        // on no satellite
  };
  for (const Copy& c : copies) {
    SCOPED_TRACE(c.name);
    const ConstChannel copy = set_.channel(c.number);
    EXPECT_EQ(set_.ChannelName(c.number), c.name);
    const uint16_t s = copy.Get(channel::kSatelliteIndex);
    const uint16_t t = copy.Get(channel::kTransponderIndex);
    if (c.frequency == 0) {
      EXPECT_EQ(s, 0);
      EXPECT_EQ(t, 0);
      continue;
    }
    ASSERT_TRUE(satellites.Holds(s));
    EXPECT_EQ(satellites[s].Get(satellite::kPosition), c.position);
    ASSERT_TRUE(transponders.Holds(t));
    EXPECT_EQ(transponders[t].Get(transponder::kFrequency), c.frequency);
    EXPECT_EQ(transponders[t].Get(transponder::kSatelliteIndex), s);
  }
  // The Astra copy shares its source's transponder.
  EXPECT_EQ(set_.channel(5).Get(channel::kTransponderIndex),
            set_.channel(2).Get(channel::kTransponderIndex));
}

}  // namespace
}  // namespace tovalu
