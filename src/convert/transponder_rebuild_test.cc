/*
 * Tests RebuildTransponders on a ForeignSet whose delivery-system records the fixture writes, with
 * genre bound 10, byte 117 kept and set B = {0, 9}. Most tests reset the channel and transponder
 * counts, add channels through Channel and read back which transponder each one got. A case
 * expects a new transponder by expecting the number one past the table. Table tests cover
 * tolerance, match order and each match switch; single tests cover cleaning, word filling, a full
 * table, marker channels and relabelling.
 */
#include "convert/transponder_rebuild.h"

#include <string>
#include <vector>

#include "convert/foreign_set_test_support.h"
#include "gtest/gtest.h"
#include "records/delivery_systems.h"

namespace tovalu {
namespace {

using testing_support::ForeignSet;
using testing_support::Tuning;

class RebuildTest : public ::testing::Test {
 protected:
  // keep_byte117 = 1 stops CleanChannel from moving channels to satellite 1 and rewriting their
  // service ids, so each test keeps its own tuning.
  RebuildTest() {
    WriteDeliverySystemRecords(set_.settings());
    conversion_.genre_bound = 10;
    conversion_.keep_byte117 = 1;
    // Tests that use codes other than 0 and 9 replace these sets, so that nothing is relabelled.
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
  // Returns only labelled_psk8; the effects on the table are read back from set_ afterwards.
  bool Rebuild(int32_t tolerance) {
    return RebuildTransponders(set_.settings(), conversion_, tolerance)
        .labelled_psk8;
  }

  ForeignSet set_;
  ConversionSettings conversion_;
};

// Tolerance t lets frequency and symbol rate each differ by 5t. At 1, 5 apart shares and 6 does
// not. At -1 even equal channels get two transponders, since FindFirst returns 0.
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
    // Resetting both counts starts each case from an empty table, so channel a always creates
    // transponder 1.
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

// Tolerance 2 gives reach 10 and bucket width 11: 11010 and 11000 share bucket 1000, and 10990
// lies in 999. All three match, and number 1 wins although 2 is exact, so no transponder is added.
TEST_F(RebuildTest, TheFirstMatchInTableOrderWins) {
  set_.AddTransponder(1, 11010, 27500);  // 1: within reach, first
  set_.AddTransponder(1, 11000, 27500);  // 2: exact, later
  set_.AddTransponder(1, 10990, 27500);  // 3: within reach, in a lower bucket
  const uint16_t n = Channel(11000, 27500);
  Rebuild(2);
  EXPECT_EQ(TransponderOf(n), 1);
  EXPECT_EQ(set_.settings().Transponders().Count(), 3);
}

// Copied into ConversionSettings for each case; every compare switch is off by default.
struct MatchSwitches {
  uint8_t network_word = 0;
  uint8_t stream_word = 0;
  uint8_t key = 0;
  uint8_t key_from_channel = 1;  // 0: the key comes from the satellite
};

// Each case changes one thing against transponders of the same tuning as the
// channel. With tolerance 2 frequency and symbol rate may differ by 10; the
// search's frequency buckets are then 11 wide, 11000 to 11010 being one.
TEST_F(RebuildTest, MatchTable) {
  struct Words {
    uint16_t network_word;
    uint16_t stream_word;
    bool operator==(const Words&) const = default;
  };
  struct Case {
    const char* what;
    std::vector<Tuning> table;  // transponders 1, 2, ...
    Tuning channel;
    MatchSwitches switches;
    std::size_t expected;  // a transponder of the table, or size + 1: a new one
    std::vector<Words> words_after = {};  // when given: the table's words
  };
  const Tuning t;  // 11000 MHz, 27500, horizontal, DVB-S on satellite 1
  // Worked bucket cases, with channel 11004 in bucket 1000: 11012 is in bucket 1001 and 10998 in
  // 999, both within 10. FindFirst scans 999 first and finds 2, then replaces it with 1 from
  // bucket 1001. Frequencies -5 and 5 fall in buckets -1 and 0, still neighbours. A kept tuning's
  // candidate has symbol rate 0, so it finds a transponder only if that one's symbol rate is
  // within 10 of 0.
  const Case cases[] = {
      {"all equal", {t}, t, {}, 1},
      {"another satellite", {{.satellite = 2}}, t, {}, 2},
      {"another polarisation", {{.polarisation = 1}}, t, {}, 2},
      {"another delivery system", {{.system = 9}}, t, {}, 2},
      {"modulation 0 on the transponder takes any",
       {t},
       {.modulation = 5},
       {},
       1},
      {"modulation equal", {{.modulation = 5}}, {.modulation = 5}, {}, 1},
      {"modulation different", {{.modulation = 5}}, {.modulation = 6}, {}, 2},
      {"modulation 0 on the channel only", {{.modulation = 5}}, t, {}, 2},
      {"key compared: the candidate carries key + 1",
       {{.key = 42}},
       {.key = 41},
       {.key = 1},
       1},
      {"key compared and different", {{.key = 41}}, {.key = 41}, {.key = 1}, 2},
      {"key not compared", {{.key = 7}}, {.key = 41}, {.key = 0}, 1},
      {"key compared only for the value 1",
       {{.key = 7}},
       {.key = 41},
       {.key = 2},
       1},
      {"key from the satellite's word 84 (41)",
       {{.key = 42}},
       {.key = 5},
       {.key = 1, .key_from_channel = 0},
       1},
      {"key from the satellite, different",
       {{.key = 6}},
       {.key = 5},
       {.key = 1, .key_from_channel = 0},
       2},
      {"network word 0 takes the channel's",
       {t},
       {.network_word = 5},
       {.network_word = 1},
       1,
       {{5, 0}}},
      {"network words equal",
       {{.network_word = 5}},
       {.network_word = 5},
       {.network_word = 1},
       1},
      {"network words different",
       {{.network_word = 5}},
       {.network_word = 6},
       {.network_word = 1},
       2},
      {"channel without network word",
       {{.network_word = 5}},
       t,
       {.network_word = 1},
       1,
       {{5, 0}}},
      {"network words not compared",
       {{.network_word = 5}},
       {.network_word = 6},
       {.network_word = 0},
       1,
       {{5, 0}}},
      {"network word filled only on the match",
       {{.modulation = 7}, t},
       {.modulation = 5, .network_word = 5},
       {.network_word = 1},
       2,
       {{0, 0}, {5, 0}}},
      {"stream word 0 takes the channel's",
       {t},
       {.stream_word = 5},
       {.stream_word = 1},
       1,
       {{0, 5}}},
      {"stream words equal",
       {{.stream_word = 5}},
       {.stream_word = 5},
       {.stream_word = 1},
       1},
      {"stream words different",
       {{.stream_word = 5}},
       {.stream_word = 6},
       {.stream_word = 1},
       2},
      {"channel without stream word",
       {{.stream_word = 5}},
       t,
       {.stream_word = 1},
       1,
       {{0, 5}}},
      {"stream words not compared",
       {{.stream_word = 5}},
       {.stream_word = 6},
       {.stream_word = 0},
       1,
       {{0, 5}}},
      {"stream word filled only on the match",
       {{.modulation = 7}, t},
       {.modulation = 5, .stream_word = 5},
       {.stream_word = 1},
       2,
       {{0, 0}, {0, 5}}},
      {"system extra compared where the record says so",
       {{.system = 8, .extra = 1}},
       {.system = 8, .extra = 2},
       {},
       2},
      {"system extra equal",
       {{.system = 8, .extra = 2}},
       {.system = 8, .extra = 2},
       {},
       1},
      {"system extra ignored where the record does not say so",
       {{.system = 9, .extra = 1}},
       {.system = 9, .extra = 2},
       {},
       1},
      {"frequency 5t above", {{.frequency = 11010}}, t, {}, 1},
      {"frequency 5t + 1 above", {{.frequency = 11011}}, t, {}, 2},
      {"frequency 5t below, in the lower bucket",
       {{.frequency = 10990}},
       t,
       {},
       1},
      {"frequency 5t + 1 below", {{.frequency = 10989}}, t, {}, 2},
      {"frequency 5t above, in the higher bucket",
       {{.frequency = 11020}},
       {.frequency = 11010},
       {},
       1},
      {"frequency 5t + 1 above, in the higher bucket",
       {{.frequency = 11021}},
       {.frequency = 11010},
       {},
       2},
      {"frequencies either side of 0",
       {{.frequency = 5}},
       {.frequency = -5},
       {},
       1},
      {"symbol rate 5t above", {{.symbol_rate = 27510}}, t, {}, 1},
      {"symbol rate 5t + 1 above", {{.symbol_rate = 27511}}, t, {}, 2},
      {"symbol rate 5t below", {{.symbol_rate = 27490}}, t, {}, 1},
      {"symbol rate 5t + 1 below", {{.symbol_rate = 27489}}, t, {}, 2},
      {"a kept tuning looks for symbol rate and modulation 0",
       {{.symbol_rate = 0}},
       {.modulation = 5, .keep_tuning = 1},
       {},
       1},
      {"a kept tuning's candidate has symbol rate 0",
       {t},
       {.keep_tuning = 1},
       {},
       2},
      {"the first in the lower bucket wins over an exact later one",
       {{.frequency = 10995}, t},
       t,
       {},
       1},
      {"the first in the same bucket wins over an exact later one",
       {{.frequency = 11005}, t},
       t,
       {},
       1},
      {"the first in the higher bucket wins over a later one in the lower",
       {{.frequency = 11012}, {.frequency = 10998}},
       {.frequency = 11004},
       {},
       1},
      {"the first in the higher bucket wins over a later exact one",
       {{.frequency = 11011}, {.frequency = 11001}},
       {.frequency = 11001},
       {},
       1},
      {"the first in the lower bucket wins over a later in the higher",
       {{.frequency = 10998}, {.frequency = 11012}},
       {.frequency = 11004},
       {},
       1},
      {"an earlier one in the higher bucket that does not match",
       {{.frequency = 11012, .modulation = 7}, {.frequency = 10998}},
       {.frequency = 11004, .modulation = 5},
       {},
       2},
      {"an earlier one in the same bucket that does not match",
       {{.symbol_rate = 27520}, {.frequency = 10998}},
       t,
       {},
       2},
      {"an earlier one on another satellite in the same bucket",
       {{.satellite = 2}, {.frequency = 11005}},
       t,
       {},
       2},
  };
  conversion_.sets = TargetSets();  // no relabelling: codes 8 and 9 stay
  // With key_from_channel 0, the channel's key becomes 41 and the candidate's 42, so only a
  // transponder keyed 42 matches.
  set_.satellite(1).Set(satellite::kWord84, 41);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    set_.settings().Channels().SetCount(0);
    set_.settings().Transponders().SetCount(0);
    // Set fresh for each case, since conversion_ is shared across the loop.
    conversion_.match_network_word = c.switches.network_word;
    conversion_.match_stream_word = c.switches.stream_word;
    conversion_.match_key = c.switches.key;
    conversion_.key_from_channel = c.switches.key_from_channel;
    // Transponders are added before the channel, in order, so they take numbers 1, 2, ... as the
    // case lists them.
    for (const Tuning& tuning : c.table) set_.AddTransponder(tuning);
    const uint16_t n = set_.AddChannel(c.channel);

    Rebuild(2);
    EXPECT_EQ(TransponderOf(n), c.expected);
    // The table grows by exactly one when the expected number lies past it, and not at all
    // otherwise.
    const std::size_t table_size = c.table.size();
    EXPECT_EQ(set_.settings().Transponders().Count(),
              c.expected > table_size ? table_size + 1 : table_size);
    // Checks only the listed transponders, showing which entry FillWords changed. In the
    // fill-only-on-the-match cases, transponder 1 fails on modulation 7 against 5 and keeps 0,
    // while 2 takes the channel's word.
    for (std::size_t k = 0; k < c.words_after.size(); ++k) {
      const ConstTransponder tr = set_.transponder(k + 1);
      EXPECT_EQ((Words{tr.Get(transponder::kNetworkWord),
                       tr.Get(transponder::kStreamWord)}),
                c.words_after[k])
          << "transponder " << k + 1;
    }
  }
}

// Both channels share frequency and symbol rate but have SystemExtra 1 and 2. At tolerance 0 only
// code 8, whose flags carry 0x200, separates them.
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

// The type-255 channel keeps transponder 1 and delete mark 6942. The TV channel's tuning does not
// match 12000/22000, so it gets a new transponder 2 and the rebuilt mark.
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

// The name is cleaned by CleanChannelName, and genre 40 is clamped to 9 by bound 10. Int439 is 3
// because bit 0 of the default word is clear. Satellite 1 is flagged, and the new transponder is
// keyed 41 + 1 = 42.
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

// Order matters here. Channel a fills transponder 1's empty word with 1, so b's 2 then disagrees
// and makes transponder 2. Channel c, with word 0, acts as a wildcard and takes the lowest match,
// 1.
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

// With the count at 10000 nothing can be added; 77 is still an entry, so the channel keeps it and
// the count stays.
TEST_F(RebuildTest, KeepsTheOldReferenceWhenTheTableIsFull) {
  const auto transponders = set_.settings().Transponders();
  transponders.SetCount(10000);
  const uint16_t n = Channel(11000, 27500);
  set_.channel(n).Set(channel::kTransponderIndex, 77);
  Rebuild(0);
  EXPECT_EQ(TransponderOf(n), 77);
  EXPECT_EQ(transponders.Count(), 10000);
}

// Code 9 lies outside B = {0, 8}. Rebuild reports labelled_psk8, and the new transponder carries
// 8, so the channel was relabelled before its candidate was built.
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
