// stc save as a user runs it: the bundled sample saved through the plug-in's
// exports, the saved set saved again, and the failures it reports.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "gtest/gtest.h"

namespace tovalu {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

const fs::path kSample = fs::path(TOVALU_FIXTURES).parent_path().parent_path() /
                         "samples" / "Sample.tvtpp";

class StcSaveTest : public testing::Test {
 protected:
  StcSaveTest()
      : folder_(fs::temp_directory_path() /
                ("stc_save_" + std::to_string(::getpid()))) {
    fs::create_directories(folder_ / "first");
    fs::create_directories(folder_ / "second");
  }
  ~StcSaveTest() override { fs::remove_all(folder_); }

  struct Run {
    int status;
    std::string out, err;
  };
  Run Save(const fs::path& in, const fs::path& out) {
    // The test's own temp folder: parallel runs never share a work copy.
    const std::string command =
        "TMPDIR=" + folder_.string() + " " + std::string(TOVALU_STC_PATH) +
        " --plugin " + TOVALU_PLUGIN_PATH + " save " + in.string() + " " +
        out.string() + " > " + (folder_ / "out").string() + " 2> " +
        (folder_ / "err").string();
    const int status = std::system(command.c_str());
    return {WEXITSTATUS(status), ReadAll(folder_ / "out"),
            ReadAll(folder_ / "err")};
  }

  fs::path folder_;
};

TEST_F(StcSaveTest, SavesTheSampleAndTheSavedSetAgainUnchanged) {
  const Run first = Save(kSample, folder_ / "first" / "Set.tvtpp");
  ASSERT_EQ(first.status, 0) << first.err;
  const std::string tv = (folder_ / "first" / "Set.tvtpp").string();
  EXPECT_NE(first.out.find(tv + ": "), std::string::npos);
  EXPECT_NE(first.out.find("48 items, 5 lists"), std::string::npos);
  EXPECT_NE(first.out.find("12 items, 5 lists"), std::string::npos);
  EXPECT_NE(first.out.find("4 items, 5 lists"), std::string::npos);

  const Run second = Save(tv, folder_ / "second" / "Set.tvtpp");
  ASSERT_EQ(second.status, 0) << second.err;
  for (const char* extension : {".tvtpp", ".rdtpp", ".lktpp"}) {
    SCOPED_TRACE(extension);
    const std::string name = std::string("Set") + extension;
    EXPECT_EQ(ReadAll(folder_ / "second" / name),
              ReadAll(folder_ / "first" / name));
  }
}

TEST_F(StcSaveTest, ReportsWhatIsNotWritten) {
  const Run run = Save(kSample, folder_ / "missing" / "Set.tvtpp");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("could not be saved to disk"), std::string::npos);
  EXPECT_NE(run.err.find("Set.tvtpp was not written"), std::string::npos);

  const Run unopened = Save(folder_ / "none.tvtpp", folder_ / "Set.tvtpp");
  EXPECT_EQ(unopened.status, 1);
  EXPECT_NE(unopened.err.find("does not open"), std::string::npos);
}

}  // namespace
}  // namespace tovalu
