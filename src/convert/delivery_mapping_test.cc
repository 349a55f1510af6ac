/*
 * Checks the three delivery mappings on records built with ForeignSet: the S2-to-S modulation
 * table including unlisted codes, MapS2ToS on an S2 transponder beside a non-S2 one, and
 * RelabelDeliverySystems in both directions. It also covers a marker channel and an empty accepted
 * set. Each relabel case adds one transponder and one channel, so transponder n and channel n
 * belong to the same case.
 */
#include "convert/delivery_mapping.h"

#include "convert/foreign_set_test_support.h"
#include "gtest/gtest.h"

namespace tovalu {
namespace {

using testing_support::ForeignSet;

// The last four pairs are codes absent from the table, so they go to the table's fallback 0 rather
// than staying.
TEST(S2ToSModulation, FollowsTheTable) {
  struct Case {
    uint8_t before, after;
  } const cases[] = {{16, 51}, {25, 51}, {17, 3},  {26, 3}, {41, 3}, {18, 4},
                     {27, 4},  {42, 4},  {19, 6},  {29, 6}, {44, 6}, {20, 47},
                     {30, 47}, {21, 52}, {31, 52}, {24, 2}, {40, 2}, {28, 43},
                     {46, 7},  {45, 0},  {0, 0},   {3, 0},  {255, 0}};
  for (const Case& c : cases) {
    // Puts the input code into any failure message.
    SCOPED_TRACE(int{c.before});
    EXPECT_EQ(S2ToSModulation(c.before), c.after);
  }
}

TEST(MapS2ToS, TurnsSatelliteS2CodesIntoDvbS) {
  ForeignSet set;
  const uint16_t s2 = set.AddTransponder(1, 11000, 27500, 0, 9);
  const uint16_t t2 = set.AddTransponder(1, 600, 6900, 0, 10);
  set.transponder(s2).Set(transponder::kModulation, 41);
  // AddChannel copies system 9 from the transponder but not its modulation, so the modulation is
  // set on its own.
  set.AddChannel("S2", 1, s2);
  set.channel(1).Set(channel::kModulation, 41);
  set.AddChannel("T2", 1, t2);
  set.channel(2).Set(channel::kModulation, 45);
  MapS2ToS(set.settings());

  EXPECT_EQ(set.channel(1).Get(channel::kDeliverySystem), kDvbS);
  // Modulation 41 maps to 3 through kS2ToS.
  EXPECT_EQ(set.channel(1).Get(channel::kModulation), 3);
  EXPECT_EQ(set.transponder(s2).Get(transponder::kDeliverySystem), kDvbS);
  EXPECT_EQ(set.transponder(s2).Get(transponder::kModulation), 3);
  // Code 10 is not among 3, 8, 9, 13 and 14, so its system and modulation 45 stay.
  EXPECT_EQ(set.channel(2).Get(channel::kDeliverySystem), 10);  // not S2
  EXPECT_EQ(set.channel(2).Get(channel::kModulation), 45);
  EXPECT_EQ(set.channel(2).Get(channel::kByte73), 254);  // on every channel
}

// Builds a CodeSet holding exactly the listed codes.
CodeSet Set(std::initializer_list<int> members) {
  CodeSet set;
  for (int m : members) set.set(m);
  return set;
}

TEST(RelabelDeliverySystems, ThreeAndEightBecomeNineWhenNineIsAccepted) {
  ForeignSet set;
  struct Case {
    uint8_t system, modulation;
    uint8_t system_after, modulation_after;
  } const cases[] = {
      {3, 17, 9, 41}, {8, 25, 9, 51}, {8, 24, 9, 40},
      {3, 28, 9, 43}, {8, 5, 9, 5},    // modulations without a mapping stay
      {9, 41, 9, 41},                  // already accepted
      {0, 17, 0, 17}, {1, 10, 1, 10},  // other systems are not relabelled
  };
  // Case i becomes transponder i + 1 and channel i + 1, which the checks below index as n.
  for (const Case& c : cases) {
    const uint16_t t = set.AddTransponder(1, 11000, 27500, 0, c.system);
    set.transponder(t).Set(transponder::kModulation, c.modulation);
    set.AddChannel("C", 1, t);
    set.channel(t).Set(channel::kModulation, c.modulation);
  }
  // The marker's transponder, with system 8, is relabelled like any other. Its channel has service
  // type 255, and the test expects it to be skipped.
  const uint16_t marker_t = set.AddTransponder(1, 12000, 27500, 0, 8);
  const uint16_t marker = set.AddChannel("Marker", 1, marker_t, 255);

  // This returns false because 8 is not accepted, so no 9 becomes 8. With 0 and 9 accepted, cases
  // on 0 and 9 stay untouched, and 1 matches neither branch.
  EXPECT_FALSE(RelabelDeliverySystems(set.settings(), Set({0, 9})));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    const auto n = static_cast<uint16_t>(i + 1);
    EXPECT_EQ(set.transponder(n).Get(transponder::kDeliverySystem),
              cases[i].system_after);
    EXPECT_EQ(set.transponder(n).Get(transponder::kModulation),
              cases[i].modulation_after);
    EXPECT_EQ(set.channel(n).Get(channel::kDeliverySystem),
              cases[i].system_after);
    EXPECT_EQ(set.channel(n).Get(channel::kModulation),
              cases[i].modulation_after);
  }
  // Marker channels keep their codes; their transponders do not.
  EXPECT_EQ(set.channel(marker).Get(channel::kDeliverySystem), 8);
  EXPECT_EQ(set.transponder(marker_t).Get(transponder::kDeliverySystem), 9);
}

TEST(RelabelDeliverySystems, NineBecomesEightWhenEightIsAccepted) {
  ForeignSet set;
  const uint8_t modulations[] = {40, 41, 47, 51, 5};
  // Through kToPsk8, 40 goes to 0, 41 to 17, 47 to 20 and 51 to 16, while the unlisted 5 stays.
  const uint8_t expected[] = {0, 17, 20, 16, 5};
  for (const uint8_t m : modulations) {
    const uint16_t t = set.AddTransponder(1, 11000, 27500, 0, 9);
    set.transponder(t).Set(transponder::kModulation, m);
    set.AddChannel("C", 1, t);
    set.channel(t).Set(channel::kModulation, m);
  }
  EXPECT_TRUE(RelabelDeliverySystems(set.settings(), Set({0, 8})));
  for (std::size_t i = 0; i < std::size(modulations); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(set.transponder(i + 1).Get(transponder::kDeliverySystem), 8);
    EXPECT_EQ(set.transponder(i + 1).Get(transponder::kModulation),
              expected[i]);
    // Only the channels' modulations are checked here, not their systems.
    EXPECT_EQ(set.channel(i + 1).Get(channel::kModulation), expected[i]);
  }
  // With no set B nothing is relabelled.
  ForeignSet other;
  other.AddTransponder(1, 11000, 27500, 0, 9);
  EXPECT_FALSE(RelabelDeliverySystems(other.settings(), CodeSet()));
  EXPECT_EQ(other.transponder(1).Get(transponder::kDeliverySystem), 9);
}

}  // namespace
}  // namespace tovalu
