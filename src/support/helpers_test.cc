/*
 * Table-driven checks of the text and integer helpers: the 1-based last position of a character,
 * the byte-to-boolean text, and the clamp, range and min/max functions, including empty text,
 * embedded NUL bytes, crossed bounds and the extremes of int32_t.
 */
#include "support/helpers.h"

#include <gtest/gtest.h>

#include <climits>

namespace tovalu {
namespace {

TEST(LastPosition, IsOneBasedAndZeroWhenAbsent) {
  struct Case {
    std::string_view text;
    char c;
    std::size_t position;
  };
  // In the first path the last backslash is at index 9, so its position is 10; in the four-byte
  // NUL case the last NUL is the final byte, giving 4.
  const Case cases[] = {
      {"C:\\Tovalu\\TovaluSTC.dll", '\\', 10},
      {"\\first", '\\', 1},
      {"last\\", '\\', 5},
      {"no separator", '\\', 0},
      {"", '\\', 0},
      {std::string_view("a\0b\0", 4), '\0', 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(LastPosition(c.text, c.c), c.position);
  }
}

TEST(BooleanText, OnlyTheByteOneIsTrue) {
  EXPECT_EQ(BooleanText(1), "true");
  for (uint8_t byte : {0, 2, 0x31, 0xFF}) {
    SCOPED_TRACE(static_cast<int>(byte));
    EXPECT_EQ(BooleanText(byte), "false");
  }
}

TEST(IntegerHelpers, Table) {
  struct Case {
    int32_t value, low, high;
    int32_t clamped;
    bool in_range;
  };
  // For crossed bounds Clamp first takes Smaller(5, 50) = 5, then Larger(100, 5) = 100, while
  // InRange is false because 100 <= 5 fails.
  const Case cases[] = {
      {5, 1, 10, 5, true},
      {1, 1, 10, 1, true},  // bounds are inside
      {10, 1, 10, 10, true},
      {0, 1, 10, 1, false},
      {11, 1, 10, 10, false},
      {5, 100, 50, 100, false},  // crossed bounds: the low bound wins
      {INT32_MIN, -3, 3, -3, false},
      {INT32_MAX, -3, 3, 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.value << " in [" << c.low << ", " << c.high << "]");
    EXPECT_EQ(Clamp(c.value, c.low, c.high), c.clamped);
    EXPECT_EQ(InRange(c.value, c.low, c.high), c.in_range);
  }
  EXPECT_EQ(Smaller(-2, 7), -2);
  EXPECT_EQ(Smaller(7, -2), -2);
  EXPECT_EQ(Larger(-2, 7), 7);
  EXPECT_EQ(Larger(7, -2), 7);
}

}  // namespace
}  // namespace tovalu
