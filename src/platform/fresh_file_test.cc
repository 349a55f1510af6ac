/*
 * Checks FreshFile on the fake platform: placing creates or replaces the target and leaves no file
 * beside it, an unplaced fresh file is removed with the target untouched, a failed write leaves
 * nothing, and two writers of one target keep separate fresh files, so the last placed wins.
 */
#include "platform/fresh_file.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/fake/fake_platform.h"
#include "platform/io_error.h"

namespace tovalu {
namespace {

constexpr char kTarget[] = "/tmp/TovaluSTC9.tmp";

// The files beside the target that a write left behind.
int Leftovers(const FakePlatform& platform) {
  // Counts keys that begin with the target path but differ from it, where fresh files beside the
  // target would appear.
  int count = 0;
  for (const auto& [path, bytes] : platform.files) {
    // The comparison adds 1 for a match and 0 otherwise.
    count += path != kTarget && path.starts_with(kTarget);
  }
  return count;
}

TEST(FreshFileTest, PutInPlaceReplacesTheTargetAndLeavesNothingBeside) {
  for (const bool existed : {true, false}) {
    SCOPED_TRACE(existed ? "replacing" : "first");
    FakePlatform platform;
    if (existed) platform.files[kTarget] = "old";
    {
      FreshFile file(platform, kTarget);
      file.Write("new");
      // Before PutInPlace the target is untouched: absent on a first write, "old" otherwise.
      EXPECT_EQ(platform.files.contains(kTarget), existed);
      file.PutInPlace();
    }
    EXPECT_EQ(platform.files[kTarget], "new");
    EXPECT_EQ(Leftovers(platform), 0);
  }
}

TEST(FreshFileTest, WithoutPutInPlaceTheTargetStaysAndTheFreshFileGoes) {
  FakePlatform platform;
  platform.files[kTarget] = "old";
  {
    FreshFile file(platform, kTarget);
    file.Write("new");
    EXPECT_EQ(Leftovers(platform), 1);
  }
  EXPECT_EQ(platform.files[kTarget], "old");
  EXPECT_EQ(Leftovers(platform), 0);

  // A write that fails leaves the fresh path empty, so the destructor has nothing to remove and
  // the old target stays.
  platform.unwritable.insert(kTarget);
  {
    FreshFile file(platform, kTarget);
    EXPECT_THROW(file.Write("new"), FileError);
  }
  EXPECT_EQ(platform.files[kTarget], "old");
  EXPECT_EQ(Leftovers(platform), 0);
}

TEST(FreshFileTest, TwoWritersOfOneTargetNeverShareAFreshFile) {
  FakePlatform platform;
  FreshFile first(platform, kTarget);
  FreshFile second(platform, kTarget);
  first.Write("first");
  second.Write("second");
  first.PutInPlace();
  EXPECT_EQ(platform.files[kTarget], "first");
  // The second placement still finds its own fresh file, so the first placement did not take it.
  second.PutInPlace();
  EXPECT_EQ(platform.files[kTarget], "second");
}

}  // namespace
}  // namespace tovalu
