/*
 * Tests the regrouping and the EntryId numbering on a TestSettings record. StoreChannels sets
 * ChannelCount and writes each channel's service type with its own number in two fields, so a
 * check after RegroupChannels can read which original record now sits in each slot. The cases
 * compare that order, the new ChannelCount and the four counts that RegroupChannels stores in the
 * host information area.
 */
#include "document/channel_regrouping.h"

#include <gtest/gtest.h>

#include <vector>

#include "document/test_settings.h"

namespace tovalu {
namespace {

using testing_support::TestSettings;

// Fills channels 1 to n with the service types; each carries its original
// number in its ServiceId and in its last byte, so whole records are seen
// to move.
void StoreChannels(TestSettings& settings, const std::vector<uint8_t>& types) {
  settings.view().Channels().SetCount(static_cast<uint16_t>(types.size()));
  for (std::size_t n = 1; n <= types.size(); ++n) {
    const Channel channel = settings.channel(n);
    channel.Set(channel::kServiceType, types[n - 1]);
    channel.SetLowBits(channel::kServiceId, n);
    channel.SetLowBits(channel::kDefaultsApplied, n);
  }
}

TEST(RegroupChannels, PutsTheRadioGroupLastAndCountsBothGroups) {
  struct Case {
    const char* name;
    std::vector<uint8_t> types;
    std::vector<uint16_t> order;  // original numbers after the regrouping
    uint16_t tv, radio, tv_no_data, radio_no_data;
  };
  // In "mixed" the radio types 2, 10 and 255 are channels 2, 4 and 6, so the other five keep their
  // order ahead of them. Type 254 (channel 7) is a data service in the TV group and 255 one in the
  // radio group, which leaves 4 and 2 no-data channels. In "already grouped" and "radio only" no
  // TV channel follows a radio one, so those cases take the path that moves nothing.
  const Case cases[] = {
      {"mixed",
       {1, 2, 25, 10, 0, 255, 254, 12},
       {1, 3, 5, 7, 8, 2, 4, 6},
       5,
       3,
       4,
       2},
      {"already grouped", {1, 1, 2, 2}, {1, 2, 3, 4}, 2, 2, 2, 2},
      {"radio only", {2, 10}, {1, 2}, 0, 2, 0, 2},
      {"radio first", {2, 2, 1}, {3, 1, 2}, 1, 2, 1, 2},
      {"empty", {}, {}, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestSettings settings;
    StoreChannels(settings, c.types);
    RegroupChannels(settings.view());
    ASSERT_EQ(settings.view().Channels().Count(), c.order.size());
    for (std::size_t n = 1; n <= c.order.size(); ++n) {
      EXPECT_EQ(settings.channel(n).Get(channel::kServiceId), c.order[n - 1]);
      EXPECT_EQ(settings.channel(n).Get(channel::kDefaultsApplied),
                c.order[n - 1]);
    }
    const auto information = settings.view().HostInformation();
    EXPECT_EQ(information.Get(host_information::kTvChannelCount), c.tv);
    EXPECT_EQ(information.Get(host_information::kRadioChannelCount), c.radio);
    EXPECT_EQ(information.Get(host_information::kTvCountNoData), c.tv_no_data);
    EXPECT_EQ(information.Get(host_information::kRadioCountNoData),
              c.radio_no_data);
  }
}

TEST(RegroupChannels, CutsTheChannelCountToTheTable) {
  TestSettings settings;
  StoreChannels(settings, std::vector<uint8_t>(20000, 1));
  // ChannelCount 20001 is cut to 20000. Channel 1, made radio, moves behind the other 19999, so
  // slot 19999 holds original 20000 and slot 20000 holds original 1.
  settings.view().Channels().SetCount(20001);
  settings.channel(1).Set(channel::kServiceType, 2);
  RegroupChannels(settings.view());
  EXPECT_EQ(settings.view().Channels().Count(), 20000);
  EXPECT_EQ(settings.channel(19999).Get(channel::kServiceId), 20000);
  EXPECT_EQ(settings.channel(20000).Get(channel::kServiceId), 1);
}

TEST(AssignEntryIds, NumbersTheChannelsFromZero) {
  TestSettings settings;
  StoreChannels(settings, {1, 2, 1});
  // A stale EntryId on channel 2 shows that the numbering overwrites what is there.
  settings.channel(2).Set(channel::kEntryId, 77);
  AssignEntryIds(settings.view());
  for (std::size_t n = 1; n <= 3; ++n) {
    EXPECT_EQ(settings.channel(n).Get(channel::kEntryId), n - 1);
  }
  // Channel 4 lies past ChannelCount 3 and must be left at 0.
  EXPECT_EQ(settings.channel(4).Get(channel::kEntryId), 0);
}

}  // namespace
}  // namespace tovalu
