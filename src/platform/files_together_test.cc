/*
 * Tests ReplaceFilesTogether against the fake platform. A table of cases arms one failure each on
 * a three-file old set, then checks that the thrown FileError names the expected target and cause
 * and that the fake's files map equals what it held just before the call. A second test checks the
 * plain path: all three targets replaced and three flushes recorded. A third checks that a missing
 * folder is reported and nothing is created. Each case builds its own FakePlatform, so an armed
 * failure never carries into the next.
 */
#include "platform/files_together.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/fake/fake_platform.h"
#include "platform/io_error.h"

namespace tovalu {
namespace {

// The old contents differ from NewSet's, so any target replaced alone shows up as a changed value
// in the map comparison.
const std::map<std::string, std::string> kOldSet = {
    {"/s/x.tvtpp", "old tv"},
    {"/s/x.rdtpp", "old radio"},
    {"/s/x.lktpp", "old links"}};

// This order, not kOldSet's sorted order, gives "second" and "third" in the cases: rdtpp is second
// and lktpp third.
std::vector<FileReplacement> NewSet() {
  return {
      {"/s/x.tvtpp", "tv"}, {"/s/x.rdtpp", "radio"}, {"/s/x.lktpp", "links"}};
}

// Whatever step fails, on whichever file, the old set stays whole and no
// fresh or set-aside file is left; the error names the file and the cause.
TEST(ReplaceFilesTogetherTest, AllOrNone) {
  // An empty `cause` skips the cause check and compares only the path.
  struct Case {
    const char* what;
    void (*fail)(FakePlatform&);
    std::string path, cause;
  } const cases[] = {
      {"the disk full on the second",
       [](FakePlatform& p) { p.full_disk.insert("/s/x.rdtpp"); }, "/s/x.rdtpp",
       "No space left on device"},
      {"the third not allowed",
       [](FakePlatform& p) { p.unwritable.insert("/s/x.lktpp"); }, "/s/x.lktpp",
       "Permission denied"},
      {"the second old file cannot step aside",
       [](FakePlatform& p) { p.unrenamable.insert("/s/x.rdtpp"); },
       "/s/x.rdtpp", ""},
      {"the third cannot take its name after two did",
       [](FakePlatform& p) { p.rename_fails_once_onto.insert("/s/x.lktpp"); },
       "/s/x.lktpp", ""},
      {"a folder in the second's place",
       [](FakePlatform& p) {
         // The folder case removes the old file first; `before` is taken after the hook runs, so
         // the missing entry is part of the expected state.
         p.files.erase("/s/x.rdtpp");
         p.folders.insert("/s/x.rdtpp");
       },
       "/s/x.rdtpp", "it is a folder or no regular file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FakePlatform platform;
    platform.AddFolderChain("/s");
    for (const auto& [path, bytes] : kOldSet) platform.files[path] = bytes;
    c.fail(platform);
    // Taken after arming the failure, so it holds exactly what the call must leave.
    const auto before = platform.files;
    try {
      ReplaceFilesTogether(platform, NewSet());
      // Reached only when nothing threw; an exception of another type escapes the catch and fails
      // the test as unexpected.
      ADD_FAILURE() << "no failure";
    } catch (const FileError& error) {
      EXPECT_EQ(error.path(), c.path);
      if (!c.cause.empty()) {
        EXPECT_EQ(error.cause(), c.cause);
      }
    }
    // One map comparison covers both promises: a leftover fresh or set-aside file is an extra key,
    // a partial swap a changed value.
    EXPECT_EQ(platform.files, before);  // no fresh or old file left either
  }
}

TEST(ReplaceFilesTogetherTest, ReplacesTheSetFlushedFirst) {
  FakePlatform platform;
  platform.AddFolderChain("/s");
  for (const auto& [path, bytes] : kOldSet) platform.files[path] = bytes;
  ReplaceFilesTogether(platform, NewSet());
  EXPECT_EQ(platform.files,
            (std::map<std::string, std::string>{{"/s/x.tvtpp", "tv"},
                                                {"/s/x.rdtpp", "radio"},
                                                {"/s/x.lktpp", "links"}}));
  // Each file reached the device under its fresh name.
  EXPECT_EQ(platform.flushed.size(), 3u);
}

TEST(ReplaceFilesTogetherTest, AMissingFolderIsNamed) {
  FakePlatform platform;
  const FileReplacement files[] = {{"/none/x.tvtpp", "tv"}};
  try {
    ReplaceFilesTogether(platform, files);
    ADD_FAILURE() << "no failure";
  } catch (const FileError& error) {
    EXPECT_EQ(error.path(), "/none/x.tvtpp");
    EXPECT_EQ(error.cause(), "No such file or directory");
  }
  // The failed write created no file, fresh or final.
  EXPECT_TRUE(platform.files.empty());
}

}  // namespace
}  // namespace tovalu
