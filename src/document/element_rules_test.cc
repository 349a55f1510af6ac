#include "document/element_rules.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "document/element_scan.h"

namespace tovalu {
namespace {

constexpr RuleSet Rules(std::initializer_list<ElementRule> rules) {
  RuleSet set = 0;
  for (const ElementRule rule : rules) set |= RuleBit(rule);
  return set;
}

TEST(MatchRules, MatchesEveryPatternBehindEveryOpeningBracket) {
  using enum ElementRule;
  struct Case {
    std::string_view line;
    RuleSet rules;
  } const cases[] = {
      {"      <name>Das Erste</name>", Rules({kName})},
      {"<names>x</names>", Rules({kName})},  // a pattern is a prefix
      {"<name>a</name><sid>5</sid>", Rules({kName, kSid})},
      {"<transponderFreq>10714</transponderFreq>", Rules({kTransponderFreq})},
      {"<freq>474166</freq>", Rules({kFreq})},
      {"<p>v</p>", Rules({kPolarisation})},
      {"<plpid>0</plpid>", Rules({kPlpId})},
      {"<pp>", Rules({})},
      {"<list id=\"2\" name=\"Sport\">", Rules({kListId})},
      {"<link id=\"7\">", Rules({kLink})},
      {"<lists>", Rules({})},
      {"<ref>12</ref>", Rules({kRef})},
      {"<regional>R</regional>", Rules({kRegional})},
      {"<tvService id=\"1\"><type>website</type>", Rules({kTvService, kType})},
      {"<childrenLock>", Rules({kChildrenLock})},
      {"<childrenLock/>", Rules({})},
      {"RadioFile", Rules({kRadioFile})},
      {"IpFile", Rules({kIpFile})},
      {" RadioFile", Rules({})},
      {"<", Rules({})},
      {"<p", Rules({})},
      {"", Rules({})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(MatchRules(c.line), c.rules);
  }
}

// The one-pass form gives the same rules and the same parts as the two
// scanners apart, on the common line and on lines that leave its shape.
TEST(MatchRules, OnePassGivesTheElementTextToo) {
  const std::string_view lines[] = {
      "      <name>Das Erste</name>",
      "<name>x</name></name>",   // the first end tag, not the last
      "<name>x</names></name>",  // an end tag of another name
      "<name>a<sid>5</sid></name>",
      "<name>a</name><sid>5</sid>",
      "<na<me>x</me>",  // a "<" inside the tag
      "a>b</>",         // a ">" before the first "<"
      "<p>v</p>",
      "<provider/>",
      "<satellite position=\"70\">Astra</satellite>",
      "<name>x</name",
      "</name>",
      "<>x</>",
      "no tags",
      "",
  };
  for (const std::string_view line : lines) {
    SCOPED_TRACE(line);
    ElementParts parts;
    EXPECT_EQ(MatchRules(line, parts), MatchRules(line));
    const ElementParts expected = ElementText(line);
    EXPECT_EQ(parts.tag, expected.tag);
    EXPECT_EQ(parts.content, expected.content);
    EXPECT_EQ(parts.content.data(), expected.content.data());
  }
}

// Lines of every length around those scanned sixteen bytes at a time, each
// in a block of its own size, read as the two scanners apart read them.
TEST(MatchRules, EveryLineLengthReadsAlike) {
  const std::string_view bodies[] = {
      "<name>Programm M\xC3\xBCnchen 12</name>",
      "<name>x</name></name>",
      "<name>a<sid>5</sid></name>",
      "a>b</>",
      "<satellite position=\"70\">Astra</satellite>",
      "<ref>12</ref>",
      "<na<me>x</me>",
      "<name>x</name",
      ">",
      "<",
  };
  for (const std::string_view body : bodies) {
    const RuleSet rules = MatchRules(body);
    for (std::size_t size = body.size(); size <= 70; ++size) {
      std::vector<char> block(size - body.size(), ' ');
      block.insert(block.end(), body.begin(), body.end());
      const std::string_view line(block.data(), block.size());
      SCOPED_TRACE(line);
      ElementParts parts;
      EXPECT_EQ(MatchRules(line, parts), rules);
      const ElementParts expected = ElementText(line);
      EXPECT_EQ(parts.tag.data(), expected.tag.data());
      EXPECT_EQ(parts.tag.size(), expected.tag.size());
      EXPECT_EQ(parts.content.data(), expected.content.data());
      EXPECT_EQ(parts.content.size(), expected.content.size());
    }
  }
}

}  // namespace
}  // namespace tovalu
