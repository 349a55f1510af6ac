#include "document/element_scan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tovalu {
namespace {

TEST(ElementText, FindsTagAndContent) {
  struct Case {
    std::string_view line, tag, content;
  } const cases[] = {
      {"      <name>Das Erste</name>", "name", "Das Erste"},
      {"<sid>28106</sid>", "sid", "28106"},
      {"<p>v</p>", "p", "v"},
      {"<provider/>", "provider/", ""},  // empty element
      {"<provider></provider>", "provider", ""},
      {"<satellite position=\"192\">Astra</satellite>",  // attributes: no match
       "satellite position=\"192\"", ""},
      {"<name>A &amp; B</name>", "name", "A &amp; B"},  // no unescaping
      {"<name>x</names></name>", "name", "x</names>"},  // first exact end tag
      {"<name>open", "name", ""},                       // no end tag
      {"no tags here", "", ""},
      {"<only an opening", "", ""},
      {"a>b<c>d</c>", "", ""},  // ">" before "<": empty tag, no "</>"
      {"a>b</>", "", "b"},      // ">" before "<": the empty tag ends at "</>"
      {"", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const ElementParts parts = ElementText(c.line);
    EXPECT_EQ(parts.tag, c.tag);
    EXPECT_EQ(parts.content, c.content);
  }
}

TEST(ElementText, NeverReadsPastTheLine) {
  // The end tag would complete only with bytes beyond the view.
  const std::string buffer = "<name>x</name>";
  for (std::size_t length = 0; length < buffer.size(); ++length) {
    SCOPED_TRACE(length);
    const ElementParts parts =
        ElementText(std::string_view(buffer).substr(0, length));
    EXPECT_EQ(parts.content, "");
  }
}

// The common line is settled from its end; these leave its shape in ways
// that must not change the parts.
TEST(ElementText, LinesThatLeaveTheCommonShape) {
  struct Case {
    std::string_view line, tag, content;
  } const cases[] = {
      {"<name>x</name></name>", "name", "x"},  // the first end tag
      {"<name>a<b>c</b></name>", "name", "a<b>c</b>"},
      {"<name>a</b>", "name", ""},
      {"<na<me>x</me>", "na<me", ""},  // a "<" inside the tag
      {"<na<me>x</na<me>", "na<me", "x"},
      {"<name>x<name>", "name", ""},  // no "/": no end tag
      {"<>x</>", "", "x"},            // an empty tag
      {"<transponderFreq>10714</transponderFreq>", "transponderFreq", "10714"},
      {"<childrenLock>1;3;</childrenLock>", "childrenLock", "1;3;"},
      {"<childrenLock>1</childrenlock>", "childrenLock", ""},  // one byte off
      {"                <p>h</p>", "p", "h"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const ElementParts parts = ElementText(c.line);
    EXPECT_EQ(parts.tag, c.tag);
    EXPECT_EQ(parts.content, c.content);
  }
}

TEST(AttributeValue, ReadsValues) {
  struct Case {
    std::string_view line, name, value;
  } const cases[] = {
      {"<tvService id=\"12\" epgMarked=\"0\">", "id", "12"},
      {"<tvService id=\"12\" epgMarked=\"0\">", "epgMarked", "0"},
      {"<tvService epgMarked=\"1\" id=\"7\" type=\"dvb\" >", "type", "dvb"},
      {"<list id=\"2\" name=\"Sport\" lock=\"true\"/>", "lock", "true"},
      {"<list id=\"2\" name=\"Sport News\" lock=\"false\">", "name",
       "Sport News"},
      {"<satellite position=\"192\">Astra</satellite>", "position", "192"},
      {"<tvService id=\"12\">", "type", ""},         // missing
      {"<x id=\"5\"", "id", ""},                     // no blank after the quote
      {"<x id=\"a\"b\" c\">", "id", "a\"b"},         // a quote inside
      {"<x name=\"a>b\" id=\"1\">", "name", "a b"},  // ">" reads as a blank
      {"<x name=\"a/>b\" id=\"1\">", "name", "a b"},  // and "/>" too
      {"<x id=\"\">", "id", ""},
      {"<x id = \"3\">", "id", ""},  // blanks around "="
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(AttributeValue(c.line, c.name), c.value);
  }
}

TEST(AttributeValue, NameMatchesAsPlainSubstring) {
  // "id" is found inside "listid": the name must not end an earlier name.
  EXPECT_EQ(AttributeValue("<x listid=\"9\" id=\"1\">", "id"), "9");
}

TEST(AttributeValueView, IsTheValueWithoutACopy) {
  std::string storage;
  const std::string_view line = "<list id=\"2\" name=\"a>b\">";
  const std::string_view id = AttributeValueView(line, "id", storage);
  EXPECT_EQ(id, "2");
  EXPECT_EQ(id.data(), line.data() + 10);  // a view into the line
  EXPECT_EQ(AttributeValueView(line, "name", storage), "a b");
  EXPECT_EQ(AttributeValueView(line, "lock", storage), "");
}

TEST(AttributeValue, NeverReadsPastTheLine) {
  const std::string buffer = "<x id=\"42\" >";
  for (std::size_t length = 0; length < buffer.size() - 1; ++length) {
    SCOPED_TRACE(length);
    EXPECT_EQ(AttributeValue(std::string_view(buffer).substr(0, length), "id"),
              "");
  }
}

// Lines long enough to be searched sixteen starts at a time, with the match
// and the value's end at the places a window can put them.
TEST(AttributeValue, ReadsLongLines) {
  struct Case {
    std::string_view line, name, value;
  } const cases[] = {
      {"    <tvService id=\"12\" epgMarked=\"0\">", "epgMarked", "0"},
      {"          <satellite position=\"192\">Astra</satellite>", "position",
       "192"},
      // A start with the first byte and `="` in place that is not the name.
      {"    <tvService xd=\"1\" iid=\"2\" id=\"3\">", "id", "2"},
      {"    <tvService ad=\"1\" a=\"2\" id=\"3\">", "a", "2"},
      // The `="`, the value or its end at the line's end.
      {"                        <x a=\"1\" id=\"", "id", ""},
      {"                        <x a=\"1\" id=\"5\"", "id", ""},
      {"                        <x a=\"1\" id=\"5\">", "id", "5"},
      {"                        <x a=\"1\" id=\"5\"/>", "id", "5"},
      {"                        <x a=\"1\" id=\"5\" ", "id", "5"},
      {"                        <x a=\"1\" id=\"\" ", "id", ""},
      // Values longer than a window, with and without a ">" in them.
      {"<x id=\"                                long\" b=\"2\">", "id",
       "                                long"},
      {"<x id=\"a>b/>c                            \" b=\"2\">", "id",
       "a b c                            "},
      {"                                        <x id=\"a\"b\" c\">", "id",
       "a\"b"},
      {"                                        <x y=\"1\">", "id", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(AttributeValue(c.line, c.name), c.value);
  }
}

TEST(AttributeValue, NeverReadsPastALongLine) {
  // Each value ends only with the line's last byte; each view is copied to
  // a block of its own size, where a read past it is caught.
  struct Case {
    std::string_view line, name;
  } const cases[] = {
      {"    <tvService id=\"12\" epgMarked=\"0\">", "epgMarked"},
      {"                <x id=\"42\" ", "id"},
  };
  for (const Case& c : cases) {
    for (std::size_t length = 0; length < c.line.size(); ++length) {
      SCOPED_TRACE(std::string(c.line.substr(0, length)));
      const std::vector<char> bytes(c.line.begin(), c.line.begin() + length);
      EXPECT_EQ(
          AttributeValue(std::string_view(bytes.data(), bytes.size()), c.name),
          "");
    }
    EXPECT_NE(AttributeValue(c.line, c.name), "");
  }
}

}  // namespace
}  // namespace tovalu
