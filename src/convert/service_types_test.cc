/*
 * Checks when the service filter runs, how unaccepted types are normalised, and how filtering
 * drops channels and renumbers transponders. Each test builds its records with the ForeignSet
 * helper. The receiver's accepted set comes from a parsed capability line, so the code path
 * matches real input.
 */
#include "convert/service_types.h"

#include "convert/foreign_set_test_support.h"
#include "gtest/gtest.h"

namespace tovalu {
namespace {

using testing_support::ForeignSet;

// The set A of this receiver, as its capability line states it.
CodeSet ReceiverTypes() {
  // "$19" is hex for 25. The parser also adds the two marker types, which is why 254 and 255
  // survive normalisation below.
  const std::string_view lines[] = {"PossibleServiceTypes=1, 2, $19"};
  return ParseTargetSets(lines).service_types;
}

TEST(RunsServiceFilter, OnlyWithoutTheExtendedTypes) {
  EXPECT_FALSE(RunsServiceFilter(ReceiverTypes()));  // 0x19 = 25 is there
  CodeSet plain;
  plain.set(1).set(2);
  EXPECT_TRUE(RunsServiceFilter(plain));
  // Any single extended type in the set is enough to stop the filter.
  for (const int extended : {17, 25, 27, 134, 253}) {
    SCOPED_TRACE(extended);
    CodeSet with = plain;
    with.set(extended);
    EXPECT_FALSE(RunsServiceFilter(with));
  }
}

TEST(NormaliseServiceTypes, RadioStaysRadioAndTheRestBecomesTv) {
  ForeignSet set;
  struct Case {
    uint8_t before, after;
  } const cases[] = {{1, 1},     {2, 2},  {25, 25}, {254, 254},
                     {255, 255}, {10, 2}, {4, 1},   {22, 1},
                     {17, 1},    {0, 1},  {134, 1}, {211, 1}};
  for (const Case& c : cases) set.AddChannel("C", 1, 0, c.before);
  // 17 and 134 are extended types but not in this set, so they become TV. 10 becomes radio because
  // it counts as a radio type.
  NormaliseServiceTypes(set.settings(), ReceiverTypes());
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(int{cases[i].before});
    EXPECT_EQ(set.channel(i + 1).Get(channel::kServiceType), cases[i].after);
  }
}

TEST(FilterServiceTypes, DropsExtendedChannelsAndTheirSystems) {
  ForeignSet set;
  // The last argument is the transponder's delivery system, so the table holds systems 9, 0, 8 and
  // 1 in that order.
  const uint16_t s2 = set.AddTransponder(1, 11000, 27500, 0, 9);    // 1
  const uint16_t s = set.AddTransponder(1, 11100, 27500, 0, 0);     // 2
  const uint16_t psk8 = set.AddTransponder(1, 11200, 27500, 0, 8);  // 3
  const uint16_t t = set.AddTransponder(1, 600, 6900, 0, 1);        // 4
  set.AddChannel("On S2", 1, s2);
  set.AddChannel("Extended", 1, s, 25);
  set.AddChannel("On 8PSK", 1, psk8);
  set.AddChannel("On S", 1, s);
  set.AddChannel("On T", 1, t);
  set.AddChannel("Marker on 8PSK", 1, psk8, 254);
  // Giving the marker channel system 0 keeps it out of the channel drop, even though its
  // transponder (system 8) is dropped. It therefore survives as channel 4 with transponder index
  // 0.
  set.channel(6).Set(channel::kDeliverySystem, 0);
  FilterServiceTypes(set.settings());

  ASSERT_EQ(set.settings().Channels().Count(), 4);
  EXPECT_EQ(set.ChannelName(1), "On S2");
  EXPECT_EQ(set.ChannelName(2), "On S");
  EXPECT_EQ(set.ChannelName(3), "On T");
  // Ordered by system: S (0), T (1), S2 (9); the 8PSK one is gone.
  ASSERT_EQ(set.settings().Transponders().Count(), 3);
  EXPECT_EQ(set.transponder(1).Get(transponder::kFrequency), 11100);
  EXPECT_EQ(set.transponder(2).Get(transponder::kFrequency), 600);
  EXPECT_EQ(set.transponder(3).Get(transponder::kFrequency), 11000);
  // Old transponder 1 (system 9) sorts last and becomes 3. Old 2 becomes 1 and old 4 becomes 2.
  EXPECT_EQ(set.channel(1).Get(channel::kTransponderIndex), 3);
  EXPECT_EQ(set.channel(2).Get(channel::kTransponderIndex), 1);
  EXPECT_EQ(set.channel(3).Get(channel::kTransponderIndex), 2);
  EXPECT_EQ(set.channel(4).Get(channel::kTransponderIndex), 0);
}

}  // namespace
}  // namespace tovalu
