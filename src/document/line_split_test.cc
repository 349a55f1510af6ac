#include "document/line_split.h"

#include <gtest/gtest.h>

#include <string>

namespace tovalu {
namespace {

TEST(SplitLines, EndsLinesAtCrLfLoneCrAndLoneLf) {
  struct Case {
    std::string_view text;
    std::vector<std::string_view> lines;
  } const cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\n", {"a"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\r\nb", {"a", "b"}},  // a last line without its end
      {"a\nb\rc\r\nd", {"a", "b", "c", "d"}},
      {"a\r\n\r\n", {"a", ""}},
      {"\r\n", {""}},
      {"a\n\rb", {"a", "", "b"}},  // LF then CR: two ends
      {"a\r\r\nb", {"a", "", "b"}},
      {"\r\r\r", {"", "", ""}},
      {std::string_view("a\0b\r\n", 5), {std::string_view("a\0b", 3)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.text)));
    std::vector<std::string_view> lines;
    SplitLines(c.text, lines);
    EXPECT_EQ(lines, c.lines);
  }
}

TEST(SplitLines, AppendsToTheList) {
  std::vector<std::string_view> lines = {"first"};
  SplitLines("second\r\n", lines);
  EXPECT_EQ(lines, (std::vector<std::string_view>{"first", "second"}));
}

TEST(SplitLines, HandlesManyLoneCrLines) {
  // A file with lone CR ends only: still one line per CR.
  const std::string text(100000, '\r');
  std::vector<std::string_view> lines;
  SplitLines(text, lines);
  EXPECT_EQ(lines.size(), 100000u);
}

}  // namespace
}  // namespace tovalu
