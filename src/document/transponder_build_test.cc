/*
 * Tests the transponder build on a TestSettings image: the key text against printf's formatting,
 * channels with equal key texts sharing one transponder while internet links get none, hashed and
 * linear lookups giving the same numbering, numbers past slot 10000 written into slot 10000
 * without touching the bytes after the table, and a back-copy that takes only the chosen fields
 * and skips kept and marked channels. The fixture's AddChannel appends cleared channel records, so
 * each test sets only the fields it checks.
 */
#include "document/transponder_build.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "document/lookup_modes.h"
#include "document/test_settings.h"

namespace tovalu {
namespace {

using testing_support::TestSettings;

class TransponderBuildTest : public testing::Test {
 protected:
  // Adds a channel with the given tuning; returns its number.
  std::size_t AddChannel(uint8_t system, int32_t mhz, uint16_t fraction = 0,
                         uint16_t satellite = 5) {
    // The count grows before the record is taken, so channels[n] addresses the new last channel;
    // numbering starts at 1, as in the build's loops.
    const auto channels = settings_.view().Channels();
    const std::size_t n = channels.Count() + 1u;
    channels.SetCount(static_cast<uint16_t>(n));
    const Channel c = channels[n];
    // Clearing drops what an earlier build or case left in the record, such as a TransponderIndex
    // or KeyValue; the symbol rate is always 27500, so it never tells these channels' keys apart.
    c.Clear();
    c.Set(channel::kServiceType, 1);
    c.Set(channel::kDeliverySystem, system);
    c.Set(channel::kFrequency, mhz);
    c.Set(channel::kFrequencyFraction, fraction);
    c.Set(channel::kSatelliteIndex, satellite);
    c.Set(channel::kSymbolRate, 27500);
    return n;
  }

  TestSettings settings_;
};

TEST(TransponderKey, FormatsLikeTheKeyFormat) {
  // The cases include fields wider than their places (satellite 1110, frequency 2100000), negative
  // values and the smallest int32, written as -2147483647 - 1 because 2147483648 is not an int
  // literal; PutDecimal's unsigned negation must still give printf's text.
  struct Case {
    uint16_t satellite;
    int32_t key_value, frequency;
    uint16_t symbol_rate;
    uint8_t modulation, polarisation;
    uint16_t network, stream;
  } const cases[] = {
      {5, 0, 11494, 22000, 0, 1, 0x0001, 0x03FB},
      {1, 0, 474, 0, 0, 0, 0, 0},
      {1110, -3, 2100000, 65535, 12, 255, 0xFFFF, 0xABCD},
      {0, -2147483647 - 1, -5, 7, 9, 0, 0x00A0, 0x0B00},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> bytes(ChannelRecord::kSize);
    const Channel channel(bytes.data());
    channel.Set(channel::kSatelliteIndex, c.satellite);
    channel.Set(channel::kKeyValue, c.key_value);
    channel.Set(channel::kFrequency, c.frequency);
    channel.Set(channel::kSymbolRate, c.symbol_rate);
    channel.Set(channel::kModulation, c.modulation);
    channel.Set(channel::kPolarisation, c.polarisation);
    channel.Set(channel::kNetworkWord, c.network);
    channel.Set(channel::kStreamWord, c.stream);
    // The key's format with the "0" flags left out: with a precision they
    // change nothing.
    char expected[96];
    std::snprintf(expected, sizeof expected, "%.3d%.2d%.5d%.5d%.2d%.2d%.4x%.4x",
                  c.satellite, c.key_value, c.frequency, c.symbol_rate,
                  c.modulation, c.polarisation, c.network, c.stream);
    EXPECT_EQ(TransponderKey(channel), expected);
  }
}

// first and second differ only in FrequencyFraction, which is not in the key, so both get
// transponder 1. link has DeliverySystem 12, the internet-link code, so it keeps index 0, and
// other becomes transponder 2.
TEST_F(TransponderBuildTest, EqualTuningSharesOneTransponder) {
  const std::size_t first = AddChannel(1, 474, 0, 1);
  const std::size_t second = AddChannel(1, 474, 166, 1);
  const std::size_t link = AddChannel(12, 0);
  const std::size_t other = AddChannel(0, 11494);
  const std::vector<std::string> keys = BuildTransponders(settings_.view());
  CopyFrequencyFractions(settings_.view());
  ASSERT_EQ(keys.size(), 2u);
  EXPECT_EQ(keys[0], TransponderKey(settings_.channel(first)));
  EXPECT_EQ(settings_.view().Transponders().Count(), 2);
  EXPECT_EQ(settings_.channel(first).Get(channel::kTransponderIndex), 1);
  EXPECT_EQ(settings_.channel(second).Get(channel::kTransponderIndex), 1);
  EXPECT_EQ(settings_.channel(link).Get(channel::kTransponderIndex), 0);
  EXPECT_EQ(settings_.channel(other).Get(channel::kTransponderIndex), 2);
  const Transponder t = settings_.transponder(1);
  EXPECT_EQ(t.Get(transponder::kFrequency), 474);
  EXPECT_EQ(t.Get(transponder::kFrequencyFraction), 166);  // the later one
  EXPECT_EQ(t.Get(transponder::kDeliverySystem), 1);
  EXPECT_EQ(t.Get(transponder::kSymbolRate), 27500);
  EXPECT_EQ(t.Get(transponder::kSatelliteIndex), 1);
}

// Fifty channels with seven frequencies (10700 to 10760) give seven keys. The linear build runs
// over the table that the hashed build already wrote, so equal keys and unchanged bytes mean both
// modes number and fill it alike.
TEST_F(TransponderBuildTest, LinearLookupsGiveTheSameTable) {
  for (int n = 0; n < 50; ++n) AddChannel(0, 10700 + n % 7 * 10);
  const std::vector<std::string> hashed = BuildTransponders(settings_.view());
  const std::vector<uint8_t> bytes = settings_.bytes();
  EXPECT_EQ(BuildTranspondersWith(settings_.view(), LookupMode::kLinear), hashed);
  EXPECT_TRUE(bytes == settings_.bytes());
}

// Keys are told apart by their text: fields wider than their places can give
// one text for different values, and those channels share a transponder.
TEST_F(TransponderBuildTest, EqualKeyTextsShareATransponderWhateverTheValues) {
  struct Tuning {
    uint16_t satellite;
    int32_t key_value, frequency;
  } const tunings[] = {
      {123, 456, 11494},  // "123" "456" "11494": as the next one
      {1234, 56, 11494},  // "1234" "56" "11494"
      {12, 34, 11494},    // "012" "34": fits its places, another text
      {12, 34, 11494},    // the same again
      {5, 0, -5},         // "-0005": wider than its place
      {5, 0, 100000},     // "100000": likewise
      {5, 0, 99999},      // the widest that fits
      {5, -1, 474},
  };
  // Both modes run because in hashed mode the tunings that fit go through the packed index and the
  // rest through the text index, while the linear mode uses the text index for all; the expected
  // numbers are the same for both.
  for (const LookupMode mode : {LookupMode::kHashed, LookupMode::kLinear}) {
    SCOPED_TRACE(mode == LookupMode::kHashed ? "hashed" : "linear");
    settings_.view().Channels().SetCount(0);
    for (const Tuning& t : tunings) {
      settings_.channel(AddChannel(0, t.frequency, 0, t.satellite))
          .Set(channel::kKeyValue, t.key_value);
    }
    const std::vector<std::string> keys =
        BuildTranspondersWith(settings_.view(), mode);
    // Reused texts reuse a number, so eight channels give six transponders; frequency -5,
    // frequency 100000 and key value -1 do not pack, but their texts differ from all the others.
    const uint16_t expected[] = {1, 1, 2, 2, 3, 4, 5, 6};
    for (std::size_t n = 1; n <= std::size(tunings); ++n) {
      SCOPED_TRACE(n);
      EXPECT_EQ(settings_.channel(n).Get(channel::kTransponderIndex),
                expected[n - 1]);
      // A shared transponder keeps the first channel's text, which must equal each later sharer's
      // text.
      EXPECT_EQ(keys[expected[n - 1] - 1],
                TransponderKey(settings_.channel(n)));
    }
    EXPECT_EQ(keys.size(), 6u);
  }
}

// 10005 distinct frequencies give numbers up to 10005, but every number from 10000 on is stored in
// slot 10000, so that slot ends with the last one, 10000 + 10004 = 20004. The saved tail shows
// that no write goes past the table.
TEST_F(TransponderBuildTest, MoreThan10000TranspondersStayInTheTable) {
  for (int n = 0; n < 10005; ++n) AddChannel(0, 10000 + n, 7);
  const std::size_t after_table = settings_record::TransponderTable::kEnd;
  const std::vector<uint8_t> tail(settings_.bytes().begin() + after_table,
                                  settings_.bytes().end());
  BuildTransponders(settings_.view());
  CopyFrequencyFractions(settings_.view());
  const std::string problem =
      CopyTransponderData(settings_.view(), BackCopyFields{});
  EXPECT_EQ(settings_.view().Transponders().Count(), 10005);
  EXPECT_EQ(settings_.channel(10005).Get(channel::kTransponderIndex), 10005);
  EXPECT_EQ(settings_.transponder(10000).Get(transponder::kFrequency), 20004);
  EXPECT_TRUE(std::equal(tail.begin(), tail.end(),
                         settings_.bytes().begin() + after_table));
  // CopyTransponderData replaces the problem text for each channel whose number it rejects, so
  // only the last one, channel 10005, is named.
  EXPECT_EQ(problem,
            "Channel 10005 makes some problems, please sent me your settings "
            "and this channel number by email");
}

// Fields a case leaves false keep the channel's own values: zero from AddChannel, or
// DeliverySystem 1. Frequency, symbol rate and satellite are copied in every case.
TEST_F(TransponderBuildTest, BackCopyTakesTheFieldsThePanelsShow) {
  struct Case {
    const char* name;
    BackCopyFields fields;
    uint16_t stream, network;
    uint8_t modulation, system, extra;
  } const cases[] = {
      {"none", {}, 0, 0, 0, 1, 0},
      {"words", {true, true, false, false}, 0x22, 0x11, 0, 1, 0},
      {"modulation", {false, false, true, false}, 0, 0, 10, 1, 0},
      {"build 124 on", {false, false, false, true}, 0, 0, 0, 2, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    settings_.view().Channels().SetCount(0);
    const std::size_t n = AddChannel(1, 474);
    BuildTransponders(settings_.view());
    const Transponder t = settings_.transponder(1);
    t.Set(transponder::kStreamWord, 0x22);
    t.Set(transponder::kNetworkWord, 0x11);
    t.Set(transponder::kModulation, 10);
    // DeliverySystem and SystemExtra are copied only with delivery_system set and only when
    // nonzero, so just the build 124 case reads 2 and 7.
    t.Set(transponder::kDeliverySystem, 2);
    t.Set(transponder::kSystemExtra, 7);
    t.Set(transponder::kSymbolRate, 0x16900);  // its low 16 bits: 0x6900
    t.Set(transponder::kSatelliteIndex, 2);
    EXPECT_EQ(CopyTransponderData(settings_.view(), c.fields), "");
    const Channel ch = settings_.channel(n);
    EXPECT_EQ(ch.Get(channel::kStreamWord), c.stream);
    EXPECT_EQ(ch.Get(channel::kNetworkWord), c.network);
    EXPECT_EQ(ch.Get(channel::kModulation), c.modulation);
    EXPECT_EQ(ch.Get(channel::kDeliverySystem), c.system);
    EXPECT_EQ(ch.Get(channel::kSystemExtra), c.extra);
    EXPECT_EQ(ch.Get(channel::kSymbolRate), 0x6900);
    EXPECT_EQ(ch.Get(channel::kSatelliteIndex), 2);
  }
}

// Both channels share transponder 1, whose frequency then becomes 999, so any channel that is not
// skipped would read 999. marked passes the index check before its ServiceType skip, so the
// problem text stays empty.
TEST_F(TransponderBuildTest, BackCopySkipsKeptAndMarkedChannels) {
  const std::size_t kept = AddChannel(1, 474);
  const std::size_t marked = AddChannel(1, 474);
  BuildTransponders(settings_.view());
  settings_.channel(kept).Set(channel::kKeepTuning, 1);
  settings_.channel(marked).Set(channel::kServiceType, 254);
  settings_.transponder(1).Set(transponder::kFrequency, 999);
  EXPECT_EQ(CopyTransponderData(settings_.view(), BackCopyFields{}), "");
  EXPECT_EQ(settings_.channel(kept).Get(channel::kFrequency), 474);
  EXPECT_EQ(settings_.channel(marked).Get(channel::kFrequency), 474);
}

}  // namespace
}  // namespace tovalu
