// stc open as a user runs it: every fixture set and the bundled sample, the
// one-line reason of a set that does not open, and the dumped records against
// an open made in process.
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
#include "records/settings_layout.h"
#include "testing/fixture_files.h"
#include "testing/stc_runner.h"

namespace tovalu {
namespace {

using testing_support::ReadFileBytes;
using testing_support::StcRun;
using testing_support::StcRunner;

namespace fs = std::filesystem;

// Both paths are computed once, before any test runs, and are shared by every test in this file.
const fs::path kFixtures = StcRunner::FixturesFolder();
const fs::path kSample = StcRunner::SamplePath();

class StcOpenTest : public testing::Test {
 protected:
  // The vector is taken by value, so putting "open" in front changes only this copy and not the
  // caller's list.
  StcRun Stc(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "open");
    return stc_.Run(arguments);
  }

  StcRunner stc_;
  // This line reads stc_, so it must stay declared after stc_; members are built in declaration
  // order, and swapping them would read a runner that does not exist yet.
  const fs::path folder_ = stc_.folder();
};

TEST_F(StcOpenTest, OpensEveryFixtureAndTheSample) {
  const char* const sets[] = {
      "satellite",  "terrestrial_cable",   "links",  "typed_style", "names",
      "list_names", "duplicate_positions", "tv_only"};
  // Each fixture set is opened with --channels, so its output must hold the channel listing as
  // well as a status of 0.
  for (const char* set : sets) {
    SCOPED_TRACE(set);
    const StcRun run =
        Stc({(kFixtures / set / "set.tvtpp").string(), "--channels"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("channels:"), std::string::npos);
  }
  // The sample is opened without --channels. Its counts must add up: 48 TV + 12 radio + 4 links
  // gives the 64 channels, and list 3's 2 + 5 + 1 gives its 8 members.
  const StcRun sample = Stc({kSample.string()});
  EXPECT_EQ(sample.status, 0) << sample.err;
  for (const char* line :
       {"channels:        64 (TV 48, radio 12, links 4)\n",
        "transponders:    28\n",
        "  list 3: TV \"Sport\", radio \"Musik\", 8 members (TV 2, radio 5, "
        "links 1)\n",
        "  list 4: TV \"Kinder\", radio \"Kinder\", 2 members (TV 2, radio 0, "
        "links 0), locked\n"}) {
    EXPECT_NE(sample.out.find(line), std::string::npos) << line;
  }
}

TEST_F(StcOpenTest, PrintsTheChannelsInUtf8) {
  const StcRun run =
      Stc({(kFixtures / "names" / "set.tvtpp").string(), "--channels"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("Первый канал"), std::string::npos);
  EXPECT_NE(run.out.find("ΕΡΤ1"), std::string::npos);
  EXPECT_NE(run.out.find("München TV ©"), std::string::npos);
}

TEST_F(StcOpenTest, ASetThatDoesNotOpenGivesOneLine) {
  struct Case {
    std::string set, reason;
  } const cases[] = {
      {(kFixtures / "no_declaration" / "set.tvtpp").string(),
       "its first line is no XML declaration"},
      {(kFixtures / "bad_number" / "set.tvtpp").string(),
       "sid \"103O1\" is not a number"},
      {(folder_ / "none.tvtpp").string(), "no such file"},
  };
  // Every failure must exit with 1, print nothing on stdout and write exactly one stderr line. The
  // last case names a file in the runner's folder that no test creates.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.set);
    const StcRun run = Stc({c.set});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "stc: " + c.set + " does not open: " + c.reason + "\n");
  }
}

// The records of an open made in process on the same set, with the address
// fields zeroed as stc zeroes them.
std::pair<std::string, std::string> InProcessRecords(const fs::path& set) {
  FakePlatform platform;
  // Each of the set's three files that exists is loaded under the fixed name /set plus its
  // extension. A missing file is skipped, so the fake platform simply lacks it.
  for (const char* extension : {".tvtpp", ".rdtpp", ".lktpp"}) {
    fs::path file = set;
    file.replace_extension(extension);
    if (fs::exists(file))
      platform.files["/set" + std::string(extension)] = ReadFileBytes(file);
  }
  // The plug-in is driven in process: BaseVersion, then EditorInformation into info, then OpenFile
  // on host and settings buffers sized like the records stc dumps.
  Plugin plugin(platform);
  plugin.BaseVersion();
  std::vector<uint8_t> info(TEditorInformation::kSize);
  plugin.EditorInformation(info.data());
  std::string host(HostContext::kSize, '\0'),
      settings(SettingsRecord::kSize, '\0');
  auto* host_bytes = reinterpret_cast<uint8_t*>(host.data());
  auto* settings_bytes = reinterpret_cast<uint8_t*>(settings.data());
  const HostContextView<> view(host_bytes);
  // These host fields are set before OpenFile so the open sees them. The settings pointer field
  // carries the host address of the settings buffer.
  view.HostInformation().Set(host_information::kHostBuild, 250);
  view.HostInformation().Set(host_information::kLanguageValid, 99);
  view.Set(host_context::kLanguage, 1);
  view.HostInformation().Set(host_information::kSettingsPointer,
                             hostrt::HostAddressOf(settings_bytes));
  EXPECT_TRUE(plugin.OpenFile("/set.tvtpp", host_bytes, 1));
  // The URL list from the open and the capability list from EditorInformation are found through
  // their 32-bit little-endian host addresses and freed.
  hostrt::FreeHostStringList(static_cast<TovaluStringList*>(
      hostrt::ResolveHostAddress(view.Get(host_context::kUrlList))));
  hostrt::FreeHostStringList(static_cast<TovaluStringList*>(
      hostrt::ResolveHostAddress(LoadLe<uint32_t>(
          info.data() + editor_information::kCapabilityList.kOffset))));
  ClearEditorInformation(info.data());
  hostrt::ForgetHostAddress(settings_bytes);
  // The satellite slot's settings pointer in both records, and the URL list in the host record,
  // are 4-byte host addresses. Zeroing them leaves only bytes that can match stc's dump.
  constexpr std::size_t kPointer = host_information::kSettingsPointer.kOffset;
  constexpr std::size_t kSlot = host_information::kSatelliteSlot;
  std::memset(
      host.data() + host_context::SatelliteTable::EntryOffset(kSlot) + kPointer,
      0, 4);
  std::memset(host.data() + host_context::kUrlList.kOffset, 0, 4);
  std::memset(settings.data() +
                  settings_record::SatelliteTable::EntryOffset(kSlot) +
                  kPointer,
              0, 4);
  return {host, settings};
}

TEST_F(StcOpenTest, DumpsTheRecordsAsTheHostHoldsThem) {
  const StcRun run = Stc({kSample.string(), "--dump-settings",
                          (folder_ / "settings.bin").string(), "--dump-host",
                          (folder_ / "host.bin").string()});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string host = ReadFileBytes(folder_ / "host.bin");
  const std::string settings = ReadFileBytes(folder_ / "settings.bin");
  // The sizes are asserted first, so a short or overlong dump stops the test before the
  // whole-buffer comparisons.
  ASSERT_EQ(host.size(), HostContext::kSize);
  ASSERT_EQ(settings.size(), SettingsRecord::kSize);
  const auto [expected_host, expected_settings] = InProcessRecords(kSample);
  EXPECT_TRUE(host == expected_host);
  EXPECT_TRUE(settings == expected_settings);
}

}  // namespace
}  // namespace tovalu
