#include "convert/satellite_rebase.h"

#include <string>
#include <vector>

#include "convert/conversion_texts.h"
#include "convert/foreign_set_test_support.h"
#include "editorinfo/working_folders.h"
#include "gtest/gtest.h"
#include "platform/fake/fake_platform.h"
#include "records/record_copy.h"

namespace tovalu {
namespace {

using testing_support::ForeignSet;

struct NewSatellite {
  int16_t position;
  uint8_t kind;
};

// The old list in the host, the new one as the load leaves it.
class RebaseTest : public ::testing::Test {
 protected:
  // Runs the first half with `old` in the host and `fresh` loaded.
  void Rebase(const std::vector<NewSatellite>& old,
              const std::vector<NewSatellite>& fresh) {
    for (const NewSatellite& s : old)
      set_.AddSatellite("Old", s.position, s.kind);
    old_count_ = old.size();
    set_.Publish();
    RebaseSatellites(
        set_.host(), set_.settings(), old_count_,
        [&](HostContextView<> host) {
          const auto satellites = host.Satellites();
          satellites.SetCount(static_cast<uint16_t>(fresh.size()));
          for (std::size_t j = 1; j <= fresh.size(); ++j) {
            satellites[j].Clear();
            StoreFixedText("New " + std::to_string(j),
                           satellites[j].Bytes(satellite::kName));
            satellites[j].Set(satellite::kPosition, fresh[j - 1].position);
            satellites[j].Set(satellite::kSatelliteKind, fresh[j - 1].kind);
          }
        },
        [&] { ++snapshots_; }, rebase_);
  }

  ForeignSet set_;
  SatelliteRebase rebase_;
  std::size_t old_count_ = 0;
  int snapshots_ = 0;
};

TEST_F(RebaseTest, MatchesByPositionWithinFiveAndByKind) {
  Rebase(
      {
          {192, 0},  // 1
          {192, 0},  // 2
          {192, 0},  // 3
          {192, 1},  // 4: terrestrial
          {130, 0},  // 5
          {-50, 0},  // 6: a western position, read unsigned
      },
      {{197, 0}, {189, 0}, {195, 0}, {191, 0}, {193, 0}, {192, 1}, {-48, 0}});
  // 192 matches 189, 195, 191 and 193; the last of them in the list wins.
  EXPECT_EQ(rebase_.map[1], 5);
  EXPECT_EQ(rebase_.map[4], 6);  // only the satellite of its own kind
  EXPECT_EQ(rebase_.map[5], 0);
  EXPECT_EQ(rebase_.map[6], 7);
  EXPECT_EQ(snapshots_, 1);
  EXPECT_EQ(set_.settings().Satellites().Count(), 7);
  EXPECT_EQ(ReadFixedText(set_.satellite(3).Bytes(satellite::kName)), "New 3");
}

TEST_F(RebaseTest, PositionTable) {
  struct Case {
    int16_t old_position;
    int16_t new_position;
    bool matches;
  } const cases[] =
      {
          {192, 195, true},  {192, 189, true}, {192, 197, false},
          {192, 187, false}, {192, 196, true}, {0, 4, true},
          {0, -1, false},  // 65535 is far from 0 when read unsigned
      };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.old_position) + " to " +
                 std::to_string(c.new_position));
    SatelliteRebase rebase;
    ForeignSet set;
    set.AddSatellite("New", c.new_position);
    rebase.old_satellites[1] = {static_cast<uint16_t>(c.old_position), 0};
    MatchSatellites(set.settings(), 1, rebase);
    EXPECT_EQ(rebase.map[1], c.matches ? 1 : 0);
  }
}

// Satellites closer than the tolerance keep apart: the one at the very
// position wins; without it the last neighbour does.
TEST_F(RebaseTest, ExactPositionWinsOverANeighbour) {
  struct Case {
    std::vector<int16_t> new_positions;
    int16_t old_position;
    uint16_t expected;
  } const cases[] = {
      {{-8, -10}, -8, 1},  // 0.8W and 1.0W both in the set
      {{-8, -10}, -10, 2},
      {{192, 193}, 192, 1},  // the later neighbour loses to the exact one
      {{193, 192, 191}, 192, 2},
      {{193, 191}, 192, 2},  // no exact one: the last neighbour
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.old_position));
    SatelliteRebase rebase;
    ForeignSet set;
    for (const int16_t position : c.new_positions)
      set.AddSatellite("New", position);
    rebase.old_satellites[1] = {static_cast<uint16_t>(c.old_position), 0};
    MatchSatellites(set.settings(), 1, rebase);
    EXPECT_EQ(rebase.map[1], c.expected);
  }
}

// The load gives an open's last channel a terrestrial or cable entry; in the
// conversion that entry is not made and the foreign channel stays where it is.
TEST_F(RebaseTest, TheLoadAddsNoEntryAndMovesNoChannel) {
  for (const uint8_t kind : {uint8_t{1}, uint8_t{2}}) {
    SCOPED_TRACE(kind);
    ForeignSet set;
    set.AddSatellite("Hot Bird 13.0E", 130);
    set.AddChannel("Rai 1", 1, 0);
    set.Publish();
    SatelliteRebase rebase;
    RebaseSatellites(
        set.host(), set.settings(), 1,
        [&](HostContextView<> host) {
          // What the load does with a config line of the stored set.
          const auto settings = set.settings();
          settings.Satellites().SetCount(2);
          settings.Satellites()[2].Set(satellite::kSatelliteKind, kind);
          settings.Channels()[1].Set(channel::kSatelliteIndex, 2);
          CopySettingsToHost(host, settings);
        },
        [] {}, rebase);
    EXPECT_EQ(set.settings().Satellites().Count(), 1);
    EXPECT_EQ(set.channel(1).Get(channel::kSatelliteIndex), 1);
    EXPECT_EQ(rebase.map[1], 1);
  }
}

// Marker channels keep what their transponder meant: one past the host's
// 3000 transponders is appended again, numbers past the table become 0.
TEST_F(RebaseTest, MarkerChannelsKeepTheirTransponderThroughTheCut) {
  ForeignSet set;
  set.AddSatellite("Astra", 192);
  for (int t = 1; t <= 3002; ++t) set.AddTransponder(1, 10000 + t, 27500);
  const uint16_t beyond = set.AddChannel("Marker", 1, 3002, 254);
  const uint16_t within = set.AddChannel("Marker in", 1, 7, 255);
  const uint16_t stale = set.AddChannel("Marker stale", 1, 0, 254);
  set.channel(stale).Set(channel::kTransponderIndex, 4000);
  const uint16_t just_past = set.AddChannel("Marker past", 1, 0, 255);
  set.channel(just_past).Set(channel::kTransponderIndex, 3003);
  set.Publish();  // the host holds 3000 transponders
  SatelliteRebase rebase;
  RebaseSatellites(
      set.host(), set.settings(), 1, [](HostContextView<>) {}, [] {}, rebase);
  ASSERT_EQ(set.settings().Transponders().Count(), 3001);
  EXPECT_EQ(set.channel(beyond).Get(channel::kTransponderIndex), 3001);
  EXPECT_EQ(set.transponder(3001).Get(transponder::kFrequency), 13002);
  EXPECT_EQ(set.channel(within).Get(channel::kTransponderIndex), 7);
  EXPECT_EQ(set.channel(stale).Get(channel::kTransponderIndex), 0);
  EXPECT_EQ(set.channel(just_past).Get(channel::kTransponderIndex), 0);
}

TEST_F(RebaseTest, KeepsTheHostTransponderCountUnlessTheLoadReplacedIt) {
  set_.AddTransponder(1, 11000, 27500);
  set_.AddTransponder(1, 11500, 27500);
  Rebase({{192, 0}}, {{192, 0}});
  EXPECT_FALSE(rebase_.transponders_loaded);
  EXPECT_EQ(set_.host().Transponders().Count(), 2);
  EXPECT_EQ(set_.settings().Transponders().Count(), 2);
}

TEST(MissingSatellites, NamesTheLastSatelliteWhenAChannelLostItsSatellite) {
  ForeignSet set;
  set.AddSatellite("Astra 19.2E", 192);
  set.AddSatellite("Hotbird 13.0E", 130);
  SatelliteRebase rebase;
  rebase.map[1] = 1;  // old satellite 2 found no new one
  set.AddChannel("On 1", 1, 0);
  EXPECT_EQ(MissingSatellitesMessage(set.settings(), 2, rebase), std::nullopt);
  set.AddChannel("Data", 2, 0, 254);  // the marker types do not count
  EXPECT_EQ(MissingSatellitesMessage(set.settings(), 2, rebase), std::nullopt);
  set.AddChannel("On 2", 2, 0);
  EXPECT_EQ(MissingSatellitesMessage(set.settings(), 2, rebase),
            std::string(kMissingSatellitesText) + "Hotbird 13.0E");
}

TEST(FreeSlots, AboveTheCountOrAtPositionZero) {
  ForeignSet set;
  set.AddSatellite("DVB-T", 0, 1);
  set.AddSatellite("Astra", 192);
  set.AddSatellite("IP-TV", 0, 12);
  ConversionSettings conversion;
  SatelliteRebase rebase;

  conversion.free_slots_above_count = 1;
  conversion.highest_free_slot = 6;
  FindFreeSlots(set.settings(), conversion, rebase);
  EXPECT_EQ(rebase.free_slots, (std::vector<uint16_t>{4, 5, 6}));
  EXPECT_EQ(rebase.free_slot_count, 3);

  conversion.highest_free_slot = 2;  // below the count: no slot
  FindFreeSlots(set.settings(), conversion, rebase);
  EXPECT_TRUE(rebase.free_slots.empty());
  EXPECT_EQ(rebase.free_slot_count, -1);

  conversion.highest_free_slot = 5000;  // at most 1000 are stored
  FindFreeSlots(set.settings(), conversion, rebase);
  EXPECT_EQ(rebase.free_slots.size(), 1000u);
  EXPECT_EQ(rebase.free_slot_count, 4997);

  conversion.free_slots_above_count = 0;
  FindFreeSlots(set.settings(), conversion, rebase);
  EXPECT_EQ(rebase.free_slots, (std::vector<uint16_t>{1, 3}));
  EXPECT_EQ(rebase.free_slot_count, 2);
}

TEST(Repoint, ChannelsToTheirNewSatelliteOrTheLast) {
  ForeignSet set;
  for (int i = 0; i < 4; ++i) set.AddSatellite("New", 10 * i);
  SatelliteRebase rebase;
  rebase.map[1] = 3;
  rebase.map[2] = 0;
  set.AddChannel("Mapped", 1, 0);
  set.AddChannel("Unmapped", 2, 0);
  const uint16_t tuned_on_none = set.AddChannel("None", 0, 0);
  set.channel(tuned_on_none).Set(channel::kFrequency, 11300);
  // A symbol rate is enough: the rest of its tuning may have been cut off.
  const uint16_t rate_only = set.AddChannel("Symbol rate only", 0, 0);
  set.channel(rate_only).Set(channel::kSymbolRate, 22000);
  set.AddChannel("Beyond the map", 1200, 0);
  set.AddChannel("Marker", 2, 0, 255);
  // No satellite and no frequency: an online service, left untuned.
  set.AddChannel("Online service", 0, 0);
  set.AddTransponder(1, 11000, 27500);
  set.AddTransponder(2, 11100, 27500);
  set.AddTransponder(1, 11200, 27500);
  RepointToNewSatellites(set.settings(), rebase);

  const uint16_t expected[] = {3, 4, 4, 4, 4, 2, 0};
  for (std::size_t n = 1; n <= 7; ++n)
    EXPECT_EQ(set.channel(n).Get(channel::kSatelliteIndex), expected[n - 1])
        << n;
  ASSERT_EQ(set.settings().Transponders().Count(), 2);
  EXPECT_EQ(set.transponder(1).Get(transponder::kFrequency), 11000);
  EXPECT_EQ(set.transponder(2).Get(transponder::kFrequency), 11200);
  EXPECT_EQ(set.transponder(2).Get(transponder::kSatelliteIndex), 3);

  rebase.transponders_loaded = true;  // loaded transponders stay as they are
  RepointToNewSatellites(set.settings(), rebase);
  EXPECT_EQ(set.transponder(2).Get(transponder::kSatelliteIndex), 3);
  EXPECT_EQ(set.settings().Transponders().Count(), 2);
}

// Dropping the transponders of unmatched satellites re-points the channels
// by the same old-to-new numbers, marker channels among them.
TEST(Repoint, MarkerChannelsFollowTheirTransponder) {
  ForeignSet set;
  for (int i = 0; i < 2; ++i) set.AddSatellite("New", 10 * i);
  SatelliteRebase rebase;
  rebase.map[1] = 1;
  rebase.map[2] = 0;
  set.AddTransponder(2, 11000, 27500);  // dropped
  set.AddTransponder(1, 11100, 27500);  // becomes 1
  set.AddChannel("Marker", 1, 2, 254);
  set.AddChannel("Marker lost", 2, 1, 255);
  RepointToNewSatellites(set.settings(), rebase);
  ASSERT_EQ(set.settings().Transponders().Count(), 1);
  EXPECT_EQ(set.channel(1).Get(channel::kTransponderIndex), 1);
  EXPECT_EQ(set.channel(2).Get(channel::kTransponderIndex), 0);
}

TEST(SnapshotStoredSet, CopiesTheStoredSetAndIgnoresFailures) {
  FakePlatform platform;
  WorkingFolders folders;
  folders.AppDataFolder = "/data/";
  folders.TempFolder = "/tmp/t/";
  platform.AddFolderChain("/tmp/t");
  SnapshotStoredSet(platform, folders, 7);  // no stored set: nothing
  EXPECT_FALSE(platform.files.count("/tmp/t/TovaluSTC7.tmp"));
  platform.files["/data/TovaluSTC.sat"] = "<?xml?>";
  SnapshotStoredSet(platform, folders, 7);
  EXPECT_EQ(platform.files["/tmp/t/TovaluSTC7.tmp"], "<?xml?>");
  platform.unwritable.insert("/tmp/t/TovaluSTC8.tmp");
  SnapshotStoredSet(platform, folders, 8);
  EXPECT_FALSE(platform.files.count("/tmp/t/TovaluSTC8.tmp"));
}

}  // namespace
}  // namespace tovalu
