/*
 * Tests MakeFolderChain twice: on the fake, where only "/home" exists and the path ends in a
 * separator, and on the real file system under a temporary folder, including a plain file standing
 * where a folder level belongs.
 */
#include "platform/folder_chain.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/fake/fake_platform.h"
#include "platform/system_platform.h"

namespace tovalu {
namespace {

TEST(MakeFolderChain, MakesEveryMissingLevel) {
  FakePlatform platform;
  // Leaving only "/home" means each level below it must be made by the call, not found.
  platform.folders.clear();
  platform.folders.insert("/home");
  EXPECT_TRUE(MakeFolderChain(platform, "/home/new/.local/share/Tovalu/"));
  for (const char* level :
       {"/home/new", "/home/new/.local", "/home/new/.local/share",
        "/home/new/.local/share/Tovalu"}) {
    EXPECT_TRUE(platform.folders.contains(level)) << level;
  }
}

TEST(MakeFolderChain, RealFoldersBelowAnEmptyHome) {
  namespace fs = std::filesystem;
  const fs::path home = fs::temp_directory_path() /
                        ("folder_chain_" + std::to_string(::getpid()));
  fs::create_directories(home);
  const fs::path folder = home / ".local" / "share" / "Tovalu";
  EXPECT_TRUE(MakeFolderChain(SystemPlatform(), folder.string()));
  EXPECT_TRUE(fs::is_directory(folder));
  // A file in the way is reported, not taken for a folder.
  std::filesystem::remove_all(home / ".local");
  { std::ofstream(home / ".local") << "x"; }
  // ".local" now exists as a file, so making ".local/share" fails inside the loop, where failures
  // are ignored; the final check of the full path then returns false.
  EXPECT_FALSE(MakeFolderChain(SystemPlatform(), folder.string()));
  fs::remove_all(home);
}

}  // namespace
}  // namespace tovalu
