// stc save as a user runs it: the bundled sample saved through the plug-in's
// exports, the saved set saved again, and the failures it reports.
#include <filesystem>
#include <string>

#include "gtest/gtest.h"
#include "testing/fixture_files.h"
#include "testing/stc_runner.h"

namespace tovalu {
namespace {

using testing_support::ReadFileBytes;
using testing_support::StcRun;
using testing_support::StcRunner;

namespace fs = std::filesystem;

const fs::path kSample = StcRunner::SamplePath();

class StcSaveTest : public testing::Test {
 protected:
  StcSaveTest() {
    fs::create_directories(folder_ / "first");
    fs::create_directories(folder_ / "second");
  }

  StcRun Save(const fs::path& in, const fs::path& out) {
    return stc_.Run({"save", in.string(), out.string()});
  }

  StcRunner stc_;
  const fs::path folder_ = stc_.folder();
};

TEST_F(StcSaveTest, SavesTheSampleAndTheSavedSetAgainUnchanged) {
  const StcRun first = Save(kSample, folder_ / "first" / "Set.tvtpp");
  ASSERT_EQ(first.status, 0) << first.err;
  const std::string tv = (folder_ / "first" / "Set.tvtpp").string();
  EXPECT_NE(first.out.find(tv + ": "), std::string::npos);
  EXPECT_NE(first.out.find("48 items, 5 lists"), std::string::npos);
  EXPECT_NE(first.out.find("12 items, 5 lists"), std::string::npos);
  EXPECT_NE(first.out.find("4 items, 5 lists"), std::string::npos);

  const StcRun second = Save(tv, folder_ / "second" / "Set.tvtpp");
  ASSERT_EQ(second.status, 0) << second.err;
  for (const char* extension : {".tvtpp", ".rdtpp", ".lktpp"}) {
    SCOPED_TRACE(extension);
    const std::string name = std::string("Set") + extension;
    EXPECT_EQ(ReadFileBytes(folder_ / "second" / name),
              ReadFileBytes(folder_ / "first" / name));
  }
}

TEST_F(StcSaveTest, ReportsWhatIsNotWritten) {
  const StcRun run = Save(kSample, folder_ / "missing" / "Set.tvtpp");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("could not be saved to disk"), std::string::npos);
  EXPECT_NE(run.err.find("Set.tvtpp was not written"), std::string::npos);

  const StcRun unopened = Save(folder_ / "none.tvtpp", folder_ / "Set.tvtpp");
  EXPECT_EQ(unopened.status, 1);
  EXPECT_NE(unopened.err.find("does not open"), std::string::npos);
}

}  // namespace
}  // namespace tovalu
