// A disk that fills up in the middle of a save, on the real file system: a
// child process runs with a file-size limit, so that writes stop with EFBIG
// as on a full disk (and as for root, whom permissions do not stop). The
// save fails with IoError, no part of the new file stays, and the file it was
// to replace keeps its bytes.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "document/document_save.h"
#include "document/document_set.h"
#include "platform/posix/posix_platform.h"
#include "support/errors.h"
#include "support/log_file.h"

namespace tovalu {
namespace {

namespace fs = std::filesystem;

constexpr rlim_t kDiskRoom = 4096;

std::string FileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

class FullDiskTest : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("tovalu_full_disk_" + std::to_string(::getpid()));
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  // Runs `save` in a child with room for kDiskRoom bytes per file; the child
  // exits 0 when the save threw IoError.
  template <typename Save>
  void ExpectSaveFailsInChild(Save&& save) {
    const auto child = [&save] {
      std::signal(SIGXFSZ, SIG_IGN);  // EFBIG instead of the signal
      const rlimit limit{kDiskRoom, kDiskRoom};
      if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) std::_Exit(2);
      try {
        save();
      } catch (const IoError&) {
        std::_Exit(0);
      }
      std::_Exit(1);
    };
    EXPECT_EXIT(child(), testing::ExitedWithCode(0), "");
  }

  fs::path folder_;
};

TEST_F(FullDiskTest, DocumentSaveLeavesTheOldFileAndNoPartOfTheNew) {
  const fs::path target = folder_ / "X.tvtpp";
  std::ofstream(target, std::ios::binary) << "old set\r\n";
  const std::string text(3 * kDiskRoom, 'x');
  ExpectSaveFailsInChild([&] {
    PosixPlatform platform;
    SaveText(platform, target.string(), text);
  });
  EXPECT_EQ(FileBytes(target), "old set\r\n");
  EXPECT_FALSE(fs::exists(target.string() + ".new"));
  EXPECT_EQ(
      std::distance(fs::directory_iterator(folder_), fs::directory_iterator()),
      1);
}

// The disk fills up on the second of a set's three files: the old three
// files keep their bytes and no temporary file is left.
TEST_F(FullDiskTest, ASetIsSavedWholeOrNotAtAll) {
  const std::array<std::string, 3> names = {(folder_ / "X.tvtpp").string(),
                                            (folder_ / "X.rdtpp").string(),
                                            (folder_ / "X.lktpp").string()};
  for (const std::string& name : names) {
    std::ofstream(name, std::ios::binary) << "old " << name << "\r\n";
  }
  const std::array<std::string, 3> documents = {
      "tv\r\n", std::string(3 * kDiskRoom, 'r'), "links\r\n"};
  ExpectSaveFailsInChild([&] {
    PosixPlatform platform;
    SaveDocuments(platform, names, documents);
  });
  for (const std::string& name : names) {
    EXPECT_EQ(FileBytes(name), "old " + name + "\r\n");
  }
  EXPECT_EQ(
      std::distance(fs::directory_iterator(folder_), fs::directory_iterator()),
      3);
}

TEST_F(FullDiskTest, LogFileThatDoesNotFitIsReportedAndRemoved) {
  const fs::path target = folder_ / "TovaluSTC.logc";
  // Random-looking text, so that the compressed file still exceeds the room.
  std::string text;
  uint32_t state = 12345;
  for (std::size_t i = 0; i < 4 * kDiskRoom; ++i) {
    state = state * 1103515245u + 12345u;
    text += static_cast<char>(' ' + (state >> 16) % 90);
  }
  ExpectSaveFailsInChild([&] {
    PosixPlatform platform;
    WriteLogFile(platform, target.string(), text);
  });
  EXPECT_FALSE(fs::exists(target));
}

}  // namespace
}  // namespace tovalu
