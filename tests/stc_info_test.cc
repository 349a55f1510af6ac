// stc info as a host sees it: the record it dumps after the first and a
// second call, against the record the plug-in's own start-up makes.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "editorinfo/editor_information.h"
#include "gtest/gtest.h"
#include "hostrt/host_address.h"
#include "hostrt/host_string_list.h"
#include "platform/fake/fake_platform.h"
#include "plugin/plugin.h"
#include "support/le.h"
#include "testing/fixture_files.h"
#include "testing/stc_runner.h"

namespace tovalu {
namespace {

using testing_support::ReadFileBytes;
using testing_support::StcRun;
using testing_support::StcRunner;

// Each test compares stc info's dump, made in a separate run, with the record the plug-in fills in
// this process through a fake platform.
class StcInfoTest : public testing::Test {
 protected:
  // Runs stc info with `options` and a dump into `name`; the dump's files.
  // The printed text is kept in printed_.
  std::pair<std::string, std::string> Dump(std::vector<std::string> options,
                                           const std::string& name) {
    // The dump folder goes under the runner's folder. Each call overwrites printed_, so only the
    // last call's text is kept.
    const std::filesystem::path dump = stc_.folder() / name;
    options.insert(options.begin(), "info");
    options.insert(options.end(), {"--dump", dump.string()});
    const StcRun run = stc_.Run(options);
    EXPECT_EQ(run.status, 0) << run.err;
    printed_ = run.out;
    return {ReadFileBytes(dump / "record.bin"),
            ReadFileBytes(dump / "strings.txt")};
  }

  // What the plug-in's start-up gives in process, masked as stc dumps it.
  static std::string InProcessRecord(int calls) {
    FakePlatform platform;
    Plugin plugin(platform);
    std::vector<uint8_t> record(TEditorInformation::kSize);
    // Every call fills the same buffer. After each call, the 32-bit little-endian value at byte
    // 22836 is resolved as a host address, and the string list it names is freed.
    for (int i = 0; i < calls; ++i) {
      plugin.EditorInformation(record.data());
      hostrt::FreeHostStringList(static_cast<TovaluStringList*>(
          hostrt::ResolveHostAddress(LoadLe<uint32_t>(&record[22836]))));
    }
    std::string bytes(record.begin(), record.end());
    // The 4 bytes at each string offset and at 22836 are zeroed, so this copy matches the masked
    // dump byte for byte.
    for (const uint32_t offset : EditorInformationStringOffsets()) {
      std::memset(bytes.data() + offset, 0, 4);
    }
    std::memset(bytes.data() + 22836, 0, 4);
    // The record is cleared only after its bytes have been copied out, so the returned string is
    // not affected.
    ClearEditorInformation(record.data());
    return bytes;
  }

  StcRunner stc_;
  std::string printed_;
};

TEST_F(StcInfoTest, DumpsTheRecordOfTheFirstAndOfASecondCall) {
  // With no options the dump reflects a second call. --first-call asks for the record after one
  // call, matching InProcessRecord(1).
  const auto [later_bytes, later_strings] = Dump({}, "later");
  const auto [first_bytes, first_strings] = Dump({"--first-call"}, "first");
  ASSERT_EQ(later_bytes.size(), TEditorInformation::kSize);
  ASSERT_EQ(first_bytes.size(), TEditorInformation::kSize);
  EXPECT_TRUE(later_bytes == InProcessRecord(2));
  EXPECT_TRUE(first_bytes == InProcessRecord(1));
  EXPECT_NE(first_bytes, later_bytes) << "the channel panel comes later";
  // Each strings.txt line is a byte offset, a tab, then the text. Both dumps must hold every one
  // of these lines.
  for (const char* line :
       {"0\tTovaluSTC\n", "16\ttvtpp\n", "20\t (*.tvtpp) |*.tvtpp|\n",
        "28\t1.06\n", "21576\tConfigurar LNB \n", "22800\tTechnisat\n"}) {
    EXPECT_NE(later_strings.find(line), std::string::npos) << line;
    EXPECT_NE(first_strings.find(line), std::string::npos) << line;
  }
  // Offsets 21676 and 22188 are adjacent lines, so no line is written for the empty strings
  // between them.
  EXPECT_NE(later_strings.find("21676\tConfig LNB \n22188\t"),
            std::string::npos)
      << "empty strings are left out";
}

TEST_F(StcInfoTest, PrintsWhatTheHostLearns) {
  // Only printed_ is used here; the dumped files are ignored.
  Dump({}, "printed");
  const std::string& text = printed_;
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
