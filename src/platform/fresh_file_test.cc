#include "platform/fresh_file.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/fake/fake_platform.h"
#include "platform/io_error.h"

namespace tovalu {
namespace {

constexpr char kTarget[] = "/tmp/TovaluSTC9.tmp";

// The files beside the target that a write left behind.
int Leftovers(const FakePlatform& platform) {
  int count = 0;
  for (const auto& [path, bytes] : platform.files) {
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
  second.PutInPlace();
  EXPECT_EQ(platform.files[kTarget], "second");
}

TEST(ReplaceFilesTogetherTest, AllOrNone) {
  const std::string targets[] = {"/s/x.tvtpp", "/s/x.rdtpp", "/s/x.lktpp"};
  const std::string contents[] = {"tv", "radio", "links"};
  struct Case {
    const char* what;
    std::string failing;  // the target whose write fails; none when empty
    bool full_disk;
  } const cases[] = {
      {"all written", "", false},
      {"the disk full on the second", "/s/x.rdtpp", true},
      {"the third not allowed", "/s/x.lktpp", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FakePlatform platform;
    platform.AddFolderChain("/s");
    const std::map<std::string, std::string> old = {
        {"/s/x.tvtpp", "old tv"},
        {"/s/x.rdtpp", "old radio"},
        {"/s/x.lktpp", "old links"}};
    for (const auto& [path, bytes] : old) platform.files[path] = bytes;
    if (!c.failing.empty()) {
      (c.full_disk ? platform.full_disk : platform.unwritable)
          .insert(c.failing);
      try {
        ReplaceFilesTogether(platform, targets, contents);
        ADD_FAILURE() << "no failure";
      } catch (const FileError& error) {
        EXPECT_EQ(error.path(), c.failing);
        EXPECT_EQ(error.cause(), c.full_disk ? "No space left on device"
                                             : "Permission denied");
      }
      EXPECT_EQ(platform.files, old);  // no fresh file left either
    } else {
      ReplaceFilesTogether(platform, targets, contents);
      EXPECT_EQ(platform.files["/s/x.tvtpp"], "tv");
      EXPECT_EQ(platform.files["/s/x.rdtpp"], "radio");
      EXPECT_EQ(platform.files["/s/x.lktpp"], "links");
      EXPECT_EQ(platform.files.size(), 3u);
      EXPECT_EQ(platform.flushed.size(), 3u);
    }
  }
}

TEST(ReplaceFilesTogetherTest, AMissingFolderIsNamed) {
  FakePlatform platform;
  const std::string targets[] = {"/none/x.tvtpp"};
  const std::string contents[] = {"tv"};
  try {
    ReplaceFilesTogether(platform, targets, contents);
    ADD_FAILURE() << "no failure";
  } catch (const FileError& error) {
    EXPECT_EQ(error.path(), "/none/x.tvtpp");
    EXPECT_EQ(error.cause(), "No such file or directory");
  }
  EXPECT_TRUE(platform.files.empty());
}

}  // namespace
}  // namespace tovalu
