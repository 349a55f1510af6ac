// The conversion's rebuilding of favourite lists and providers from the
// foreign groupings, option by option.
#include <functional>
#include <string>

#include "plugin/conversion_test_fixture.h"
#include "records/table_records.h"

namespace tovalu {
namespace {

using testing_support::ConversionTest;

// Every test starts with two satellites and channels C1 to C4, all on satellite 1, transponder 1;
// the Add helpers fill the groupings that each option word converts.
class GroupingTest : public ConversionTest {
 protected:
  GroupingTest() {
    AddTwoSatellites();
    // Channels are numbered from 1 in the order they are added, so C1 to C4 are channels 1 to 4.
    for (int i = 1; i <= 4; ++i) set_.AddChannel("C" + std::to_string(i), 1, 1);
  }
  void AddProviders() {
    const auto providers = set_.settings().Providers();
    // Tables are 1-based: after SetCount(2), entries 1 and 2 exist.
    providers.SetCount(2);
    StoreFixedText("Prov A", providers[1].Bytes(provider::kName));
    StoreFixedText("Prov B", providers[2].Bytes(provider::kName));
  }
  void AddRegionals() {
    const auto regionals = set_.settings().Regionals();
    regionals.SetCount(2);
    StoreFixedText("Reg N", regionals[1].Bytes(regional::kName));
    StoreFixedText("Reg S", regionals[2].Bytes(regional::kName));
  }
  void AddSourceLists() {
    const auto lists = set_.settings().FavouriteLists();
    lists.SetCount(2);
    // The \xff byte splits this name in two; Option0020 expects a provider to take only the part
    // before it.
    StoreFixedText("Kids\xffKinderradio",
                   lists[1].Bytes(favourite_list::kName));
    StoreFixedText("News", lists[2].Bytes(favourite_list::kName));
  }
};

// With option 0x0040 and offset 2, provider k becomes list k+2: channels 1 and 4 (provider 1) go
// to list 3, channel 2 (provider 2) to list 4, and channel 3, with no provider, stays out.
TEST_F(GroupingTest, Option0040ProvidersBecomeListsAfterTheOffset) {
  AddProviders();
  set_.channel(1).Set(channel::kProviderIndex, 1);
  set_.channel(2).Set(channel::kProviderIndex, 2);
  set_.channel(4).Set(channel::kProviderIndex, 1);
  conversion_.list_offset = 2;
  Convert(0x0040);
  EXPECT_EQ(PositionIn(1, 3), 1);
  EXPECT_EQ(PositionIn(4, 3), 2);  // equal positions become consecutive
  EXPECT_EQ(PositionIn(2, 4), 1);
  EXPECT_EQ(PositionIn(3, 3), 0);
  EXPECT_EQ(ListName(1), "FAV 1");
  EXPECT_EQ(ListName(3), "Prov A");
  EXPECT_EQ(ListName(4), "Prov B");
  // The list table grows to 16 entries although only four are in use.
  EXPECT_EQ(set_.settings().FavouriteLists().Count(), 16);
}

TEST_F(GroupingTest, NamesStayFromTheTablesWithoutTheNameSwitch) {
  AddProviders();
  // With copy_group_names 0, the list names come from the conversion's name tables rather than
  // from the providers; first_names[2] names list 2.
  conversion_.copy_group_names = 0;
  conversion_.first_names[2] = "Lieblinge";
  conversion_.second_names[2] = "Second";
  Convert(0x0040);
  EXPECT_EQ(ListName(1), "FAV 1");
  EXPECT_EQ(ListName(2), "Lieblinge");
  // Changing only the selector between two conversions switches the same list to the second table.
  conversion_.name_table_selector = kSecondNameTable;
  Convert(0x0040);
  EXPECT_EQ(ListName(2), "Second");
}

// Regional k becomes list k; channel 3 in regional 1 and channel 2 in regional 2 each take
// position 1.
TEST_F(GroupingTest, Option0004RegionalsBecomeLists) {
  AddRegionals();
  set_.channel(2).Set(channel::kRegionalGroup, 2);
  set_.channel(3).Set(channel::kRegionalGroup, 1);
  Convert(0x0004);
  EXPECT_EQ(PositionIn(3, 1), 1);
  EXPECT_EQ(PositionIn(2, 2), 1);
  EXPECT_EQ(ListName(1), "Reg N");
  EXPECT_EQ(ListName(2), "Reg S");
}

// Option 0x0010 makes provider 1 a "Default" and shifts regional k to provider k+1: channel 2 in
// regional 2 ends with provider 3, and channel 1, in no regional, with provider 1.
TEST_F(GroupingTest, Option0010RegionalsBecomeProviders) {
  AddRegionals();
  set_.channel(2).Set(channel::kRegionalGroup, 2);
  Convert(0x0010);
  ASSERT_EQ(set_.settings().Providers().Count(), 3);
  EXPECT_EQ(ProviderName(1), "Default");
  EXPECT_EQ(ProviderName(2), "Reg N");
  EXPECT_EQ(ProviderName(3), "Reg S");
  EXPECT_EQ(set_.channel(2).Get(channel::kProviderIndex), 3);
  EXPECT_EQ(set_.channel(1).Get(channel::kProviderIndex), 1);
}

// Join takes channel, list and position. List k becomes provider k+1, and channel 2, in both
// lists, takes the provider of list 1, the first list it is in.
TEST_F(GroupingTest, Option0020ListsBecomeProviders) {
  AddSourceLists();
  Join(1, 2, 1);
  Join(2, 1, 4);
  Join(2, 2, 2);
  Convert(0x0020);
  ASSERT_EQ(set_.settings().Providers().Count(), 3);
  EXPECT_EQ(ProviderName(2), "Kids");  // the TV part of the name
  EXPECT_EQ(ProviderName(3), "News");
  EXPECT_EQ(set_.channel(1).Get(channel::kProviderIndex), 3);
  EXPECT_EQ(set_.channel(2).Get(channel::kProviderIndex), 2);  // first list
  EXPECT_EQ(set_.channel(3).Get(channel::kProviderIndex), 0);
  // No option fills the lists from other groups: the channels keep theirs.
  EXPECT_EQ(PositionIn(1, 2), 1);
  // Channel 2 was the only member of list 1, at position 4, and moves to position 1.
  EXPECT_EQ(PositionIn(2, 1), 1);  // its only member, renumbered
}

// Option 0x0030 combines 0x0020 and 0x0010; the three providers are Default and the two regionals,
// so channel 1, which is only in a list, ends with provider 1.
TEST_F(GroupingTest, Option0030RegionalProvidersComeLast) {
  AddSourceLists();
  AddRegionals();
  Join(1, 2, 1);
  set_.channel(2).Set(channel::kRegionalGroup, 1);
  Convert(0x0030);
  ASSERT_EQ(set_.settings().Providers().Count(), 3);
  EXPECT_EQ(ProviderName(2), "Reg N");
  EXPECT_EQ(set_.channel(1).Get(channel::kProviderIndex), 1);
  EXPECT_EQ(set_.channel(2).Get(channel::kProviderIndex), 2);
}

// Option 0x0044 combines 0x0040 and 0x0004, so providers and regionals both feed list 1; channel 1
// (provider 1) and channel 2 (regional 1) fill it in channel order.
TEST_F(GroupingTest, Option0044RegionalNamesWinOverProviderNames) {
  AddProviders();
  AddRegionals();
  set_.channel(1).Set(channel::kProviderIndex, 1);
  set_.channel(2).Set(channel::kRegionalGroup, 1);
  Convert(0x0044);
  EXPECT_EQ(ListName(1), "Reg N");
  EXPECT_EQ(ListName(2), "Reg S");
  EXPECT_EQ(PositionIn(1, 1), 1);
  EXPECT_EQ(PositionIn(2, 1), 2);
}

// Offset 1 moves list k to list k+1: list 1 held channel 3 at position 4 and channel 1 at position
// 9, so in list 2 they become 1 and 2, and list 1 is left empty.
TEST_F(GroupingTest, Option0200ListsMoveUpByTheOffset) {
  AddSourceLists();
  Join(1, 1, 9);
  Join(3, 1, 4);
  Join(2, 2, 1);
  conversion_.list_offset = 1;
  Convert(0x0200);
  EXPECT_EQ(PositionIn(3, 2), 1);
  EXPECT_EQ(PositionIn(1, 2), 2);
  EXPECT_EQ(PositionIn(2, 3), 1);
  EXPECT_EQ(PositionIn(1, 1), 0);
  EXPECT_EQ(ListName(2), "Kids");
  EXPECT_EQ(ListName(3), "News");
}

// Channel 4 is moved onto satellite 2 and transponder 2 first, so that each list has a different
// source satellite.
TEST_F(GroupingTest, Option0400ListsBecomeSatellites) {
  AddSourceLists();
  Join(1, 1, 2);
  Join(3, 1, 1);
  Join(4, 2, 1);
  set_.channel(4).Set(channel::kSatelliteIndex, 2);
  set_.channel(4).Set(channel::kTransponderIndex, 2);
  set_.channel(4).Set(channel::kFrequency, 12000);
  set_.channel(4).Set(channel::kPolarisation, 1);
  Convert(0x0400);
  // Lists 1 and 2 take the free slots 3 and 4 as named copies.
  const auto satellites = set_.settings().Satellites();
  ASSERT_EQ(satellites.Count(), 4);
  EXPECT_EQ(ReadFixedText(satellites[3].Bytes(satellite::kName)), "Kids");
  EXPECT_EQ(satellites[3].Get(satellite::kPosition), 192);
  EXPECT_EQ(ReadFixedText(satellites[4].Bytes(satellite::kName)), "News");
  EXPECT_EQ(satellites[4].Get(satellite::kPosition), 130);
  // Duplicates follow the list order: channel 3 before channel 1.
  ASSERT_EQ(set_.settings().Channels().Count(), 7);
  EXPECT_EQ(set_.ChannelName(5), "C3");
  EXPECT_EQ(set_.ChannelName(6), "C1");
  EXPECT_EQ(set_.ChannelName(7), "C4");
  for (const uint16_t n : {5, 6}) {
    EXPECT_EQ(set_.channel(n).Get(channel::kSatelliteIndex), 3);
    // Copies 5 and 6 come from channels on the same transponder, so they share the one new
    // transponder 3.
    EXPECT_EQ(set_.channel(n).Get(channel::kTransponderIndex), 3);  // shared
  }
  EXPECT_EQ(set_.channel(7).Get(channel::kTransponderIndex), 4);
  EXPECT_EQ(set_.transponder(3).Get(transponder::kSatelliteIndex), 3);
  EXPECT_EQ(set_.transponder(4).Get(transponder::kSatelliteIndex), 4);
  // The copied transponder's frequency fraction is set to zero.
  EXPECT_EQ(set_.transponder(3).Get(transponder::kFrequencyFraction), 0);
  // Source channel 1 gets kDuplicateSource 1, while its copy, channel 5, gets 0.
  EXPECT_EQ(set_.channel(1).Get(channel::kDuplicateSource), 1);
  EXPECT_EQ(set_.channel(5).Get(channel::kDuplicateSource), 0);

  // Without the settings' switch the new satellites go again.
  conversion_.keep_duplicate_satellites = 0;
  // Counts are trimmed back to the fixture's four channels, two satellites and two transponders
  // before the second run.
  set_.settings().Channels().SetCount(4);
  set_.settings().Satellites().SetCount(2);
  set_.settings().Transponders().SetCount(2);
  Convert(0x0400);
  EXPECT_EQ(set_.settings().Satellites().Count(), 2);
}

// Channel 2 is in list 1 and in regional 2; regional 2 becomes provider 3, and its copy 5 takes
// that same provider.
TEST_F(GroupingTest, Option0410DuplicatesTakeTheirSourcesProvider) {
  AddSourceLists();
  AddRegionals();
  Join(2, 1, 1);
  set_.channel(2).Set(channel::kRegionalGroup, 2);
  Convert(0x0410);
  ASSERT_EQ(set_.settings().Channels().Count(), 5);
  EXPECT_EQ(set_.ChannelName(5), "C2");
  EXPECT_EQ(set_.channel(2).Get(channel::kProviderIndex), 3);
  EXPECT_EQ(set_.channel(5).Get(channel::kProviderIndex), 3);
}

// A regionals marker of 1500 makes the regionals the source groups for 0x0200, so list 2 is named
// after regional 1.
TEST_F(GroupingTest, WideRegionalsKeepTheDirectFormAndMoveUp) {
  AddRegionals();
  set_.settings().Set(settings_record::kRegionalsMarker, 1500);
  Join(1, 1, 5);
  Join(2, 2, 3);
  conversion_.list_offset = 1;
  Convert(0x0200);
  EXPECT_EQ(PositionIn(1, 2), 1);
  EXPECT_EQ(PositionIn(2, 3), 1);
  EXPECT_EQ(PositionIn(1, 1), 0);
  EXPECT_EQ(ListName(2), "Reg N");  // the regionals are the source groups
}

// LiftChannelBound lets the set exceed its usual channel limit; 20000 channels go in and the pass
// keeps 19999.
TEST_F(GroupingTest, DoubleMarkPassKeepsAtMost19999) {
  LiftChannelBound();
  set_.settings().Channels().SetCount(0);
  for (int i = 0; i < 20000; ++i) set_.AddChannel("C", 1, 1);
  Convert(0x0200);
  EXPECT_EQ(set_.settings().Channels().Count(), 19999);
}

// Two data channels (service type 254) are appended as channels 5 and 6, and C4 is marked as well;
// one channel goes, C4 keeps its place, and a Data channel remains at 5.
TEST_F(GroupingTest, DoubleMarkPassDropsOnlyMarkerChannels) {
  // The rebuild marks the others 8, so only marker channels keep 6942.
  for (int i = 0; i < 2; ++i) {
    const uint16_t n = set_.AddChannel("Data", 1, 1, 254);
    set_.channel(n).Set(channel::kDeleteMark, 6942);
  }
  set_.channel(4).Set(channel::kDeleteMark, 6942);
  Convert(0x0400);
  ASSERT_EQ(set_.settings().Channels().Count(), 5);
  EXPECT_EQ(set_.ChannelName(4), "C4");
  EXPECT_EQ(set_.ChannelName(5), "Data");
}

// Mode 2 splits the channels by service type: channel 1 and channel 4 (type 254) fill list 1,
// while channels 2, 3 and 5 (types 2, 255 and 10) fill list 2 in channel order.
TEST_F(GroupingTest, AutomaticMode2SortsTvAndRadio) {
  conversion_.automatic_lists = 2;
  set_.channel(2).Set(channel::kServiceType, 2);
  set_.channel(3).Set(channel::kServiceType, 255);
  set_.channel(4).Set(channel::kServiceType, 254);
  set_.AddChannel("Radio 10", 1, 1, 10);
  Convert(0);
  EXPECT_EQ(PositionIn(1, 1), 1);
  EXPECT_EQ(PositionIn(4, 1), 2);
  EXPECT_EQ(PositionIn(2, 2), 1);
  EXPECT_EQ(PositionIn(3, 2), 2);
  EXPECT_EQ(PositionIn(5, 2), 3);  // 10 became radio 2
  EXPECT_EQ(
      set_.settings().FavouriteLists()[2].Get(favourite_list::kListValue60), 1);
}

// Channel 5 already sits in list 2, so it is skipped; channels 6 to 8000 move up, putting 8000 at
// 7999, and channel 8001 gets no position.
TEST_F(GroupingTest, AutomaticListsStopAtChannel8000) {
  LiftChannelBound();
  conversion_.automatic_lists = 1;
  set_.settings().Channels().SetCount(0);
  for (int i = 0; i < 8001; ++i) set_.AddChannel("C", 1, 1);
  Join(5, 2, 1);
  Convert(0x0200);
  EXPECT_EQ(PositionIn(1, 1), 1);
  EXPECT_EQ(PositionIn(5, 1), 0);  // already in a list
  EXPECT_EQ(PositionIn(8000, 1), 7999);
  EXPECT_EQ(PositionIn(8001, 1), 0);
}

// Mode 4 fills three lists: channels 1 and 3 in list 1, channel 2 (type 2) in list 2, and all four
// channels in list 3 by number.
TEST_F(GroupingTest, AutomaticMode4) {
  conversion_.automatic_lists = 4;
  set_.channel(2).Set(channel::kServiceType, 2);
  Convert(0);
  EXPECT_EQ(PositionIn(1, 1), 1);
  EXPECT_EQ(PositionIn(3, 1), 2);
  EXPECT_EQ(PositionIn(2, 2), 1);
  for (uint16_t n = 1; n <= 4; ++n) EXPECT_EQ(PositionIn(n, 3), n);
}

// Channels 2 and 3, both at position 7, are renumbered 1 and 2 in channel order; channel 1 would
// get 3, which is above the bound of 2, so it leaves the list.
TEST_F(GroupingTest, RenumberingLeavesPositionsAboveTheBound) {
  AddSourceLists();
  Join(1, 1, 50);
  Join(2, 1, 7);
  Join(3, 1, 7);
  conversion_.highest_list_position = 2;
  Convert(0x0200);
  EXPECT_EQ(PositionIn(2, 1), 1);
  EXPECT_EQ(PositionIn(3, 1), 2);
  EXPECT_EQ(PositionIn(1, 1), 0);  // position 3 is above the bound
}

// keep_list_positions turns off the renumbering, so position 50 survives.
TEST_F(GroupingTest, KeepsPositionsWhenTheSettingsSaySo) {
  AddSourceLists();
  Join(1, 1, 50);
  conversion_.keep_list_positions = 1;
  Convert(0x0200);
  EXPECT_EQ(PositionIn(1, 1), 50);
}

// A list_count_bound of 200 resizes the regionals to 100 and names them after the providers;
// provider 2 names regional 2.
TEST_F(GroupingTest, WideFavouriteListsNameTheRegionals) {
  AddProviders();
  conversion_.list_count_bound = 200;
  set_.channel(1).Set(channel::kProviderIndex, 2);
  Convert(0x0040);
  const auto regionals = set_.settings().Regionals();
  EXPECT_EQ(regionals.Count(), 100);
  EXPECT_EQ(ReadFixedText(regionals[2].Bytes(regional::kName)), "Prov B");
  // The memberships stay in the compact form for the host.
  EXPECT_EQ(ListPositionOf(set_.channel(1), 2, ListPositionForm::kCompact), 1);
}

// Only a channel with provider 0 is given provider 1; channel 2 keeps its provider 5.
TEST_F(GroupingTest, ProviderOneForChannelsWithout) {
  conversion_.provider_for_unassigned = 1;
  set_.channel(2).Set(channel::kProviderIndex, 5);
  Convert(0);
  EXPECT_EQ(set_.channel(1).Get(channel::kProviderIndex), 1);
  EXPECT_EQ(set_.channel(2).Get(channel::kProviderIndex), 5);
}

// Providers from lists or regionals, the marked channels' lists and the
// default provider reach channel 8000 and stop before 8001.
TEST_F(ConversionTest, ProvidersAndMarkedListsStopAtChannel8000) {
  // Each case prepares channels 8000 and 8001 the same way and expects only 8000 to change.
  struct Case {
    const char* what;
    int32_t option_word;
    uint8_t provider_for_unassigned;
    // Prepares channel n, one of 8000 and 8001.
    std::function<void(uint16_t)> prepare;
    // What channel n holds after the conversion: touched or not.
    std::function<bool(uint16_t)> touched;
  } const cases[] = {
      {"lists become providers", 0x0020, 0,
       [this](uint16_t n) { Join(n, 2, 1); },
       [this](uint16_t n) {
         // List 2 becomes provider 3, after Default at 1 and list 1 at 2.
         return set_.channel(n).Get(channel::kProviderIndex) == 3;
       }},
      {"regionals become providers", 0x0010, 0,
       [this](uint16_t n) { set_.channel(n).Set(channel::kRegionalGroup, 2); },
       [this](uint16_t n) {
         return set_.channel(n).Get(channel::kProviderIndex) == 3;
       }},
      {"marked channels leave their lists", 0, 0,
       [this](uint16_t n) {
         const Channel c = set_.channel(n);
         c.Set(channel::kServiceType, 254);  // keeps its mark through the
         c.Set(channel::kDeleteMark, 6942);  // transponder rebuild
         // Membership in list 1 makes the mark's removal visible through PositionIn.
         Join(n, 1, 1);
       },
       [this](uint16_t n) { return PositionIn(n, 1) == 0; }},
      {"channels without a provider get provider 1", 0, 1,
       [this](uint16_t n) { set_.channel(n).Set(channel::kProviderIndex, 0); },
       [this](uint16_t n) {
         return set_.channel(n).Get(channel::kProviderIndex) == 1;
       }},
  };
  // Automatic lists are turned off so that no automatic list places channels on its own.
  LiftChannelBound();
  conversion_.automatic_lists = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    conversion_.provider_for_unassigned = c.provider_for_unassigned;
    // Every case rebuilds the set from empty tables, so nothing from the previous case's
    // conversion carries over.
    set_.settings().Channels().SetCount(0);
    set_.settings().Satellites().SetCount(0);
    set_.settings().Transponders().SetCount(0);
    set_.settings().Providers().SetCount(0);
    AddTwoSatellites();
    const auto lists = set_.settings().FavouriteLists();
    lists.SetCount(2);
    StoreFixedText("Kids", lists[1].Bytes(favourite_list::kName));
    StoreFixedText("News", lists[2].Bytes(favourite_list::kName));
    const auto regionals = set_.settings().Regionals();
    regionals.SetCount(2);
    StoreFixedText("Reg N", regionals[1].Bytes(regional::kName));
    StoreFixedText("Reg S", regionals[2].Bytes(regional::kName));
    for (int i = 0; i < 8001; ++i) {
      const uint16_t n = set_.AddChannel("C", 1, 1);
      // Provider 7 on every channel lets an untouched channel stand apart from the 1 or 3 that a
      // touched one gets.
      set_.channel(n).Set(channel::kProviderIndex, 7);
    }
    for (const uint16_t n : {8000, 8001}) c.prepare(n);
    Convert(c.option_word);
    // The count stays 8001, so numbers 8000 and 8001 still refer to the two prepared channels.
    ASSERT_EQ(set_.settings().Channels().Count(), 8001);
    EXPECT_TRUE(c.touched(8000));
    EXPECT_FALSE(c.touched(8001));
  }
}

}  // namespace
}  // namespace tovalu
