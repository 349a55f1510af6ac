// Records from a host that breaks their rules: counts of 65535, indexes past
// the tables, list numbers above 100, URL numbers past the URL list, and no
// settings record at all. The records are exactly sized heap blocks, so the
// sanitizer tree catches any access outside them; each export has to end with
// its usual result or refuse without changing anything.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "testing/fake_host.h"
#include "records/settings_layout.h"
#include "plugin/settings_record_of.h"
#include "support/le.h"

namespace tovalu {
namespace {

using testing_support::FakeHost;

constexpr uint16_t kHugeCount = 65535;

struct SettingsDamage {
  const char* what;
  std::function<void(FakeHost&)> damage;
};

// Each damage is done to a record holding the fixture "links" (satellite,
// radio and link channels, two URLs) after it was opened.
const SettingsDamage kSettingsDamages[] = {
    {"channel count 65535",
     [](FakeHost& h) { h.settings().Channels().SetCount(kHugeCount); }},
    {"transponder count 65535",
     [](FakeHost& h) { h.settings().Transponders().SetCount(kHugeCount); }},
    {"satellite count 65535",
     [](FakeHost& h) { h.settings().Satellites().SetCount(kHugeCount); }},
    {"regional count 65535",
     [](FakeHost& h) { h.settings().Regionals().SetCount(kHugeCount); }},
    {"favourite list count 65535",
     [](FakeHost& h) { h.settings().FavouriteLists().SetCount(kHugeCount); }},
    {"provider count 65535",
     [](FakeHost& h) { h.settings().Providers().SetCount(kHugeCount); }},
    {"every count 65535",
     [](FakeHost& h) {
       const auto s = h.settings();
       s.Channels().SetCount(kHugeCount);
       s.Transponders().SetCount(kHugeCount);
       s.Satellites().SetCount(kHugeCount);
       s.Regionals().SetCount(kHugeCount);
       s.FavouriteLists().SetCount(kHugeCount);
       s.Providers().SetCount(kHugeCount);
     }},
    {"TransponderIndex 65535",
     [](FakeHost& h) {
       h.channel(1).Set(channel::kTransponderIndex, kHugeCount);
     }},
    {"SatelliteIndex 1501 and 65535",
     [](FakeHost& h) {
       h.channel(1).Set(channel::kSatelliteIndex, 1501);
       h.channel(2).Set(channel::kSatelliteIndex, kHugeCount);
     }},
    {"transponder's SatelliteIndex 65535",
     [](FakeHost& h) {
       h.settings().Transponders()[1].Set(transponder::kSatelliteIndex,
                                          kHugeCount);
     }},
    {"regional, provider and genre indexes 65535",
     [](FakeHost& h) {
       h.channel(1).Set(channel::kRegionalIndex, kHugeCount);
       h.channel(1).Set(channel::kProviderIndex, kHugeCount);
       h.channel(1).Set(channel::kGenreIndex, kHugeCount);
     }},
    {"compact list positions with lists above 100",
     [](FakeHost& h) {
       auto bytes = h.channel(1).Bytes(channel::kListPositions);
       StoreLe<uint16_t>(bytes.data(), 1);
       StoreLe<uint16_t>(bytes.data() + 2, kHugeCount);  // pair count
       for (std::size_t word = 2; word < bytes.size() / 2; ++word) {
         StoreLe<uint16_t>(bytes.data() + 2 * word, 101 + word);
       }
     }},
    {"ServiceId beyond the URL list",
     [](FakeHost& h) {
       for (std::size_t n = 1; n <= h.settings().Channels().Count(); ++n) {
         h.channel(n).Set(channel::kServiceId, kHugeCount);
         h.channel(n).Set(channel::kIsWebsite, 1);
       }
     }},
};

void PrintTo(const SettingsDamage& damage, std::ostream* out) {
  *out << damage.what;
}

class HostileSettingsTest : public testing::TestWithParam<SettingsDamage> {
 protected:
  void SetUp() override {
    host_.platform().AddFolderChain("/out");
    ASSERT_TRUE(host_.OpenFixture("links"));
    GetParam().damage(host_);
  }
  FakeHost host_;
};

// The writer takes only what lies inside the tables: the set is written whole,
// with no message but what the receiver will not get of the damaged counts.
TEST_P(HostileSettingsTest, SaveToFileWritesTheWholeSet) {
  EXPECT_NO_THROW(host_.Save("/out/X.tvtpp"));
  EXPECT_FALSE(host_.File("/out/X.tvtpp").empty());
  EXPECT_FALSE(host_.File("/out/X.rdtpp").empty());
  EXPECT_FALSE(host_.File("/out/X.lktpp").empty());
  for (const std::string& message : host_.platform().messages) {
    EXPECT_TRUE(message.starts_with("The receiver takes at most") ||
                message.starts_with("Also not saved: "))
        << message;
  }
}

TEST_P(HostileSettingsTest, SaveSatStoresTheSet) {
  EXPECT_NO_THROW(
      host_.plugin().SaveSat(host_.host_bytes().data(), FakeHost::kWorkCopy));
  EXPECT_TRUE(host_.plugin().CheckSat());
}

TEST_P(HostileSettingsTest, ConvertRunsToItsEnd) {
  EXPECT_NO_THROW(
      host_.plugin().Convert(host_.host_bytes().data(), 0, nullptr));
  const auto settings = host_.settings();
  EXPECT_LE(settings.Channels().Count(), settings.Channels().Capacity());
}

TEST_P(HostileSettingsTest, SetDefaultChannelParamsStaysInsideTheRecords) {
  std::vector<uint8_t> source(ChannelRecord::kSize);
  std::vector<uint8_t> destination(ChannelRecord::kSize);
  const auto channel = host_.channel(1);
  std::copy_n(channel.data(), ChannelRecord::kSize, source.data());
  std::copy_n(channel.data(), ChannelRecord::kSize, destination.data());
  EXPECT_NO_THROW(
      host_.plugin().DefaultChannelParams(source.data(), destination.data()));
}

INSTANTIATE_TEST_SUITE_P(
    Damages, HostileSettingsTest, testing::ValuesIn(kSettingsDamages),
    [](const testing::TestParamInfo<SettingsDamage>& info) {
      return "Damage" + std::to_string(info.index);
    });

// The host context's own counts and indexes, which the satellite load and the
// conversion copy into the settings record.
TEST(HostileHostContext, HugeCountsStayInsideTheRecords) {
  FakeHost host;
  ASSERT_TRUE(host.OpenFixture("satellite"));
  const auto context = host.host();
  context.Channels().SetCount(kHugeCount);
  context.Transponders().SetCount(kHugeCount);
  context.Satellites().SetCount(kHugeCount);
  context.Regionals().SetCount(kHugeCount);
  context.FavouriteLists().SetCount(kHugeCount);
  context.Providers().SetCount(kHugeCount);
  context.Channels()[1].Set(channel::kTransponderIndex, kHugeCount);
  context.Channels()[1].Set(channel::kSatelliteIndex, kHugeCount);
  context.HostInformation().Set(host_information::kPluginFilled, 1);
  EXPECT_NO_THROW(host.plugin().LoadSat(host.host_bytes().data(), -1));
  EXPECT_NO_THROW(host.plugin().Convert(host.host_bytes().data(), 0, nullptr));
  EXPECT_NO_THROW(host.Save("/sets/satellite/again.tvtpp"));
  const auto settings = host.settings();
  EXPECT_LE(settings.Channels().Count(), settings.Channels().Capacity());
  EXPECT_LE(settings.Satellites().Count(), settings.Satellites().Capacity());
}

// Without a settings record every export that needs one does nothing to the
// host context and reports that nothing was done.
TEST(HostileHostContext, AbsentSettingsPointerChangesNothing) {
  FakeHost host;
  const std::string set = host.AddFixture("satellite");
  host.host().HostInformation().Set(host_information::kSettingsPointer, 0);
  const std::vector<uint8_t> before = host.host_bytes();
  Plugin& plugin = host.plugin();
  uint8_t* context = host.host_bytes().data();

  EXPECT_FALSE(plugin.OpenFile(set, context, FakeHost::kWorkCopy));
  EXPECT_EQ(plugin.LoadSat(context, -1), 0);
  EXPECT_NO_THROW(plugin.SaveToFile("/sets/satellite/x.tvtpp", context, 7));
  EXPECT_NO_THROW(plugin.SaveSat(context, 7));
  EXPECT_NO_THROW(plugin.Convert(context, 0, nullptr));
  EXPECT_EQ(host.host_bytes(), before);
  EXPECT_FALSE(host.platform().PathExists("/sets/satellite/x.tvtpp"));
  // The open, the two saves and the conversion told the user why they did
  // nothing; the satellite load stopped before, silently, as no set is stored.
  const std::vector<std::string> told(4, NoSettingsRecordMessage(1));
  EXPECT_EQ(host.platform().messages, told);
}

// A settings pointer that names no live record is treated as absent.
TEST(HostileHostContext, ForeignSettingsPointerChangesNothing) {
  FakeHost host;
  const std::string set = host.AddFixture("satellite");
  host.host().HostInformation().Set(host_information::kSettingsPointer,
                                    0xDEADBEEF);
  const std::vector<uint8_t> before = host.host_bytes();
  EXPECT_FALSE(host.plugin().OpenFile(set, host.host_bytes().data(),
                                      FakeHost::kWorkCopy));
  EXPECT_EQ(host.plugin().LoadSat(host.host_bytes().data(), -1), 0);
  EXPECT_EQ(host.host_bytes(), before);
}

}  // namespace
}  // namespace tovalu
