#include "transfer/file_search.h"

#include <gtest/gtest.h>

#include "platform/fake/fake_platform.h"

namespace tovalu {
namespace {

TEST(LowerExtension, TakesTheLastDotOfTheNameOnly) {
  EXPECT_EQ(LowerExtension("*.tvtpp"), ".tvtpp");
  EXPECT_EQ(LowerExtension("a.b.TVTPP"), ".tvtpp");
  EXPECT_EQ(LowerExtension("backup"), "");
  EXPECT_EQ(LowerExtension("dir.x/name"), "");
  EXPECT_EQ(LowerExtension(""), "");
}

// A stick at /media/E holding sets at several depths.
class FileSearchTest : public testing::Test {
 protected:
  FileSearchTest() {
    platform_.AddFolderChain("/media/E/Backup/Old");
    platform_.AddFolderChain("/media/E/Lists.tvtpp");
    platform_.files["/media/E/y.tvtpp"] = "12345";
    platform_.files["/media/E/notes.txt"] = "123";
    platform_.files["/media/E/Backup/a.TVTPP"] = "1";
    platform_.files["/media/E/Backup/Old/b.tvtpp"] = "12";
    platform_.files["/media/E/Lists.tvtpp/c.tvtpp"] = "1234";
    platform_.files["/media/E/Backup/a.rdtpp"] = "1234567";
  }
  FakePlatform platform_;
};

TEST_F(FileSearchTest, FindsEveryMatchInAnyCaseSubFolderMatchesFirst) {
  std::vector<std::string> found{"kept"};
  const int64_t total = SearchFiles(platform_, "/media/E", "*.tvtpp", found);
  // The fake lists files before folders, each in name order.
  EXPECT_EQ(found, (std::vector<std::string>{
                       "kept",
                       "/media/E/y.tvtpp",
                       "/media/E/Backup/a.TVTPP",
                       "/media/E/Backup/Old/b.tvtpp",
                       "/media/E/Lists.tvtpp/c.tvtpp",
                       "/media/E/Lists.tvtpp",
                   }));
  EXPECT_EQ(total, 5 + 3 + 1 + 2 + 4 + 7);
}

TEST_F(FileSearchTest, EmptyPatternFindsEveryEntry) {
  std::vector<std::string> found;
  SearchFiles(platform_, "/media/E/Backup/", "", found);
  EXPECT_EQ(found, (std::vector<std::string>{
                       "/media/E/Backup/a.TVTPP", "/media/E/Backup/a.rdtpp",
                       "/media/E/Backup/Old/b.tvtpp", "/media/E/Backup/Old"}));
}

TEST_F(FileSearchTest, MissingFolderFindsNothing) {
  std::vector<std::string> found;
  EXPECT_EQ(SearchFiles(platform_, "/media/F", "*.tvtpp", found), 0);
  EXPECT_TRUE(found.empty());
}

TEST(FileSearch, FolderInsideItselfEndsAtTheDepthLimit) {
  // Every folder holds a folder "loop" and a file, as a link to itself would.
  class LoopPlatform : public FakePlatform {
   public:
    std::vector<FolderEntry> ListFolderEntries(const std::string&) override {
      ++listings;
      FolderEntry loop;
      loop.name = "loop";
      loop.is_folder = true;
      FolderEntry file;
      file.name = "x.tvtpp";
      file.size = 1;
      return {loop, file};
    }
    int listings = 0;
  } platform;
  std::vector<std::string> found;
  EXPECT_EQ(SearchFiles(platform, "/media/E", "*.tvtpp", found),
            kMaxSearchDepth + 1);
  EXPECT_EQ(platform.listings, kMaxSearchDepth + 1);
}

}  // namespace
}  // namespace tovalu
