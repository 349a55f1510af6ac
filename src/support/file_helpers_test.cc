/*
 * Checks the file helpers against a fake platform holding one folder and one 18-byte settings
 * file: existence of files and folders, cutting text to a maximum length, the empty result for a
 * missing file and the IoError for an unreadable one.
 */
#include "support/file_helpers.h"

#include <gtest/gtest.h>

#include "platform/fake/fake_platform.h"
#include "support/errors.h"

namespace tovalu {
namespace {

class FileHelpersTest : public testing::Test {
 protected:
  FileHelpersTest() {
    platform_.folders.insert("/data");
    platform_.files["/data/TovaluSTC.ini"] = "[General]\r\nkey=1\r\n";
  }
  FakePlatform platform_;
};

TEST_F(FileHelpersTest, FileExistsCountsFilesAndFolders) {
  EXPECT_TRUE(FileExists(platform_, "/data/TovaluSTC.ini"));
  EXPECT_TRUE(FileExists(platform_, "/data"));
  EXPECT_FALSE(FileExists(platform_, "/data/TovaluSTC.sat"));
}

TEST_F(FileHelpersTest, ReadFileAsTextTakesTheSmallerOfMaximumAndSize) {
  struct Case {
    std::size_t max_length;
    std::string_view text;
  };
  // The file is 18 bytes, so 17 drops only the final line feed and every maximum from 18 up
  // returns the whole text.
  const Case cases[] = {
      {0, "[General]\r\nkey=1\r\n"},  // 0: the whole file
      {9, "[General]"},
      {17, "[General]\r\nkey=1\r"},    // one short of the size
      {18, "[General]\r\nkey=1\r\n"},  // exactly the size
      {1000, "[General]\r\nkey=1\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.max_length);
    EXPECT_EQ(ReadFileAsText(platform_, "/data/TovaluSTC.ini", c.max_length),
              c.text);
  }
}

TEST_F(FileHelpersTest, ReadFileAsTextOfAMissingFileIsEmpty) {
  EXPECT_EQ(ReadFileAsText(platform_, "/data/missing.txt"), "");
}

TEST_F(FileHelpersTest, ReadFileAsTextRaisesWhenAFileCannotBeRead) {
  // The file still exists, so this tests the read failure rather than the missing-file case.
  platform_.unreadable.insert("/data/TovaluSTC.ini");
  EXPECT_THROW(ReadFileAsText(platform_, "/data/TovaluSTC.ini"), IoError);
}

}  // namespace
}  // namespace tovalu
