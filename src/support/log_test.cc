/*
 * Checks the log's entry format with a fake platform whose clock is set to a fixed local time: the
 * zero-padded time stamp, when CR LF is added, that raw bytes and entries keep their order, that
 * Clear keeps the log created, and that a log never created drops everything until Create.
 */
#include "support/log.h"

#include <gtest/gtest.h>

#include "platform/fake/fake_platform.h"

namespace tovalu {
namespace {

class LogTest : public testing::Test {
 protected:
  LogTest() {
    // The last four fields give the stamp 14:03:07.045 that the expected entries show.
    platform_.now = LocalTime{2026, 12, 12, 14, 3, 7, 45};
    log_.Create();
  }

  FakePlatform platform_;
  Log log_;
};

TEST_F(LogTest, EntryIsTimeSpaceTextAndLineBreak) {
  struct Case {
    std::string_view text;
    std::string_view stored;
  };
  // An empty text still makes a full entry, and a text ending in a lone CR gains a CR LF after it.
  const Case cases[] = {
      {"Abbruch reached", "14:03:07.045 Abbruch reached\r\n"},
      {"Open File successfull\r\n", "14:03:07.045 Open File successfull\r\n"},
      {"ends in a bare line feed\n", "14:03:07.045 ends in a bare line feed\n"},
      {"ends in a carriage return\r",
       "14:03:07.045 ends in a carriage return\r\r\n"},
      {"", "14:03:07.045 \r\n"},
      {std::string_view("a\0\xFF", 3),
       std::string_view("14:03:07.045 a\0\xFF\r\n", 18)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.text)));
    // Clearing first lets each case compare the whole log with its one entry.
    log_.Clear();
    log_.Append(platform_, c.text);
    EXPECT_EQ(log_.bytes(), c.stored);
  }
}

TEST_F(LogTest, TimeFieldsArePaddedToTheirWidth) {
  platform_.now = LocalTime{2026, 1, 1, 0, 0, 0, 0};
  log_.Append(platform_, "midnight");
  platform_.now = LocalTime{2026, 1, 1, 23, 59, 59, 999};
  log_.Append(platform_, "late");
  EXPECT_EQ(log_.bytes(), "00:00:00.000 midnight\r\n23:59:59.999 late\r\n");
}

TEST_F(LogTest, EntriesAndBytesAccumulateInOrder) {
  log_.AppendBytes("Settings\r\n");
  log_.Append(platform_, "one");
  log_.AppendBytes("raw");
  EXPECT_EQ(log_.bytes(), "Settings\r\n14:03:07.045 one\r\nraw");
}

TEST_F(LogTest, ClearEmptiesButKeepsTheLogCreated) {
  log_.Append(platform_, "before");
  log_.Clear();
  EXPECT_EQ(log_.bytes(), "");
  log_.Append(platform_, "after");
  EXPECT_EQ(log_.bytes(), "14:03:07.045 after\r\n");
}

TEST(Log, NeverCreatedTakesNoEntries) {
  FakePlatform platform;
  Log log;
  log.Append(platform, "lost");
  log.AppendBytes("lost too");
  EXPECT_FALSE(log.created());
  EXPECT_EQ(log.bytes(), "");
  // Create does not bring back what was dropped before it; only later entries are kept.
  log.Create();
  log.Append(platform, "kept");
  EXPECT_EQ(log.bytes(), "14:03:07.045 kept\r\n");
}

}  // namespace
}  // namespace tovalu
