// Texts in fixed-size fields and the index range checks.
#include "records/fixed_text.h"

#include <cstdint>
#include <string>
#include <vector>

#include "gtest/gtest.h"

namespace tovalu {
namespace {

using namespace std::string_literals;

// Covers padding, an empty text, an exact fit, a cut and non-ASCII bytes that must pass through
// unchanged.
TEST(FixedText, StoreZeroFillsAndCuts) {
  struct Case {
    std::string text;
    std::size_t field_size;
    std::string expected;  // the field's bytes
  };
  // The s suffix keeps the embedded zeros in the expected bytes; a plain literal would end at the
  // first zero.
  const Case cases[] = {
      {"ARD", 6, "ARD\0\0\0"s},
      {"", 4, "\0\0\0\0"s},
      {"abcdef", 6, "abcdef"},  // exactly full: no terminator
      {"abcdefgh", 6, "abcdef"},
      {"\x01\xC0\xC1", 4, "\x01\xC0\xC1\0"s},  // charset byte kept
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // One canary byte on each side of the field.
    std::vector<uint8_t> bytes(c.field_size + 2, 0xAA);
    StoreFixedText(c.text, std::span(bytes.data() + 1, c.field_size));
    EXPECT_EQ(std::string(bytes.begin() + 1, bytes.end() - 1), c.expected);
    EXPECT_EQ(bytes.front(), 0xAA);
    EXPECT_EQ(bytes.back(), 0xAA);
  }
}

// An empty view without data (a name the stored satellite set leaves out)
// only clears the field; the sanitizer tree checks that nothing is copied.
TEST(FixedText, StoreAnEmptyViewWithoutDataClears) {
  // The 0xAB fill shows that every byte is actually zeroed.
  std::vector<uint8_t> field(8, 0xAB);
  StoreFixedText(std::string_view(), field);
  EXPECT_EQ(field, std::vector<uint8_t>(8, 0));
}

TEST(FixedText, ReadStopsAtTheFirstZeroOrTheEnd) {
  struct Case {
    std::string field;
    std::string expected;
  };
  const Case cases[] = {
      {std::string(60, 'x'), std::string(60, 'x')},
      {"abc\0def"s, "abc"},
      {"\0abc"s, ""},
      {"ab\xFF"
       "c\0\0"s,
       "ab\xFF"
       "c"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    const std::vector<uint8_t> field(c.field.begin(), c.field.end());
    EXPECT_EQ(ReadFixedText(field), c.expected);
  }
}

TEST(FixedText, RoundTripsThroughAChannelName) {
  std::vector<uint8_t> bytes(ChannelRecord::kSize, 0x55);
  const Channel channel(bytes.data());
  StoreFixedText("Das Erste HD", channel.Bytes(channel::kName));
  EXPECT_EQ(ReadFixedText(channel.Bytes(channel::kName)), "Das Erste HD");
  // Byte 59 must be zeroed and byte 60 left as 0x55, so the Name field's last byte is 59.
  EXPECT_EQ(bytes[59], 0);
  EXPECT_EQ(bytes[60], 0x55);
}

TEST(FixedText, TextBeforeMarker) {
  EXPECT_EQ(TextBeforeMarker("Kids\xFFKinder"), "Kids");
  // The s suffix keeps the text after the zero, so the zero is what stops the result.
  EXPECT_EQ(TextBeforeMarker("Kids\0Kinder"s), "Kids");
  // A marker in the first byte gives an empty text.
  EXPECT_EQ(TextBeforeMarker("\xFF"), "");
  EXPECT_EQ(TextBeforeMarker("Kids"), "Kids");
  EXPECT_EQ(TextBeforeMarker(""), "");
}

TEST(FixedText, ListNamesSplitAtTheFirstMarker) {
  struct Case {
    std::string name;
    std::string tv;
    std::string radio;
  };
  // The literals are split after \xFF because a hex escape would otherwise swallow the following
  // letters. Only the first marker splits, so the radio part of "A\xFFB\xFFC" keeps the second
  // one.
  const Case cases[] = {
      {"News", "News", "News"},
      {"Film\xFFMusik", "Film", "Musik"},
      {"\xFFMusik", "", "Musik"},
      {"Film\xFF", "Film", ""},
      {"A\xFF"
       "B\xFF"
       "C",
       "A",
       "B\xFF"
       "C"},
      {"", "", ""},
      {std::string(40, 'n'), std::string(40, 'n'), std::string(40, 'n')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A zeroed record means each name ends at its first zero, after the stored text.
    std::vector<uint8_t> bytes(FavouriteListRecord::kSize);
    const FavouriteList list(bytes.data());
    StoreFixedText(c.name, list.Bytes(favourite_list::kName));
    EXPECT_EQ(ListTvName(list), c.tv);
    EXPECT_EQ(ListRadioName(list), c.radio);
  }
}

// Each check is probed just below, at and just above both ends of its range.
TEST(FixedText, IndexChecksAcceptTheSettingsSlots) {
  struct Case {
    bool (*check)(int64_t);
    int64_t highest;
  };
  const Case cases[] = {
      {IsSatelliteIndex, 1500},
      {IsTransponderIndex, 10000},
      {IsChannelIndex, 20000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.highest);
    EXPECT_FALSE(c.check(-1));
    EXPECT_TRUE(c.check(0));
    EXPECT_TRUE(c.check(c.highest));
    EXPECT_FALSE(c.check(c.highest + 1));
    // INT64_MIN must be rejected and not wrap into the valid range.
    EXPECT_FALSE(c.check(INT64_MIN));
  }
}

}  // namespace
}  // namespace tovalu
