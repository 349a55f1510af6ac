/*
 * Tests ParseDecimal and DecimalOrThrow: the int32 limits on either side, texts that are not
 * numbers, and the border between Parse's unchecked loop for up to nine digits and its checked
 * loop for longer texts.
 */
#include "document/decimal.h"

#include <gtest/gtest.h>

#include "support/errors.h"

namespace tovalu {
namespace {

TEST(ParseDecimal, AcceptsSignedDecimalInt32) {
  struct Case {
    std::string_view text;
    std::optional<int32_t> value;
  } const cases[] = {
      {"0", 0},
      {"474166", 474166},
      {"007", 7},
      {"+5", 5},
      {"-50", -50},
      {"2147483647", 2147483647},
      {"-2147483648", INT32_MIN},
      {"2147483648", std::nullopt},  // beyond int32
      {"-2147483649", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {"", std::nullopt},
      {"-", std::nullopt},
      {" 5", std::nullopt},
      {"5 ", std::nullopt},
      {"0x1F", std::nullopt},
      {"$1F", std::nullopt},
      {"1.5", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ParseDecimal(c.text), c.value);
  }
}

// Nine digits and fewer take a path without the limit check.
TEST(ParseDecimal, NineAndTenDigits) {
  struct Case {
    std::string_view text;
    std::optional<int32_t> value;
  } const cases[] = {
      {"999999999", 999999999},
      {"-999999999", -999999999},
      {"1000000000", 1000000000},
      {"0000000000", 0},
      {"-0", 0},
      {"99999999/", std::nullopt},
      {"9999999:9", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ParseDecimal(c.text), c.value);
  }
}

TEST(ParseDecimal, ThrowsFormatErrorWhenAsked) {
  EXPECT_EQ(DecimalOrThrow("12", "sid"), 12);
  EXPECT_THROW((void)DecimalOrThrow("x", "sid"), FormatError);
}

}  // namespace
}  // namespace tovalu
