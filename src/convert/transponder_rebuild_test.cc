#include "convert/transponder_rebuild.h"

#include <string>

#include "convert/foreign_set_test_support.h"
#include "gtest/gtest.h"
#include "records/delivery_systems.h"

namespace tovalu {
namespace {

using testing_support::ForeignSet;

class RebuildTest : public ::testing::Test {
 protected:
  RebuildTest() {
    WriteDeliverySystemRecords(set_.settings());
    conversion_.genre_bound = 10;
    conversion_.keep_byte117 = 1;
    const std::string_view lines[] = {"PossibleDVBTypes=0, 9"};
    conversion_.sets = ParseTargetSets(lines);
  }
  // A channel with its own tuning values and no transponder.
  uint16_t Channel(int32_t frequency, uint16_t symbol_rate,
                   uint8_t service_type = 1) {
    const uint16_t n = set_.AddChannel("Ch", 1, 0, service_type);
    set_.channel(n).Set(channel::kFrequency, frequency);
    set_.channel(n).Set(channel::kSymbolRate, symbol_rate);
    return n;
  }
  uint16_t TransponderOf(uint16_t n) {
    return set_.channel(n).Get(channel::kTransponderIndex);
  }
  bool Rebuild(int32_t tolerance) {
    return RebuildTransponders(set_.settings(), conversion_, tolerance)
        .labelled_psk8;
  }

  ForeignSet set_;
  ConversionSettings conversion_;
};

TEST_F(RebuildTest, ToleranceTable) {
  struct Case {
    int32_t tolerance;
    int32_t frequency_apart;
    int32_t symbol_rate_apart;
    bool shared;
  } const cases[] = {
      {0, 0, 0, true},   {0, 1, 0, false}, {0, 0, 1, false},
      {1, 5, 0, true},   {1, 6, 0, false}, {1, 5, 5, true},
      {1, -5, -5, true}, {2, 10, 0, true}, {-1, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.tolerance) + ": " +
                 std::to_string(c.frequency_apart) + ", " +
                 std::to_string(c.symbol_rate_apart));
    set_.settings().Channels().SetCount(0);
    set_.settings().Transponders().SetCount(0);
    const uint16_t a = Channel(11000, 27500);
    const uint16_t b =
        Channel(11000 + c.frequency_apart,
                static_cast<uint16_t>(27500 + c.symbol_rate_apart));
    Rebuild(c.tolerance);
    EXPECT_EQ(TransponderOf(a), 1);
    EXPECT_EQ(TransponderOf(b), c.shared ? 1 : 2);
    EXPECT_EQ(set_.settings().Transponders().Count(), c.shared ? 1 : 2);
  }
}

TEST_F(RebuildTest, TheFirstMatchInTableOrderWins) {
  set_.AddTransponder(1, 11010, 27500);  // 1: within reach, first
  set_.AddTransponder(1, 11000, 27500);  // 2: exact, later
  set_.AddTransponder(1, 10990, 27500);  // 3: within reach, in a lower bucket
  const uint16_t n = Channel(11000, 27500);
  Rebuild(2);
  EXPECT_EQ(TransponderOf(n), 1);
  EXPECT_EQ(set_.settings().Transponders().Count(), 3);
}

TEST_F(RebuildTest, SystemExtraSeparatesOnlyWhereTheRecordSaysSo) {
  // Code 8 has FieldFlags 0x306, code 9 has 0x106.
  for (const uint8_t system : {8, 9}) {
    SCOPED_TRACE(int{system});
    set_.settings().Channels().SetCount(0);
    set_.settings().Transponders().SetCount(0);
    conversion_.sets = TargetSets();  // no relabelling
    const uint16_t a = Channel(11000, 27500);
    const uint16_t b = Channel(11000, 27500);
    for (const uint16_t n : {a, b}) {
      set_.channel(n).Set(channel::kDeliverySystem, system);
      set_.channel(n).SetLowBits(channel::kSystemExtra, n);
    }
    Rebuild(0);
    EXPECT_EQ(TransponderOf(b), system == 8 ? 2 : 1);
  }
}

TEST_F(RebuildTest, MarkerChannelsKeepTheirTransponder) {
  const uint16_t t = set_.AddTransponder(1, 12000, 22000);
  const uint16_t marker = set_.AddChannel("Data", 1, t, 255);
  set_.channel(marker).Set(channel::kDeleteMark, 6942);
  const uint16_t tv = Channel(11000, 27500);
  Rebuild(0);
  EXPECT_EQ(TransponderOf(marker), t);
  EXPECT_EQ(set_.channel(marker).Get(channel::kDeleteMark), 6942);
  EXPECT_EQ(TransponderOf(tv), 2);
  EXPECT_EQ(set_.channel(tv).Get(channel::kDeleteMark), kRebuiltMark);
}

TEST_F(RebuildTest, CleansTheChannel) {
  const uint16_t radio = Channel(11000, 27500, 2);
  StoreFixedText("\x05Radio\x86 1", set_.channel(radio).Bytes(channel::kName));
  set_.channel(radio).Set(channel::kGenreIndex, 40);
  set_.channel(radio).Set(channel::kWord125, 7);
  set_.channel(radio).Set(channel::kKeyValue, 41);
  Rebuild(0);
  const ConstChannel c = set_.channel(radio);
  EXPECT_EQ(set_.ChannelName(radio), "Radio 1");
  EXPECT_EQ(c.Get(channel::kGenreIndex), 9);
  EXPECT_EQ(c.Get(channel::kWord125), 0);
  EXPECT_EQ(c.Get(channel::kVideoPid), 8191);
  EXPECT_EQ(c.Get(channel::kInt439), 3);
  EXPECT_EQ(c.Get(channel::kWord164), 1);
  EXPECT_EQ(c.Get(channel::kByte119), 1);
  EXPECT_EQ(set_.satellite(1).Get(satellite::kByte143), 1);
  EXPECT_EQ(set_.transponder(1).Get(transponder::kKeyValue), 42);
}

TEST_F(RebuildTest, NetworkWordsFillAnEmptyTransponderWord) {
  conversion_.match_network_word = 1;
  set_.AddTransponder(1, 11000, 27500);  // network word 0
  const uint16_t a = Channel(11000, 27500);
  const uint16_t b = Channel(11000, 27500);
  const uint16_t c = Channel(11000, 27500);
  set_.channel(a).Set(channel::kNetworkWord, 1);
  set_.channel(b).Set(channel::kNetworkWord, 2);
  Rebuild(0);
  EXPECT_EQ(TransponderOf(a), 1);
  EXPECT_EQ(set_.transponder(1).Get(transponder::kNetworkWord), 1);
  EXPECT_EQ(TransponderOf(b), 2);  // 2 differs from the filled 1
  EXPECT_EQ(TransponderOf(c), 1);  // no word of its own: any matches
}

TEST_F(RebuildTest, KeepsTheOldReferenceWhenTheTableIsFull) {
  const auto transponders = set_.settings().Transponders();
  transponders.SetCount(10000);
  const uint16_t n = Channel(11000, 27500);
  set_.channel(n).Set(channel::kTransponderIndex, 77);
  Rebuild(0);
  EXPECT_EQ(TransponderOf(n), 77);
  EXPECT_EQ(transponders.Count(), 10000);
}

TEST_F(RebuildTest, ReportsNineBecomingEight) {
  const std::string_view lines[] = {"PossibleDVBTypes=0, 8"};
  conversion_.sets = ParseTargetSets(lines);
  const uint16_t n = Channel(11000, 27500);
  set_.channel(n).Set(channel::kDeliverySystem, 9);
  EXPECT_TRUE(Rebuild(0));
  EXPECT_EQ(set_.transponder(1).Get(transponder::kDeliverySystem), 8);
}

}  // namespace
}  // namespace tovalu
