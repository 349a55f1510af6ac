// Tests of the INI reader.
#include "editorinfo/ini_file.h"

#include "gtest/gtest.h"

namespace tovalu {
namespace {

// `expected` set to nullptr means the key must be reported absent.
struct IniCase {
  const char* text;
  const char* expected;  // nullptr: absent
};

TEST(IniValue, FindsTheKeyOfTheSectionAsProfileFunctionsDo) {
  // The cases cover CRLF endings, blanks around names, quotes, an empty but present value, a
  // comment line, the key only in another section, the key before any header, a duplicate key
  // where the first wins, the prefix key FlagX, an unclosed header and empty text.
  const IniCase cases[] = {
      {"[General]\nFlag=1\n", "1"},
      {"[General]\r\nFlag=1\r\n", "1"},
      {"[ general ]\n  FLAG  =  on  \n", "on"},
      {"[General]\nFlag=\"quoted value\"\n", "quoted value"},
      {"[General]\nFlag=\n", ""},
      {"[General]\n;Flag=1\n", nullptr},
      {"[Other]\nFlag=1\n[General]\nOther=2\n", nullptr},
      {"Flag=1\n[General]\n", nullptr},
      {"[General]\nFlag=first\nFlag=second\n", "first"},
      {"[General]\nFlagX=1\nFlag=2", "2"},
      {"[General\nFlag=1\n", nullptr},
      {"", nullptr},
  };
  for (const IniCase& c : cases) {
    SCOPED_TRACE(c.text);
    const auto value = IniValue(c.text, "General", "Flag");
    if (c.expected == nullptr) {
      EXPECT_FALSE(value.has_value());
    } else {
      ASSERT_TRUE(value.has_value());
      EXPECT_EQ(*value, c.expected);
    }
  }
}

struct BoolCase {
  const char* value;
  bool fallback;
  bool expected;
};

TEST(IniBool, ReadsNumbersAndWordsElseTheFallback) {
  // "yes" and "" are found but are neither words nor numbers, so both return the fallback,
  // whichever it is.
  const BoolCase cases[] = {
      {"1", false, true},    {"0", true, false},    {"-1", false, true},
      {"2", false, true},    {"true", false, true}, {"FALSE", true, false},
      {"yes", false, false}, {"yes", true, true},   {"", true, true},
      {"1x", false, false},
  };
  for (const BoolCase& c : cases) {
    SCOPED_TRACE(c.value);
    const std::string text = std::string("[General]\nFlag=") + c.value + "\n";
    EXPECT_EQ(IniBool(text, "General", "Flag", c.fallback), c.expected);
  }
  // With no text at all the key is absent, so the fallback comes back.
  EXPECT_TRUE(IniBool("", "General", "Flag", true));
}

}  // namespace
}  // namespace tovalu
