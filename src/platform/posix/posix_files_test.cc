// Tests of the POSIX platform's file writing and swapping in a real folder.
#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "gtest/gtest.h"
#include "platform/posix/posix_platform.h"

namespace tovalu {
namespace {

// Each test gets its own folder in the temp directory, named by the process id. The constructor
// makes it and the destructor removes it with everything in it.
class PosixFilesTest : public testing::Test {
 protected:
  PosixFilesTest()
      : folder_(std::filesystem::temp_directory_path() /
                ("posix_files_" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(folder_);
  }
  ~PosixFilesTest() override { std::filesystem::remove_all(folder_); }

  std::string Path(const char* name) const { return folder_ / name; }

  std::filesystem::path folder_;
  PosixPlatform platform_;
};

TEST_F(PosixFilesTest, WritingReplacesTheWholeFile) {
  const std::string file = Path("a.tmp");
  platform_.WriteWholeFile(file, std::string(100000, 'x'));
  EXPECT_EQ(platform_.ReadWholeFile(file), std::string(100000, 'x'));
  // Writing "short" over 100000 bytes must leave only "short", so the old tail has to be cut off.
  // The empty write that follows must cut the file to zero bytes.
  platform_.WriteWholeFile(file, "short");
  EXPECT_EQ(platform_.ReadWholeFile(file), "short");
  platform_.WriteWholeFile(file, "");
  EXPECT_EQ(platform_.ReadWholeFile(file), "");
}

TEST_F(PosixFilesTest, ReadsAFileThatGivesNoSizeAhead) {
  // Files in /proc report a size of zero, so the read has to go on past the size that fstat gives.
  const auto status = platform_.ReadWholeFile("/proc/self/status");
  ASSERT_TRUE(status.has_value());
  EXPECT_TRUE(status->starts_with("Name:"));
  EXPECT_NE(status->find("\nPid:"), std::string::npos);
}

TEST_F(PosixFilesTest, PiecesAreWrittenInOrderBeyondOneSystemCall) {
  // More pieces than one gathered write takes, some of them empty.
  std::vector<std::string> texts;
  for (int i = 0; i < 3000; ++i) {
    // Every third piece, starting with the first, is empty, so 1000 of the 3000 pieces add
    // nothing.
    texts.push_back(i % 3 == 0 ? "" : std::to_string(i) + ";");
  }
  const std::vector<std::string_view> pieces(texts.begin(), texts.end());
  std::string expected;
  for (const std::string& text : texts) expected += text;
  const std::string file = Path("pieces.tmp");
  platform_.WriteFilePieces(file, pieces);
  EXPECT_EQ(platform_.ReadWholeFile(file), expected);
}

TEST_F(PosixFilesTest, ExchangeSwapsTwoFilesAndNeedsBoth) {
  const std::string a = Path("a.tmp");
  const std::string b = Path("b.tmp");
  platform_.WriteWholeFile(a, "first");
  // With b missing, the exchange fails. a must stay untouched and b must not be created.
  EXPECT_FALSE(platform_.ExchangeFiles(a, b));
  EXPECT_EQ(platform_.ReadWholeFile(a), "first");
  EXPECT_FALSE(platform_.PathExists(b));

  platform_.WriteWholeFile(b, "second");
  // Where the file system cannot swap, both stay as they were.
  const bool exchanged = platform_.ExchangeFiles(a, b);
  // Either outcome passes, so the test holds on file systems without RENAME_EXCHANGE, as long as
  // both files stay unchanged there.
  EXPECT_EQ(platform_.ReadWholeFile(a), exchanged ? "second" : "first");
  EXPECT_EQ(platform_.ReadWholeFile(b), exchanged ? "first" : "second");
}

}  // namespace
}  // namespace tovalu
