/*
 * Tests that stretches cover each line exactly once, and that a line's match is the same whether
 * the walk or the helper made it. The helper is not run, run first, or run on its own thread. A
 * full walk beside a helper must also fill a settings record byte for byte equal to a walk alone.
 * ManyItems builds a document long enough to span several stretches.
 */
#include "document/line_matches.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "document/document_walk.h"
#include "document/test_settings.h"

namespace tovalu {
namespace {

using testing_support::TestLines;
using testing_support::TestSettings;

// Items over several stretches, the last one short, with a list at the end
// whose refs reach back to the first stretch.
std::string ManyItems() {
  // Five lines per item make about 10000 lines, so there are three 4096-line stretches and the
  // last is short.
  std::string text = "<?xml version=\"1.0\"?>\n<items>\n";
  for (int id = 0; id < 2000; ++id) {
    const std::string n = std::to_string(id);
    text += "<tvService id=\"" + n + "\" epgMarked=\"0\">\n<name>Kanal " + n +
            "</name>\n<sid>" + n + "</sid>\n<satellite position=\"" +
            std::to_string(id % 7) + "\">Sat</satellite>\n</tvService>\n";
  }
  text += "<list id=\"0\" name=\"Fav\">\n<ref>3</ref>\n<ref>1999</ref>\n";
  return text;
}

// Compares each stored match with a fresh MatchRules on the same line: equal rules, and content of
// the same size at the same address, since both are views into the line.
void ExpectMatchesOfLines(LineMatches& matches) {
  for (std::size_t k = 0; k < matches.StretchCount(); ++k) {
    const auto lines = matches.StretchLines(k);
    const auto stretch = matches.Stretch(k);
    ASSERT_EQ(stretch.size(), lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
      ElementParts expected;
      ASSERT_EQ(stretch[i].rules, MatchRules(lines[i], expected)) << lines[i];
      const std::string_view content = stretch[i].Content(lines[i]);
      ASSERT_EQ(content.size(), expected.content.size()) << lines[i];
      if (!content.empty()) {
        // An empty view may have any data pointer, so only non-empty content is compared by
        // address.
        ASSERT_EQ(content.data(), expected.content.data()) << lines[i];
      }
    }
  }
}

TEST(LineMatchesTest, StretchesCoverEveryLineOnce) {
  const TestLines text(ManyItems());
  LineMatches matches(text.lines());
  ASSERT_GT(matches.StretchCount(), 2u);
  std::size_t lines = 0;
  for (std::size_t k = 0; k < matches.StretchCount(); ++k) {
    const auto stretch = matches.StretchLines(k);
    // Each stretch must start where the previous one ended, so no line is skipped or repeated.
    EXPECT_EQ(stretch.data(), text.lines().data() + lines);
    lines += stretch.size();
  }
  EXPECT_EQ(lines, text.lines().size());
}

TEST(LineMatchesTest, EveryLineGetsItsOwnMatchWhoeverMatchedIt) {
  const TestLines text(ManyItems());
  {
    SCOPED_TRACE("the walk matches every stretch itself");
    LineMatches matches(text.lines());
    ExpectMatchesOfLines(matches);
  }
  {
    SCOPED_TRACE("the helper has matched every stretch before the walk");
    LineMatches matches(text.lines());
    matches.MatchAhead();
    ExpectMatchesOfLines(matches);
  }
  {
    SCOPED_TRACE("the helper runs beside the walk");
    LineMatches matches(text.lines());
    // Depending on timing, the walk finds some stretches flagged and others not; either way the
    // matches must be the same.
    std::thread helper([&] { matches.MatchAhead(); });
    ExpectMatchesOfLines(matches);
    helper.join();
  }
}

TEST(LineMatchesTest, AStoppedWalkStopsTheHelper) {
  const TestLines text(ManyItems());
  LineMatches matches(text.lines());
  (void)matches.Stretch(0);
  matches.Stop();
  matches.MatchAhead();  // returns at once: nothing is left to match
  SUCCEED();
}

TEST(LineMatchesTest, AWalkBesideItsHelperFillsTheSameRecord) {
  const TestLines text(ManyItems());
  TestSettings alone;
  // The reference: the same document walked without a helper.
  const WalkResult alone_result = WalkDocumentSet(text.lines(), alone.view());
  // Several rounds give the helper different timings against the walk.
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    TestSettings beside;
    // The record is prepared first, then walked through a LineMatches that the helper thread
    // fills.
    PrepareForWalk(beside.view());
    LineMatches matches(text.lines());
    std::thread helper([&] { matches.MatchAhead(); });
    const WalkResult result = WalkPreparedRecord(matches, beside.view());
    helper.join();
    EXPECT_EQ(result.item_count, alone_result.item_count);
    // Byte equality of the whole record, not just the item count, shows that no match made by the
    // helper changed the result.
    EXPECT_TRUE(beside.bytes() == alone.bytes());
  }
}

}  // namespace
}  // namespace tovalu
