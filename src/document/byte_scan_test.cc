#include "document/byte_scan.h"

#include <gtest/gtest.h>

#include <string>

namespace tovalu {
namespace {

// Every range length and every place of the byte, inside a buffer whose
// bytes outside the range are all matches: a read past the range would show.
TEST(FindByte, FindsTheFirstMatchInsideTheRangeOnly) {
  for (std::size_t size = 0; size <= 40; ++size) {
    for (std::size_t at = 0; at <= size; ++at) {
      SCOPED_TRACE(testing::Message() << "size " << size << ", at " << at);
      std::string buffer(size + 16, '<');
      std::string(size, 'a').copy(buffer.data() + 8, size);
      if (at < size) buffer[8 + at] = '<';
      const char* const begin = buffer.data() + 8;
      EXPECT_EQ(FindByte(begin, begin + size, '<') - begin,
                static_cast<std::ptrdiff_t>(at));
      if (at + 1 < size) buffer[8 + at + 1] = '<';  // a later match
      EXPECT_EQ(FindByte(begin, begin + size, '<') - begin,
                static_cast<std::ptrdiff_t>(at));
    }
  }
}

TEST(FindAngle, FindsEitherBracketAndNothingElse) {
  struct Case {
    std::string_view text;
    std::size_t at;
  } const cases[] = {
      {"        <name>", 8}, {"        >", 8}, {"=?:;", 4},
      {"abc>def<", 3},       {"\xBC\xBE<", 2}, {"", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const char* const begin = c.text.data();
    EXPECT_EQ(FindAngle(begin, begin + c.text.size()) - begin,
              static_cast<std::ptrdiff_t>(c.at));
  }
}

}  // namespace
}  // namespace tovalu
