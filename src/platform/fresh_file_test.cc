#include "platform/fresh_file.h"

#include <gtest/gtest.h>

#include "platform/fake/fake_platform.h"
#include "support/errors.h"

namespace tovalu {
namespace {

constexpr char kTarget[] = "/tmp/TovaluSTC9.tmp";
constexpr char kFresh[] = "/tmp/TovaluSTC9.tmp.new";

TEST(FreshFileTest, PutInPlaceReplacesTheTarget) {
  struct Case {
    const char* what;
    ReplacedFile replaced;
    bool exchanges;
    bool old_kept;  // the replaced file stays under the fresh name
  } const cases[] = {
      {"removed", ReplacedFile::kRemoved, true, false},
      {"kept for reuse", ReplacedFile::kKeptForReuse, true, true},
      {"kept, but the system cannot swap", ReplacedFile::kKeptForReuse, false,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FakePlatform platform;
    platform.exchanges_files = c.exchanges;
    platform.files[kTarget] = "old";
    {
      FreshFile file(platform, kTarget, c.replaced);
      file.Write("new");
      EXPECT_EQ(platform.files[kTarget], "old");
      file.PutInPlace();
    }
    EXPECT_EQ(platform.files[kTarget], "new");
    EXPECT_EQ(platform.files.contains(kFresh), c.old_kept);
    if (c.old_kept) {
      EXPECT_EQ(platform.files[kFresh], "old");
    }
  }
}

TEST(FreshFileTest, AFirstFileIsRenamedIntoPlace) {
  FakePlatform platform;
  {
    FreshFile file(platform, kTarget, ReplacedFile::kKeptForReuse);
    file.Write("first");
    file.PutInPlace();
  }
  EXPECT_EQ(platform.files[kTarget], "first");
  EXPECT_FALSE(platform.files.contains(kFresh));
}

TEST(FreshFileTest, WithoutPutInPlaceTheTargetStays) {
  struct Case {
    const char* what;
    ReplacedFile replaced;
    bool fresh_kept;  // as the spare for the next write
  } const cases[] = {
      {"removed", ReplacedFile::kRemoved, false},
      {"kept for reuse", ReplacedFile::kKeptForReuse, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FakePlatform platform;
    platform.files[kTarget] = "old";
    {
      FreshFile file(platform, kTarget, c.replaced);
      file.Write("new");
    }
    EXPECT_EQ(platform.files[kTarget], "old");
    EXPECT_EQ(platform.files.contains(kFresh), c.fresh_kept);
  }

  FakePlatform platform;
  platform.files[kTarget] = "old";
  platform.unwritable.insert(kFresh);
  {
    FreshFile file(platform, kTarget);
    EXPECT_THROW(file.Write("new"), IoError);
  }
  EXPECT_EQ(platform.files[kTarget], "old");
}

}  // namespace
}  // namespace tovalu
