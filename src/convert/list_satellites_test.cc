#include "convert/list_satellites.h"

#include <cstdint>
#include <memory>

#include "convert/foreign_set_test_support.h"
#include "gtest/gtest.h"
#include "records/list_positions.h"

namespace tovalu {
namespace {

using testing_support::ForeignSet;

// A channel whose transponder number lies past the count names no
// transponder: whatever the slot behind the count holds, its duplicate keeps
// the source's satellite and number and no transponder is copied.
TEST(DuplicateListsOntoSatellites, FollowsNoSlotPastTheTransponderCount) {
  for (const uint16_t stale_link : {0, 1}) {
    SCOPED_TRACE(stale_link);
    ForeignSet set;
    set.AddSatellite("Astra", 192);
    set.AddSatellite("Free", 0);
    set.AddTransponder(1, 11000, 27500);
    set.AddTransponder(1, 12000, 27500);
    set.transponder(2).Set(transponder::kFrequencyFraction, stale_link);
    set.settings().Transponders().SetCount(1);  // slot 2 is stale
    const uint16_t n = set.AddChannel("Stale", 1, 2);

    auto backup = std::make_unique<ChannelBackup>();
    backup->Take(set.settings(), 1);
    JoinList((*backup)[n], ListPositionForm::kCompact, 1, 1);
    Groupings groupings;
    groupings.g0 = 1;
    groupings.list_source_names = {"Kids"};
    SatelliteRebase rebase;
    rebase.free_slots = {2};
    rebase.free_slot_count = 1;
    ConversionSettings conversion;
    conversion.keep_duplicate_satellites = 1;
    BackupNumbers numbers = OwnBackupNumbers(1);

    DuplicateListsOntoSatellites(set.settings(), conversion, groupings, rebase,
                                 *backup, 1, numbers);
    ASSERT_EQ(set.settings().Channels().Count(), 2);
    EXPECT_EQ(set.channel(2).Get(channel::kTransponderIndex), 2);
    EXPECT_EQ(set.channel(2).Get(channel::kSatelliteIndex), 1);
    EXPECT_EQ(set.settings().Transponders().Count(), 1);
    EXPECT_EQ(set.transponder(2).Get(transponder::kFrequencyFraction),
              stale_link);
  }
}

}  // namespace
}  // namespace tovalu
