/*
 * Tests name cleaning and the default channel copy. The fixture fills the source record with
 * nonzero bytes, so each record test can tell cleared bytes from copied ones. The tests cover the
 * cleared fields, Int76 by symbol rate, in-place use and a full 60-byte name.
 */
#include "convert/channel_defaults.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "gtest/gtest.h"
#include "records/fixed_text.h"
#include "support/le.h"

namespace tovalu {
namespace {

TEST(ConvertChannelName, RemovesEmphasisAndSelector) {
  // The lone "\x05" case keeps its selector because a selector is removed only when at least two
  // bytes remain. In "\x05\x86ZDF", the two codes go first, leaving "\x05ZDF", and then the
  // selector is removed.
  struct Case {
    std::string in;
    std::string out;
  } const cases[] = {
      {"\x05"
       "ARD",
       "ARD"},
      {"\x05", "\x05"},  // a lone selector is the whole name
      {"\x86"
       "Das\x87 Erste",
       "Das Erste"},
      {"\x05\x86"
       "ZDF",
       "ZDF"},  // selector found after the codes
      {"\x86\x05"
       "A",
       "A"},  // codes first, then the selector
      {"\x1f"
       "\x1f"
       "B",
       "\x1f"
       "B"},  // only one selector goes
      // The record's script marks (1 Cyrillic, 2 Arabic, 3 Greek) stay.
      {"\x01\xcf\xe5\xf0\xe2\xfb\xe9", "\x01\xcf\xe5\xf0\xe2\xfb\xe9"},
      {"\x02\xc7\xe1", "\x02\xc7\xe1"},
      {"\x86\x03\xc5\xd1\xd4", "\x03\xc5\xd1\xd4"},
      {"\x04"
       "ERT",
       "ERT"},  // the first byte past them is a selector again
      {"Sat.1\0ignored", "Sat.1"},
      {"", ""},
      {std::string("\x86\x87"), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(ConvertChannelName(c.in), c.out);
  }
}

class DefaultChannelParamsTest : public ::testing::Test {
 protected:
  // The bytes run from 0x40 to 0x7C (0x40 + i mod 61) and are never 0, so a zero in the result can
  // only come from the copy.
  DefaultChannelParamsTest() {
    // Every byte distinct from 0 so that a cleared or kept byte shows.
    for (std::size_t i = 0; i < source_.size(); ++i)
      source_[i] = static_cast<uint8_t>(0x40 + i % 61);
  }
  void SetName(const std::string& name) {
    StoreFixedText(name, Channel(source_.data()).Bytes(channel::kName));
  }
  void SetSymbolRate(uint16_t rate) {
    // Writes the symbol rate as a little-endian 16-bit value at offset 68, where the record tests
    // read it.
    StoreLe<uint16_t>(source_.data() + 68, rate);
  }
  std::array<uint8_t, ChannelRecord::kSize> source_{};
};

TEST_F(DefaultChannelParamsTest, ClearsTheFieldsTheReceiverDoesNotKeep) {
  SetName(
      "\x05"
      "ARD");
  std::array<uint8_t, ChannelRecord::kSize> destination{};
  SetDefaultChannelParams(source_.data(), destination.data());

  std::vector<bool> cleared(ChannelRecord::kSize, false);
  // The list merges neighbouring one-byte fields of the cleared table: 103 to 106 become {103, 4}
  // and 382 to 386 become {382, 5}.
  for (const auto& [offset, width] :
       std::initializer_list<std::pair<int, int>>{{88, 2},
                                                  {92, 2},
                                                  {94, 2},
                                                  {100, 2},
                                                  {103, 4},
                                                  {117, 1},
                                                  {119, 1},
                                                  {164, 2},
                                                  {166, 2},
                                                  {168, 2},
                                                  {170, 4},
                                                  {182, 2},
                                                  {382, 5},
                                                  {428, 2}}) {
    for (int i = 0; i < width; ++i) cleared[offset + i] = true;
  }
  // Bytes 0 to 59 are the name, which is checked after this loop. Bytes 76 to 79 hold Int76, which
  // the next test checks. Byte 453 must come out as 1, and every other byte is either zero or
  // copied unchanged.
  for (std::size_t i = 60; i < ChannelRecord::kSize; ++i) {
    SCOPED_TRACE(i);
    if (i >= 76 && i < 80) continue;  // Int76
    if (i == 453) {
      EXPECT_EQ(destination[i], 1);
    } else if (cleared[i]) {
      EXPECT_EQ(destination[i], 0);
    } else {
      EXPECT_EQ(destination[i], source_[i]);
    }
  }
  EXPECT_EQ(
      ReadFixedText(ConstChannel(destination.data()).Bytes(channel::kName)),
      "ARD");
  // "ARD" fills bytes 0 to 2, so the rest of the 60-byte field must be zero padding, including the
  // bytes where the selector and the source's own bytes were.
  for (std::size_t i = 3; i < 60; ++i) EXPECT_EQ(destination[i], 0) << i;
}

TEST_F(DefaultChannelParamsTest, Int76FollowsTheSymbolRate) {
  struct Case {
    uint16_t rate;
    int32_t int76;
  } const cases[] = {{6900, 6}, {9999, 6}, {10000, 30}, {27500, 30}, {0, 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rate);
    SetSymbolRate(c.rate);
    std::array<uint8_t, ChannelRecord::kSize> destination{};
    SetDefaultChannelParams(source_.data(), destination.data());
    EXPECT_EQ(LoadLe<int32_t>(destination.data() + 76), c.int76);
  }
}

TEST_F(DefaultChannelParamsTest, SourceAndDestinationMayBeOneRecord) {
  SetName(
      "\x86"
      "Das\x87 Erste");
  std::array<uint8_t, ChannelRecord::kSize> separate{};
  SetDefaultChannelParams(source_.data(), separate.data());
  // Runs second so that the separate copy above is made from the untouched source. The results
  // match because the function changes its own work copy and only then writes the destination.
  SetDefaultChannelParams(source_.data(), source_.data());
  EXPECT_EQ(source_, separate);
}

TEST_F(DefaultChannelParamsTest, ReadsAFullSixtyByteName) {
  const std::string full(60, 'N');
  SetName(full);
  // A 60-byte name has no zero inside the field, so the read must stop at the field's end and
  // leave byte 60 alone.
  SetDefaultChannelParams(source_.data(), source_.data());
  EXPECT_EQ(ReadFixedText(ConstChannel(source_.data()).Bytes(channel::kName)),
            full);
  EXPECT_EQ(source_[60], 0x40 + 60 % 61);  // the frequency after it is kept
}

}  // namespace
}  // namespace tovalu
