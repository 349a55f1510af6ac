// The copies between the settings record and the host context move exactly
// the host's areas, cut the counts to the limits and keep the host's own
// bytes. Offsets here are written out independently of the layout headers.
#include "records/record_copy.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "gtest/gtest.h"
#include "support/le.h"

namespace tovalu {
namespace {

using Bytes = std::vector<uint8_t>;

// Bytes that differ from their neighbours and from the other record's, so
// that a shifted or misplaced copy shows.
Bytes Patterned(std::size_t size, uint32_t seed) {
  Bytes bytes(size);
  // Each byte is the top byte of (i + seed) times a fixed odd constant, so neighbouring bytes
  // differ. The two records, with seeds 1 and 99 991, differ from each other as well.
  for (std::size_t i = 0; i < size; ++i)
    bytes[i] = static_cast<uint8_t>(((i + seed) * 2654435761u) >> 24);
  return bytes;
}

// Index of the first differing byte, -1 when the records are equal.
std::int64_t FirstDifference(const Bytes& a, const Bytes& b) {
  // -2 marks a size mismatch, kept apart from -1 (equal) and from any index.
  if (a.size() != b.size()) return -2;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i]) return static_cast<std::int64_t>(i);
  return -1;
}

// A byte range copied from offset `from` of one record to offset `to` of the other; used to build
// the expected record by hand.
struct Area {
  std::size_t from;
  std::size_t to;
  std::size_t size;
};

void CopyAreas(const Bytes& from, Bytes& to,
               std::initializer_list<Area> areas) {
  for (const Area& area : areas)
    std::memcpy(to.data() + area.to, from.data() + area.from, area.size);
}

void SetWord(Bytes& bytes, std::size_t offset, uint16_t value) {
  StoreLe<uint16_t>(bytes.data() + offset, value);
}
uint16_t Word(const Bytes& bytes, std::size_t offset) {
  return LoadLe<uint16_t>(bytes.data() + offset);
}

// Satellite slot 1500 in each record: the array start plus 1500 × 248. For the host that is 3 968
// 572 + 372 000 = 4 340 572.
constexpr std::size_t kHostInformationInHost = 4'340'572;
constexpr std::size_t kHostInformationInSettings = 10'572'595;

// Count offsets: settings record, host context.
struct CountOffsets {
  const char* table;
  std::size_t settings;
  std::size_t host;
};
// Each table's array starts two bytes after its count, which is how the areas below are placed.
// The host's channel count is at 0 and its array at 2.
constexpr CountOffsets kChannels{"channels", 23, 0};
constexpr CountOffsets kTransponders{"transponders", 9'080'479, 3'632'456};
constexpr CountOffsets kSatellites{"satellites", 10'200'593, 3'968'570};
constexpr CountOffsets kRegionals{"regionals", 10'572'843, 4'340'820};
constexpr CountOffsets kFavouriteLists{"favourite lists", 10'674'913,
                                       4'442'890};
constexpr CountOffsets kProviders{"providers", 10'785'989, 4'450'366};
constexpr CountOffsets kAuxiliary{"auxiliary records", 10'921'991, 4'518'368};

class RecordCopyTest : public testing::Test {
 protected:
  Bytes host_ = Patterned(HostContext::kSize, 1);
  Bytes settings_ = Patterned(SettingsRecord::kSize, 99'991);
};

TEST_F(RecordCopyTest, SettingsToHostCopiesTheHostsAreasOnly) {
  // Most of these settings counts are at or above the host's limits, so they get clamped. The
  // host's transponder count is 3, not the marker 12345, so it is rewritten.
  SetWord(settings_, kChannels.settings, 9000);
  SetWord(settings_, kTransponders.settings, 5000);
  SetWord(settings_, kSatellites.settings, 40);
  SetWord(settings_, kRegionals.settings, 1501);
  SetWord(settings_, kFavouriteLists.settings, 7);
  SetWord(settings_, kProviders.settings, 1000);
  SetWord(settings_, kAuxiliary.settings, 40);
  SetWord(host_, kTransponders.host, 3);
  const Bytes old_host = host_;
  const Bytes old_settings = settings_;

  CopySettingsToHost(HostContextView<>(host_.data()),
                     SettingsRecordView<>(settings_.data()));

  Bytes expected_host = old_host;
  // Channels 1 to 8000 start 454 bytes in, skipping slot 0. Transponders copy 3001 slots though
  // their count clamps to 3000. Only the first 1500 satellite slots are copied, leaving the
  // information area, and 31 auxiliary records stop before the UrlList place.
  CopyAreas(old_settings, expected_host,
            {{25 + 454, 2 + 454, 8000 * 454},  // channel slot 0 stays
             {9'080'481, 3'632'458, 3001 * 112},
             {10'200'595, 3'968'572, 1500 * 248},  // slot 1500 stays
             {10'572'845, 4'340'822, 1501 * 68},
             {10'674'915, 4'442'892, 101 * 74},
             {10'785'991, 4'450'368, 1000 * 68},
             {10'921'993, 4'518'370, 31 * 20}});
  // The counts are clamped to the host's limits: 9000 to 8000, 5000 to 3000, 1501 to 1500 and 40
  // to 31, while 40 satellites, 7 lists and 1000 providers pass unchanged.
  SetWord(expected_host, kChannels.host, 8000);
  SetWord(expected_host, kTransponders.host, 3000);
  SetWord(expected_host, kSatellites.host, 40);
  SetWord(expected_host, kRegionals.host, 1500);
  SetWord(expected_host, kFavouriteLists.host, 7);
  SetWord(expected_host, kProviders.host, 1000);
  SetWord(expected_host, kAuxiliary.host, 31);
  // Offsets 44 and 46 of the information area receive the unclamped settings counts.
  SetWord(expected_host, 4'340'616, 9000);  // FullChannelCount
  SetWord(expected_host, 4'340'618, 5000);  // FullTransponderCount
  EXPECT_EQ(FirstDifference(host_, expected_host), -1);

  // The settings record takes the host's information area, nothing else.
  Bytes expected_settings = old_settings;
  // Built from old_host because the area reaches the settings record before the full counts are
  // written into the host. The settings copy therefore holds the host's earlier bytes 44 to 47.
  CopyAreas(old_host, expected_settings,
            {{kHostInformationInHost, kHostInformationInSettings, 248}});
  EXPECT_EQ(FirstDifference(settings_, expected_settings), -1);
}

TEST_F(RecordCopyTest, SettingsToHostKeepsTheHostsOwnBytes) {
  const Bytes old_host = host_;
  CopySettingsToHost(HostContextView<>(host_.data()),
                     SettingsRecordView<>(settings_.data()));
  // Channel slot 0 with the Language byte at 125.
  EXPECT_EQ(host_[125], old_host[125]);
  // Bytes 2 to 455 are channel slot 0. The next check starts at 4 518 990, the auxiliary array at
  // 4 518 370 plus 31 × 20 bytes, and runs to the end of the host.
  EXPECT_TRUE(std::equal(host_.begin() + 2, host_.begin() + 2 + 454,
                         old_host.begin() + 2));
  // UrlList, the rest of its place and the host-owned byte.
  EXPECT_TRUE(std::equal(host_.begin() + 4'518'990, host_.end(),
                         old_host.begin() + 4'518'990));
  // The information area apart from the two full counts at 44 to 47.
  const auto area = host_.begin() + kHostInformationInHost;
  const auto old_area = old_host.begin() + kHostInformationInHost;
  EXPECT_TRUE(std::equal(area, area + 44, old_area));
  EXPECT_TRUE(std::equal(area + 48, area + 248, old_area + 48));
}

TEST_F(RecordCopyTest, SettingsToHostKeepsTheTransponderMarker) {
  // With 12345 as the host's transponder count, the copy leaves that count alone. The full
  // transponder count at area offset 46 is still written.
  SetWord(host_, kTransponders.host, 12345);
  SetWord(settings_, kTransponders.settings, 200);
  CopySettingsToHost(HostContextView<>(host_.data()),
                     SettingsRecordView<>(settings_.data()));
  EXPECT_EQ(Word(host_, kTransponders.host), 12345);
  EXPECT_EQ(Word(host_, 4'340'618), 200);
}

TEST_F(RecordCopyTest, HostToSettingsCopiesTheHostsAreasOnly) {
  SetWord(host_, kChannels.host, 8000);
  // The marker is not kept in this direction: 12345 is just a count above the settings' 10000 and
  // clamps to it.
  SetWord(host_, kTransponders.host, 12345);
  SetWord(host_, kSatellites.host, 1499);
  SetWord(host_, kRegionals.host, 3);
  SetWord(host_, kFavouriteLists.host, 101);
  SetWord(host_, kProviders.host, 2000);
  SetWord(host_, kAuxiliary.host, 40);
  const Bytes old_host = host_;
  const Bytes old_settings = settings_;

  CopyHostToSettings(ConstHostContextView(host_.data()),
                     SettingsRecordView<>(settings_.data()));

  Bytes expected = old_settings;
  // Channels copy all 8001 slots, slot 0 included, and 32 auxiliary records bring the UrlList
  // place along. The last area is the single host-owned byte, right after that place (4 518 370 +
  // 640 = 4 519 010).
  CopyAreas(old_host, expected,
            {{2, 25, 8001 * 454},
             {3'632'458, 9'080'481, 3001 * 112},
             {3'968'572, 10'200'595, 1501 * 248},
             {4'340'822, 10'572'845, 1501 * 68},
             {4'442'892, 10'674'915, 101 * 74},
             {4'450'368, 10'785'991, 1000 * 68},
             {4'518'370, 10'921'993, 32 * 20},  // with the UrlList place
             {4'519'010, 10'925'993, 1}});
  // The counts are clamped to the settings limits: 8000 stays, 12345 becomes 10000, 101 becomes
  // 100, 2000 becomes 1000 and 40 becomes 32.
  SetWord(expected, kChannels.settings, 8000);
  SetWord(expected, kTransponders.settings, 10000);
  SetWord(expected, kSatellites.settings, 1499);
  SetWord(expected, kRegionals.settings, 3);
  SetWord(expected, kFavouriteLists.settings, 100);
  SetWord(expected, kProviders.settings, 1000);
  SetWord(expected, kAuxiliary.settings, 32);
  EXPECT_EQ(FirstDifference(settings_, expected), -1);
  // The host context is only read.
  EXPECT_EQ(FirstDifference(host_, old_host), -1);
}

struct CountCase {
  CountOffsets table;
  uint16_t count;
  uint16_t expected;
};

TEST(RecordCopy, SettingsToHostCutsCountsToTheHostsLimits) {
  const CountCase cases[] = {
      {kChannels, 9000, 8000},      {kChannels, 8000, 8000},
      {kChannels, 65535, 8000},     {kTransponders, 2999, 2999},
      {kTransponders, 65535, 3000}, {kSatellites, 65535, 1500},
      {kRegionals, 1501, 1500},     {kFavouriteLists, 101, 100},
      {kProviders, 65535, 1000},    {kAuxiliary, 40, 31},
      {kAuxiliary, 31, 31},         {kAuxiliary, 65535, 31},
  };
  for (const CountCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.table.table << " " << c.count);
    // Zeroed records, so only the count under test is non-zero. The host's transponder count is 0,
    // not the marker, and is clamped like the others.
    Bytes host(HostContext::kSize);
    Bytes settings(SettingsRecord::kSize);
    SetWord(settings, c.table.settings, c.count);
    CopySettingsToHost(HostContextView<>(host.data()),
                       SettingsRecordView<>(settings.data()));
    EXPECT_EQ(Word(host, c.table.host), c.expected);
  }
}

TEST(RecordCopy, SettingsToHostReportsTheFullCounts) {
  Bytes host(HostContext::kSize);
  Bytes settings(SettingsRecord::kSize);
  SetWord(settings, kChannels.settings, 65535);
  SetWord(settings, kTransponders.settings, 65535);
  CopySettingsToHost(HostContextView<>(host.data()),
                     SettingsRecordView<>(settings.data()));
  // The full counts are stored as given, 65535, without the clamp the host's own counts get.
  EXPECT_EQ(Word(host, 4'340'616), 65535);
  EXPECT_EQ(Word(host, 4'340'618), 65535);
}

TEST(RecordCopy, HostToSettingsCutsCountsToTheSettingsLimits) {
  const CountCase cases[] = {
      {kChannels, 8000, 8000},       {kChannels, 65535, 20000},
      {kTransponders, 12345, 10000}, {kTransponders, 65535, 10000},
      {kSatellites, 1501, 1500},     {kRegionals, 65535, 1500},
      {kFavouriteLists, 65535, 100}, {kProviders, 1001, 1000},
      {kAuxiliary, 40, 32},          {kAuxiliary, 31, 31},
      {kAuxiliary, 65535, 32},
  };
  for (const CountCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.table.table << " " << c.count);
    Bytes host(HostContext::kSize);
    Bytes settings(SettingsRecord::kSize);
    SetWord(host, c.table.host, c.count);
    // The settings limits differ from the host's: 20000 channels, 10000 transponders and 32
    // auxiliary records.
    CopyHostToSettings(ConstHostContextView(host.data()),
                       SettingsRecordView<>(settings.data()));
    EXPECT_EQ(Word(settings, c.table.settings), c.expected);
  }
}

}  // namespace
}  // namespace tovalu
