#include "convert/record_passes.h"

#include <cstdint>
#include <string>

#include "convert/foreign_set_test_support.h"
#include "convert/record_pattern_test_support.h"
#include "document/value_codes.h"
#include "gtest/gtest.h"

namespace tovalu {
namespace {

using testing_support::ClearedExactly;
using testing_support::EntryBytes;
using testing_support::FillWithPattern;
using testing_support::ForeignSet;
using testing_support::MaskOf;
using testing_support::RecordBytes;

using ChannelTable = settings_record::ChannelTable;
using TransponderTable = settings_record::TransponderTable;
using SatelliteTable = settings_record::SatelliteTable;

// Only a transponder of the table gives a channel its system: 0 and numbers
// past the count are none, and an internet link stays a link.
TEST(TakeSystemsFromTransponders, OnlyAnEntryOfTheTableGivesItsSystem) {
  struct Case {
    uint16_t transponder;
    bool takes_its_system;
  } const cases[] = {
      {0, false},     {1, true},      {3, true},      {4, false},
      {10000, false}, {10001, false}, {65535, false},
  };
  ForeignSet set;
  const auto transponders = set.settings().Transponders();
  // Slot 0, the slot behind the count and the last slot hold stale values.
  for (const uint16_t t : {0, 1, 2, 3, 4, 10000}) {
    transponders[t].Set(transponder::kDeliverySystem, 9);
    transponders[t].Set(transponder::kSystemExtra,
                        static_cast<uint8_t>(t % 200 + 20));
  }
  transponders.SetCount(3);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.transponder);
    set.settings().Channels().SetCount(0);
    const uint16_t link = set.AddChannel("Web radio", 0, 0);
    set.channel(link).Set(channel::kTransponderIndex, c.transponder);
    // A channel behind the count: no channel of the list.
    const uint16_t behind = set.AddChannel("Behind", 0, 0);
    set.channel(behind).Set(channel::kTransponderIndex, 1);
    set.settings().Channels().SetCount(1);
    for (const uint16_t n : {link, behind}) {
      set.channel(n).Set(channel::kDeliverySystem, kInternetLinkSystem);
      set.channel(n).Set(channel::kSystemExtra, 3);
    }

    TakeSystemsFromTransponders(set.settings());
    const ConstChannel c_link = set.channel(link);
    if (c.takes_its_system) {
      EXPECT_EQ(c_link.Get(channel::kDeliverySystem), 9);
      EXPECT_EQ(c_link.Get(channel::kSystemExtra), c.transponder + 20);
    } else {
      EXPECT_EQ(c_link.Get(channel::kDeliverySystem), kInternetLinkSystem);
      EXPECT_EQ(c_link.Get(channel::kSystemExtra), 3);
    }
    EXPECT_EQ(c_link.Get(channel::kTransponderIndex), c.transponder);
    EXPECT_EQ(set.channel(behind).Get(channel::kDeliverySystem),
              kInternetLinkSystem);
    EXPECT_EQ(set.channel(behind).Get(channel::kSystemExtra), 3);
  }
}

// Byte143 is the only byte of a satellite the pass clears, on satellites 1
// to the count (at most 1500).
TEST(ClearSatelliteUse, ClearsByte143OfTheCountedSatellitesOnly) {
  struct Case {
    uint16_t count;
    std::size_t last_cleared;
  } const cases[] = {{0, 0}, {1, 1}, {7, 7}, {1499, 1499}, {65535, 1500}};
  ForeignSet set;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    FillWithPattern(set.settings());
    set.settings().Satellites().SetCount(c.count);
    const std::vector<uint8_t> before = RecordBytes(set.settings());
    ClearSatelliteUse(set.settings());
    EXPECT_TRUE(ClearedExactly(
        before, set.settings(),
        EntryBytes<SatelliteTable>(1, c.last_cleared,
                                   MaskOf(SatelliteRecord::kSize, {143}))));
  }
}

// The bytes an STC receiver does not use, one by one.
constexpr std::initializer_list<std::size_t> kUnusedChannelBytes = {
    70,  71,  73,  74,  76,  77,  78,  79,  90,  91,  94,  95,
    174, 175, 382, 383, 384, 385, 386, 393, 394, 395, 396, 397,
    398, 399, 400, 401, 402, 403, 404, 405, 408, 409, 410, 430,
    431, 432, 433, 438, 443, 444, 445, 446, 451, 452};
// Channel bytes read to tell an internet link and its two switches.
constexpr std::size_t kDeliverySystemByte = 72;
constexpr std::size_t kHideUrlByte = 385;
constexpr std::size_t kIsWebsiteByte = 386;
constexpr std::initializer_list<std::size_t> kUnusedTransponderBytes = {
    16, 17, 18, 19, 22, 23, 36, 37, 38,  39,  82,  83, 84,
    85, 87, 88, 89, 90, 91, 92, 93, 101, 102, 106, 107};

TEST(ClearUnusedFields, ClearsTheUnusedBytesOfCountedRecordsOnly) {
  struct Case {
    uint16_t channels;
    uint16_t transponders;
    std::size_t last_channel;
    std::size_t last_transponder;
  } const cases[] = {
      {0, 0, 0, 0},
      {3, 2, 3, 2},
      {65535, 65535, 20000, 10000},
  };
  ForeignSet set;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.channels) + " channels, " +
                 std::to_string(c.transponders) + " transponders");
    FillWithPattern(set.settings());
    set.settings().Channels().SetCount(c.channels);
    set.settings().Transponders().SetCount(c.transponders);
    const std::vector<uint8_t> before = RecordBytes(set.settings());
    ClearUnusedFields(set.settings());
    const EntryBytes<ChannelTable> channel_bytes(
        1, c.last_channel, MaskOf(ChannelRecord::kSize, kUnusedChannelBytes));
    const EntryBytes<TransponderTable> transponder_bytes(
        1, c.last_transponder,
        MaskOf(TransponderRecord::kSize, kUnusedTransponderBytes));
    EXPECT_TRUE(ClearedExactly(before, set.settings(), [&](std::size_t i) {
      if (transponder_bytes(i)) return true;
      if (!channel_bytes(i)) return false;
      // Where the pattern makes a channel an internet link, it keeps its
      // two switches.
      const std::size_t at =
          (i - ChannelTable::kArrayOffset) % ChannelRecord::kSize;
      const bool link =
          before[i - at + kDeliverySystemByte] == kInternetLinkSystem;
      return !(link && (at == kHideUrlByte || at == kIsWebsiteByte));
    }));
  }
}

// An internet link keeps its hidden-URL and web-site switches, and an
// untuned channel (a link or one without satellite, frequency and symbol
// rate) the element type that marks it as the receiver's own; a tuned channel
// loses them like every other unused byte.
TEST(ClearUnusedFields, LinksKeepTheirSwitchesAndUntunedChannelsTheirMark) {
  ForeignSet set;
  FillWithPattern(set.settings());
  set.settings().Channels().SetCount(3);
  set.settings().Transponders().SetCount(0);
  for (const std::size_t n : {1, 2, 3})
    set.channel(n).Set(channel::kServiceElementType, kApricoElement);
  set.channel(1).Set(channel::kDeliverySystem, kInternetLinkSystem);
  set.channel(2).Set(channel::kDeliverySystem, 0);
  const Channel online = set.channel(3);
  online.Set(channel::kDeliverySystem, 0);
  online.Set(channel::kSatelliteIndex, 0);
  online.Set(channel::kFrequency, 0);
  online.Set(channel::kSymbolRate, 0);
  const std::vector<uint8_t> before = RecordBytes(set.settings());
  ClearUnusedFields(set.settings());

  const auto unused_but = [](std::initializer_list<std::size_t> kept) {
    testing_support::ByteMask mask =
        MaskOf(ChannelRecord::kSize, kUnusedChannelBytes);
    for (const std::size_t b : kept) mask[b] = false;
    return mask;
  };
  const EntryBytes<ChannelTable> link(
      1, 1, unused_but({kHideUrlByte, kIsWebsiteByte, 393, 394, 395, 396}));
  const EntryBytes<ChannelTable> tuned(2, 2, unused_but({}));
  const EntryBytes<ChannelTable> untuned(3, 3,
                                         unused_but({393, 394, 395, 396}));
  EXPECT_TRUE(ClearedExactly(before, set.settings(), [&](std::size_t i) {
    return link(i) || tuned(i) || untuned(i);
  }));
}

}  // namespace
}  // namespace tovalu
