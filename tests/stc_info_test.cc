// stc info as a host sees it: the record it dumps after the first and a
// second call, against the record the plug-in's own start-up makes.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "editorinfo/editor_information.h"
#include "gtest/gtest.h"
#include "hostrt/host_address.h"
#include "hostrt/host_string_list.h"
#include "platform/fake/fake_platform.h"
#include "plugin/plugin.h"
#include "support/le.h"

namespace tovalu {
namespace {

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

class StcInfoTest : public testing::Test {
 protected:
  StcInfoTest()
      : folder_(std::filesystem::temp_directory_path() /
                ("stc_info_" + std::to_string(::getpid()))) {}
  ~StcInfoTest() override { std::filesystem::remove_all(folder_); }

  // Runs stc info with `options` and a dump into `name`; the dump's files.
  std::pair<std::string, std::string> Dump(const std::string& options,
                                           const std::string& name) {
    const std::filesystem::path dump = folder_ / name;
    const std::string command = std::string(TOVALU_STC_PATH) + " --plugin " +
                                TOVALU_PLUGIN_PATH + " info " + options +
                                " --dump " + dump.string() + " > " +
                                (folder_ / (name + ".txt")).string();
    std::filesystem::create_directories(folder_);
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return {ReadAll(dump / "record.bin"), ReadAll(dump / "strings.txt")};
  }

  // What the plug-in's start-up gives in process, masked as stc dumps it.
  static std::string InProcessRecord(int calls) {
    FakePlatform platform;
    Plugin plugin(platform);
    std::vector<uint8_t> record(TEditorInformation::kSize);
    for (int i = 0; i < calls; ++i) {
      plugin.EditorInformation(record.data());
      hostrt::FreeHostStringList(static_cast<TovaluStringList*>(
          hostrt::ResolveHostAddress(LoadLe<uint32_t>(&record[22836]))));
    }
    std::string bytes(record.begin(), record.end());
    for (const uint32_t offset : EditorInformationStringOffsets()) {
      std::memset(bytes.data() + offset, 0, 4);
    }
    std::memset(bytes.data() + 22836, 0, 4);
    ClearEditorInformation(record.data());
    return bytes;
  }

  std::filesystem::path folder_;
};

TEST_F(StcInfoTest, DumpsTheRecordOfTheFirstAndOfASecondCall) {
  const auto [later_bytes, later_strings] = Dump("", "later");
  const auto [first_bytes, first_strings] = Dump("--first-call", "first");
  ASSERT_EQ(later_bytes.size(), TEditorInformation::kSize);
  ASSERT_EQ(first_bytes.size(), TEditorInformation::kSize);
  EXPECT_TRUE(later_bytes == InProcessRecord(2));
  EXPECT_TRUE(first_bytes == InProcessRecord(1));
  EXPECT_NE(first_bytes, later_bytes) << "the channel panel comes later";
  for (const char* line :
       {"0\tTovaluSTC\n", "16\ttvtpp\n", "20\t (*.tvtpp) |*.tvtpp|\n",
        "28\t1.06\n", "21576\tConfigurar LNB \n", "22800\tTechnisat\n"}) {
    EXPECT_NE(later_strings.find(line), std::string::npos) << line;
    EXPECT_NE(first_strings.find(line), std::string::npos) << line;
  }
  EXPECT_NE(later_strings.find("21676\tConfig LNB \n22188\t"),
            std::string::npos)
      << "empty strings are left out";
}

TEST_F(StcInfoTest, PrintsWhatTheHostLearns) {
  Dump("", "printed");
  const std::string text = ReadAll(folder_ / "printed.txt");
  for (const char* expected :
       {"Technisat STC", "TovaluSTC.tvtpp", "1.06 (106)",
        "4500 channels, 3000 transponders, 254 satellites",
        "  Version 1.05\n  -New built to avoid incorrect malware abuse\n"
        "  -Video help\n  Version 1.06\n",
        "  PossibleServiceTypes=1, 2, $19\n  PossibleDVBTypes=0, 9\n",
        "TempFolder"}) {
    EXPECT_NE(text.find(expected), std::string::npos) << expected;
  }
}

}  // namespace
}  // namespace tovalu
