// Tests of the POSIX platform's folders: the XDG places, the temp folder, the
// executable's folder and folder listings.
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "gtest/gtest.h"
#include "platform/posix/posix_platform.h"

namespace tovalu {
namespace {

// Sets environment variables for one test and puts the old values back.
class ScopedEnvironment {
 public:
  // Puts back each saved value, and unsets the names that had none.
  ~ScopedEnvironment() {
    for (const auto& [name, value] : saved_) {
      if (value) {
        ::setenv(name.c_str(), value->c_str(), 1);
      } else {
        ::unsetenv(name.c_str());
      }
    }
  }
  void Set(const std::string& name, const char* value) {
    // The current value is saved before it is changed. A null value unsets the name.
    const char* old = std::getenv(name.c_str());
    saved_.emplace_back(
        name, old != nullptr ? std::optional<std::string>(old) : std::nullopt);
    if (value != nullptr) {
      ::setenv(name.c_str(), value, 1);
    } else {
      ::unsetenv(name.c_str());
    }
  }

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

class PosixFoldersTest : public testing::Test {
 protected:
  // Each test gets a fresh home in the temp directory with an empty .config. The XDG variables and
  // TMPDIR are cleared so that only HOME decides the folders.
  PosixFoldersTest()
      : home_(std::filesystem::temp_directory_path() /
              ("posix_folders_" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(home_ / ".config");
    environment_.Set("HOME", home_.c_str());
    environment_.Set("XDG_CONFIG_HOME", nullptr);
    environment_.Set("XDG_DATA_HOME", nullptr);
    environment_.Set("TMPDIR", nullptr);
  }
  ~PosixFoldersTest() override { std::filesystem::remove_all(home_); }

  void WriteUserDirs(const std::string& text) {
    // Replaces the whole user-dirs.dirs. The temporary stream flushes and closes at the end of the
    // statement.
    std::ofstream(home_ / ".config" / "user-dirs.dirs") << text;
  }

  std::filesystem::path home_;
  ScopedEnvironment environment_;
  PosixPlatform platform_;
};

TEST_F(PosixFoldersTest, DocumentsComeFromUserDirsElseHome) {
  const std::string home = home_.string();
  // Before any user-dirs.dirs exists, the fallback is $HOME/Documents.
  EXPECT_EQ(platform_.DocumentsFolder(), home + "/Documents");
  WriteUserDirs(
      "# written by xdg-user-dirs-update\n"
      "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
      "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente/\"\n");
  // The entry's trailing slash is dropped.
  EXPECT_EQ(platform_.DocumentsFolder(), home + "/Dokumente");
  WriteUserDirs("XDG_DOCUMENTS_DIR=\"/srv/papers\"\n");
  EXPECT_EQ(platform_.DocumentsFolder(), "/srv/papers");
  // An unquoted value is ignored, so the fallback returns.
  WriteUserDirs("XDG_DOCUMENTS_DIR=relative\n");
  EXPECT_EQ(platform_.DocumentsFolder(), home + "/Documents");
}

TEST_F(PosixFoldersTest, AppDataAndTempFollowTheEnvironment) {
  EXPECT_EQ(platform_.LocalAppDataFolder(), home_.string() + "/.local/share");
  EXPECT_EQ(platform_.TempPath(), "/tmp/");
  // The variables are read anew on each call, so changing them in the middle of the test shows at
  // once.
  environment_.Set("XDG_DATA_HOME", "/data/share/");
  environment_.Set("TMPDIR", "/scratch");
  EXPECT_EQ(platform_.LocalAppDataFolder(), "/data/share");
  EXPECT_EQ(platform_.TempPath(), "/scratch/");
}

TEST_F(PosixFoldersTest, ExecutableFolderHoldsTheRunningProgram) {
  const std::string folder = platform_.ExecutableFolder();
  ASSERT_FALSE(folder.empty());
  // The folder is given without a trailing slash, and the executable's own file name must be found
  // inside it.
  EXPECT_NE(folder.back(), '/');
  EXPECT_TRUE(std::filesystem::exists(
      folder + "/" +
      std::filesystem::read_symlink("/proc/self/exe").filename().string()));
}

TEST_F(PosixFoldersTest, EntriesCarrySizesAndFoldersCountZero) {
  std::ofstream(home_ / "five.txt") << "12345";
  std::vector<std::string> names;
  for (const FolderEntry& entry : platform_.ListFolderEntries(home_.string())) {
    names.push_back(entry.name);
    if (entry.name == "five.txt") {
      EXPECT_EQ(entry.size, 5);
      EXPECT_FALSE(entry.is_folder);
      // The file was written moments ago, so its local modification year is at least 2020.
      EXPECT_GE(entry.modified.year, 2020);
    }
    if (entry.name == ".config") {
      EXPECT_TRUE(entry.is_folder);
      EXPECT_EQ(entry.size, 0);
    }
  }
  std::sort(names.begin(), names.end());
  // "." and ".." appear as well, because this listing keeps them.
  EXPECT_EQ(names,
            (std::vector<std::string>{".", "..", ".config", "five.txt"}));
  // A missing folder gives an empty list rather than an error.
  EXPECT_TRUE(platform_.ListFolderEntries(home_.string() + "/none").empty());
}

}  // namespace
}  // namespace tovalu
