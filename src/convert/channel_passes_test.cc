/*
 * Tests the channel-table passes on small foreign sets. It checks ordered compaction, the
 * double-mark drop and its cap at 19999 channels, and the stable sort by satellite.
 */
#include "convert/channel_passes.h"

#include <memory>
#include <string>

#include "convert/foreign_set_test_support.h"
#include "gtest/gtest.h"

namespace tovalu {
namespace {

using testing_support::ForeignSet;

TEST(DropChannels, CompactsInOrder) {
  ForeignSet set;
  for (const char* name : {"A", "x", "B", "x", "x", "C"})
    set.AddChannel(name, 1, 0);
  DropChannels(set.settings(),
               [&](std::size_t n) { return set.ChannelName(n) == "x"; });
  ASSERT_EQ(set.settings().Channels().Count(), 3);
  EXPECT_EQ(set.ChannelName(1), "A");
  EXPECT_EQ(set.ChannelName(2), "B");
  EXPECT_EQ(set.ChannelName(3), "C");
}

TEST(DropDoubleMarked, DropsAChannelFollowedByAMarkedOne) {
  ForeignSet set;
  // Tracing the marks: 1 and 2 go because 2 and 3 are marked. 3 stays because 4 is unmarked, 5
  // stays because 6 is unmarked, and 7 stays because it is last.
  const bool marked[] = {true, true, true, false, true, false, true};
  for (std::size_t i = 0; i < std::size(marked); ++i) {
    const uint16_t n = set.AddChannel(std::to_string(i + 1), 1, 0);
    if (marked[i]) set.channel(n).Set(channel::kDeleteMark, kDeleteMark);
  }
  {
    BackupNumbers numbers = OwnBackupNumbers(set.settings().Channels().Count());
    DropDoubleMarked(set.settings(), numbers);
  }
  // 1 and 2 go (their next is marked); 3, 5 and the last stay.
  ASSERT_EQ(set.settings().Channels().Count(), 5);
  const char* kept[] = {"3", "4", "5", "6", "7"};
  for (std::size_t n = 1; n <= 5; ++n)
    EXPECT_EQ(set.ChannelName(n), kept[n - 1]);
}

TEST(DropDoubleMarked, KeepsAtMost19999) {
  ForeignSet set;
  // Only the count is set, so no channel carries the mark, and channel 20000 goes by its position
  // alone.
  set.settings().Channels().SetCount(20000);
  {
    BackupNumbers numbers = OwnBackupNumbers(set.settings().Channels().Count());
    DropDoubleMarked(set.settings(), numbers);
  }
  EXPECT_EQ(set.settings().Channels().Count(), 19999);
}

TEST(SortChannelsBySatellite, IsStableWithinASatellite) {
  ForeignSet set;
  const uint16_t satellites[] = {3, 1, 3, 2, 1};
  for (std::size_t i = 0; i < std::size(satellites); ++i)
    set.AddChannel(std::to_string(i + 1), satellites[i], 0);
  auto backup = std::make_unique<ChannelBackup>();
  SortChannelsBySatellite(set.settings(), *backup);
  // Satellite 1 holds channels 2 and 5, satellite 2 holds 4, and satellite 3 holds 1 and 3, each
  // group in its first order.
  const char* order[] = {"2", "5", "4", "1", "3"};
  for (std::size_t n = 1; n <= 5; ++n)
    EXPECT_EQ(set.ChannelName(n), order[n - 1]);
}

}  // namespace
}  // namespace tovalu
