/*
 * Checks that both lookup modes return the number of the earliest pair added for a key, with text
 * and integer keys. It also checks that an empty index, or one only reserved, finds nothing.
 */
#include "document/first_match_index.h"

#include <gtest/gtest.h>

#include <string>

namespace tovalu {
namespace {

// Both forms answer with the number of the first pair added for a key, also
// once the hashed form has grown many times.
TEST(FirstMatchIndex, FindsTheFirstPairOfAKey) {
  for (const LookupMode mode : {LookupMode::kHashed, LookupMode::kLinear}) {
    SCOPED_TRACE(mode == LookupMode::kHashed ? "hashed" : "linear");
    FirstMatchIndex<std::string> texts(mode);
    FirstMatchIndex<int32_t> numbers(mode);
    // Each key is added three times (at i, i + 1000 and i + 2000), so the expected number is i +
    // 1, from the first round; the 1000 distinct keys also make the hashed table grow from 16
    // slots several times.
    for (int i = 0; i < 3000; ++i) {
      texts.Add("text " + std::to_string(i % 1000),
                static_cast<uint16_t>(i + 1));
      numbers.Add(i % 1000 - 500, static_cast<uint16_t>(i + 1));
    }
    for (int i = 0; i < 1000; ++i) {
      const std::string text = "text " + std::to_string(i);
      ASSERT_NE(texts.Find(std::string_view(text)), nullptr);
      EXPECT_EQ(*texts.Find(std::string_view(text)), i + 1);
      // Integer keys run from -500 to 499, so negative values, hashed through their uint32_t bits,
      // must be found too.
      ASSERT_NE(numbers.Find(i - 500), nullptr);
      EXPECT_EQ(*numbers.Find(i - 500), i + 1);
    }
    // Keys just past the added range, and the empty text, were never added and must be absent in
    // both modes.
    EXPECT_EQ(texts.Find(std::string_view("text 1000")), nullptr);
    EXPECT_EQ(texts.Find(std::string_view("")), nullptr);
    EXPECT_EQ(numbers.Find(500), nullptr);
  }
}

TEST(FirstMatchIndex, EmptyIndexFindsNothing) {
  const FirstMatchIndex<std::string> texts;
  EXPECT_EQ(texts.Find(std::string_view("x")), nullptr);
  FirstMatchIndex<int32_t> numbers;
  // Reserve sizes the slot table before any pair exists; Find must still report nothing until the
  // first Add.
  numbers.Reserve(10);
  EXPECT_EQ(numbers.Find(0), nullptr);
  numbers.Add(0, 7);
  EXPECT_EQ(*numbers.Find(0), 7);
}

}  // namespace
}  // namespace tovalu
