/*
 * Tests LowerExtension and SearchFiles in three settings: a FakePlatform stick with matches at
 * several depths, a platform whose every folder contains itself, and link shapes built both in the
 * fake and as real symbolic links in a temporary folder. In each link shape, the one backup on the
 * stick must be found exactly once, and nothing reached through a link may be counted.
 */
#include "transfer/file_search.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/fake/fake_platform.h"
#include "platform/system_platform.h"

namespace tovalu {
namespace {

TEST(LowerExtension, TakesTheLastDotOfTheNameOnly) {
  EXPECT_EQ(LowerExtension("*.tvtpp"), ".tvtpp");
  EXPECT_EQ(LowerExtension("a.b.TVTPP"), ".tvtpp");
  EXPECT_EQ(LowerExtension("backup"), "");
  // The only dot is in the folder part, so the name has no extension.
  EXPECT_EQ(LowerExtension("dir.x/name"), "");
  EXPECT_EQ(LowerExtension(""), "");
}

// A stick at /media/E holding sets at several depths.
class FileSearchTest : public testing::Test {
 protected:
  FileSearchTest() {
    platform_.AddFolderChain("/media/E/Backup/Old");
    // This folder's name ends in ".tvtpp", so the folder is a match itself, besides the file
    // inside it.
    platform_.AddFolderChain("/media/E/Lists.tvtpp");
    platform_.files["/media/E/y.tvtpp"] = "12345";
    platform_.files["/media/E/notes.txt"] = "123";
    platform_.files["/media/E/Backup/a.TVTPP"] = "1";
    platform_.files["/media/E/Backup/Old/b.tvtpp"] = "12";
    platform_.files["/media/E/Lists.tvtpp/c.tvtpp"] = "1234";
    // a.rdtpp does not match, but its 7 bytes still count toward the returned total.
    platform_.files["/media/E/Backup/a.rdtpp"] = "1234567";
  }
  FakePlatform platform_;
};

TEST_F(FileSearchTest, FindsEveryMatchInAnyCaseSubFolderMatchesFirst) {
  // The vector starts non-empty to show that SearchFiles appends to it and does not clear it.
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
  // These are the sizes of y.tvtpp, notes.txt, a.TVTPP, b.tvtpp, c.tvtpp and a.rdtpp: every file
  // is visited, whether it matches or not.
  EXPECT_EQ(total, 5 + 3 + 1 + 2 + 4 + 7);
}

TEST_F(FileSearchTest, EmptyPatternFindsEveryEntry) {
  std::vector<std::string> found;
  // The folder already ends in a separator, and the expected paths show that no second one is
  // added.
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
  // Depths 0 through 64 are listed, which is kMaxSearchDepth + 1 listings, and each contributes
  // one 1-byte file; the "loop" folder seen at depth 64 is not entered.
  EXPECT_EQ(SearchFiles(platform, "/media/E", "*.tvtpp", found),
            kMaxSearchDepth + 1);
  EXPECT_EQ(platform.listings, kMaxSearchDepth + 1);
}

// Links that hurt a search that follows them: each shape is put on a stick
// that holds one backup, which must be found exactly once.
struct LinkShape {
  const char* name;
  // link (below the stick) -> where it leads (below the stick unless
  // absolute)
  std::vector<std::pair<std::string, std::string>> links;
};

std::vector<LinkShape> LinkShapes() {
  std::vector<LinkShape> shapes = {
      {"SelfLink", {{"Backup/self", "Backup"}}},
      {"LinkToTheRoot", {{"Backup/up", ""}, {"root", ""}}},
      {"LinkOffTheStick", {{"away", "/home/user"}}},
  };
  // Two links per level to the next level: 2^20 paths for a search that
  // follows them.
  LinkShape fan_out{"TwoLinksPerLevel", {}};
  std::string level = "Backup";
  for (int i = 0; i < 20; ++i) {
    const std::string next = level + "/n";
    fan_out.links.push_back({level + "/a", next});
    fan_out.links.push_back({level + "/b", next});
    level = next;
  }
  shapes.push_back(fan_out);
  return shapes;
}

class FileSearchLinkTest : public testing::TestWithParam<LinkShape> {};

TEST_P(FileSearchLinkTest, FakeStickOffersTheBackupOnce) {
  FakePlatform platform;
  const std::string stick = "/media/E";
  // These twenty nested "n" folders are the real targets of the TwoLinksPerLevel links; they hold
  // no file, so they add nothing to the total.
  platform.AddFolderChain(stick + "/Backup/n/n/n/n/n/n/n/n/n/n/n/n/n/n/n/n/n/n/n/n");
  platform.files[stick + "/Backup/clone.tvtpp"] = "1";
  platform.AddFolderChain("/home/user");
  platform.files["/home/user/private.tvtpp"] = "2";
  for (const auto& [link, target] : GetParam().links) {
    // Absolute targets are kept as they are; relative ones are placed below the stick, and an
    // empty target means the stick itself.
    platform.links[stick + "/" + link] =
        target.starts_with("/") ? target
                                : stick + (target.empty() ? "" : "/" + target);
  }
  std::vector<std::string> found;
  // Only clone.tvtpp's 1 byte may be counted; private.tvtpp's 2 bytes are reachable only through
  // the link that leads off the stick.
  EXPECT_EQ(SearchFiles(platform, stick, "*.tvtpp", found), 1);
  EXPECT_EQ(found, std::vector<std::string>{stick + "/Backup/clone.tvtpp"});
}

TEST_P(FileSearchLinkTest, RealStickOffersTheBackupOnce) {
  namespace fs = std::filesystem;
  const fs::path top = fs::temp_directory_path() /
                       ("file_search_links_" + std::to_string(::getpid()));
  const fs::path stick = top / "stick";
  fs::create_directories(stick / "Backup/n/n/n/n/n/n/n/n/n/n/n/n/n/n/n/n/n/n/n/n");
  fs::create_directories(top / "home/user");
  std::ofstream(stick / "Backup/clone.tvtpp") << "1";
  std::ofstream(top / "home/user/private.tvtpp") << "2";
  for (const auto& [link, target] : GetParam().links) {
    const fs::path to =
        target.starts_with("/") ? top / target.substr(1) : stick / target;
    fs::create_directory_symlink(to, stick / link);
  }
  std::vector<std::string> found;
  EXPECT_EQ(SearchFiles(SystemPlatform(), stick.string(), "*.tvtpp", found), 1);
  EXPECT_EQ(found,
            std::vector<std::string>{(stick / "Backup/clone.tvtpp").string()});
  fs::remove_all(top);
}

INSTANTIATE_TEST_SUITE_P(Shapes, FileSearchLinkTest,
                         testing::ValuesIn(LinkShapes()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace tovalu
