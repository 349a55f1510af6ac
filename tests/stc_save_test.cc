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
  EXPECT_EQ(run.out.find("saved"), std::string::npos);  // nothing was

  const Run unopened = Save(folder_ / "none.tvtpp", folder_ / "Set.tvtpp");
  EXPECT_EQ(unopened.status, 1);
  EXPECT_NE(unopened.err.find("does not open"), std::string::npos);
}

// Two processes that share a temp folder (and so the work-copy names) open
// and save different sets at the same time: each gets exactly its own set.
TEST_F(StcSaveTest, ParallelSavesOfTwoSetsEachGiveTheirOwnSet) {
  const fs::path sets[] = {kSample,
                           fs::path(TOVALU_FIXTURES) / "satellite" / "set.tvtpp"};
  const auto stc = [](const fs::path& in, const fs::path& out) {
    return std::string(TOVALU_STC_PATH) + " --plugin " + TOVALU_PLUGIN_PATH +
           " save " + in.string() + " " + out.string() + " > /dev/null 2>&1";
  };
  // Each set saved alone first.
  for (int k = 0; k < 2; ++k) {
    const fs::path folder = folder_ / ("alone" + std::to_string(k));
    fs::create_directories(folder / "tmp");
    const std::string command = "TMPDIR=" + (folder / "tmp").string() + " " +
                                stc(sets[k], folder / "Set.tvtpp");
    ASSERT_EQ(std::system(command.c_str()), 0);
  }
  const fs::path shared_temp = folder_ / "shared";
  fs::create_directories(shared_temp);
  for (int round = 0; round < 10; ++round) {
    std::string command = "export TMPDIR=" + shared_temp.string() + "; ";
    for (int k = 0; k < 2; ++k) {
      const fs::path folder =
          folder_ / ("round" + std::to_string(round) + "_" + std::to_string(k));
      fs::create_directories(folder);
      command += stc(sets[k], folder / "Set.tvtpp") + " & ";
    }
    command += "wait";
    ASSERT_EQ(std::system(command.c_str()), 0);
    for (int k = 0; k < 2; ++k) {
      for (const char* extension : {".tvtpp", ".rdtpp", ".lktpp"}) {
        const std::string name = std::string("Set") + extension;
        SCOPED_TRACE(std::to_string(round) + " " + std::to_string(k) + name);
        EXPECT_EQ(ReadAll(folder_ / ("round" + std::to_string(round) + "_" +
                                     std::to_string(k)) /
                          name),
                  ReadAll(folder_ / ("alone" + std::to_string(k)) / name));
      }
    }
  }
  // Nothing is left beside the work copy in the shared temp folder.
  for (const auto& entry : fs::recursive_directory_iterator(shared_temp)) {
    EXPECT_EQ(entry.path().extension(), entry.is_directory() ? "" : ".tmp")
        << entry.path();
  }
}

}  // namespace
}  // namespace tovalu
