/*
 * Tests ListMembers in three ways. It checks that members are ordered by numeric position and then
 * by channel number. It checks that each channel lands in the document bucket matching its service
 * type and delivery system. It checks that Of returns nothing for lists out of range and that
 * channels beyond the channel count are ignored.
 */
#include "document/member_collection.h"

#include <gtest/gtest.h>

#include <vector>

#include "document/test_settings.h"
#include "records/list_positions.h"

namespace tovalu {
namespace {

using testing_support::TestSettings;

// Copies the returned span into a vector so EXPECT_EQ can compare and print it.
std::vector<uint32_t> Members(const ListMembers& members, uint16_t list,
                              DocumentKind kind) {
  const auto span = members.Of(list, kind);
  return std::vector<uint32_t>(span.begin(), span.end());
}

TEST(ListMembers, OrdersByPositionThenChannelAsNumbers) {
  TestSettings settings;
  settings.view().Channels().SetCount(10000);
  for (std::size_t n = 1; n <= 10000; ++n) {
    // Service type 1 with delivery system 0 puts every channel in the TV document, as the next
    // test also shows for channel 1.
    settings.channel(n).Set(channel::kServiceType, 1);
  }
  // Four-digit text keys would put 10064 before 9602, and channel 10000
  // before channel 9999 at one position.
  SetDirectListPosition(settings.channel(5), 3, 10064);
  SetDirectListPosition(settings.channel(6), 3, 9602);
  SetDirectListPosition(settings.channel(10000), 3, 7);
  // Channels 9999 and 10000 share position 7, so channel number decides and 9999 comes first.
  SetDirectListPosition(settings.channel(9999), 3, 7);
  // Position 65535, the largest 16-bit value, must still sort last.
  SetDirectListPosition(settings.channel(2), 3, 65535);
  const ListMembers members(settings.view());
  // Sorted positions: 7, 7, 9602, 10064, 65535.
  EXPECT_EQ(Members(members, 3, DocumentKind::kTv),
            (std::vector<uint32_t>{9999, 10000, 6, 5, 2}));
}

TEST(ListMembers, EachMemberBelongsToTheDocumentOfItsItem) {
  TestSettings settings;
  struct Channel {
    uint8_t service_type, delivery_system;
  };
  // The expectations below group these as TV for channels 1, 4 and 7, radio for 2, 3 and 8, and
  // links for 5 and 6.
  const Channel channels[] = {
      {1, 0}, {2, 0}, {10, 0}, {0, 0}, {1, 12}, {255, 12}, {254, 9}, {255, 1},
  };
  settings.view().Channels().SetCount(std::size(channels));
  for (std::size_t n = 1; n <= std::size(channels); ++n) {
    settings.channel(n).Set(channel::kServiceType,
                            channels[n - 1].service_type);
    settings.channel(n).Set(channel::kDeliverySystem,
                            channels[n - 1].delivery_system);
    // Each channel's position equals its number, so every bucket comes out in channel order.
    SetDirectListPosition(settings.channel(n), 100, static_cast<uint16_t>(n));
  }
  const ListMembers members(settings.view());
  EXPECT_EQ(Members(members, 100, DocumentKind::kTv),
            (std::vector<uint32_t>{1, 4, 7}));
  EXPECT_EQ(Members(members, 100, DocumentKind::kRadio),
            (std::vector<uint32_t>{2, 3, 8}));
  EXPECT_EQ(Members(members, 100, DocumentKind::kLinks),
            (std::vector<uint32_t>{5, 6}));
  // List 99 holds no members. Lists 0 and 101 are out of range and also give an empty span.
  EXPECT_TRUE(members.Of(99, DocumentKind::kTv).empty());
  EXPECT_TRUE(members.Of(0, DocumentKind::kTv).empty());
  EXPECT_TRUE(members.Of(101, DocumentKind::kTv).empty());
}

TEST(ListMembers, LooksOnlyAtTheCountedChannels) {
  TestSettings settings;
  settings.view().Channels().SetCount(1);
  SetDirectListPosition(settings.channel(1), 1, 2);
  // Channel 2 has a position, but the count of 1 keeps it out of the members.
  SetDirectListPosition(settings.channel(2), 1, 1);  // beyond ChannelCount
  const ListMembers members(settings.view());
  EXPECT_EQ(Members(members, 1, DocumentKind::kTv), (std::vector<uint32_t>{1}));
}

}  // namespace
}  // namespace tovalu
