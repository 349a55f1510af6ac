#include "convert/list_rebuild.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "convert/foreign_set_test_support.h"
#include "convert/record_pattern_test_support.h"
#include "gtest/gtest.h"
#include "records/fixed_text.h"
#include "records/list_positions.h"

namespace tovalu {
namespace {

using testing_support::ClearedExactly;
using testing_support::EntryBytes;
using testing_support::FillWithPattern;
using testing_support::ForeignSet;
using testing_support::RecordBytes;

using ChannelTable = settings_record::ChannelTable;
using FavouriteListTable = settings_record::FavouriteListTable;

// The 202 bytes of a channel's favourite block.
testing_support::ByteMask ListBlock() {
  return testing_support::MaskOfRange(ChannelRecord::kSize, 180, 382);
}

// A channel marked for removal loses its favourite block and nothing else;
// the pass stops at the count and at channel 8000.
TEST(ClearMarkedMemberships, ClearsTheBlockOfMarkedChannelsUpTo8000) {
  struct Case {
    uint16_t count;
    std::vector<std::size_t> cleared;
  } const cases[] = {
      {0, {}},
      {2, {1}},
      {3, {1, 3}},
      {8001, {1, 3, 8000}},
      {65535, {1, 3, 8000}},
  };
  ForeignSet set;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    FillWithPattern(set.settings());
    const auto channels = set.settings().Channels();
    channels.SetCount(c.count);
    for (const std::size_t n : {1, 3, 8000, 8001, 20000})
      channels[n].Set(channel::kDeleteMark, kDeleteMark);
    const std::vector<uint8_t> before = RecordBytes(set.settings());
    ClearMarkedMemberships(set.settings());
    std::vector<EntryBytes<ChannelTable>> blocks;
    for (const std::size_t n : c.cleared)
      blocks.emplace_back(n, n, ListBlock());
    EXPECT_TRUE(ClearedExactly(before, set.settings(), [&](std::size_t i) {
      return std::ranges::any_of(blocks, [&](const auto& b) { return b(i); });
    }));
  }
}

// The value at offset 60 is cleared on all 1500 entries the favourite-list
// area holds in front of the providers, whatever the count; the names go into
// the counted lists and nothing else changes.
TEST(StoreListNames, ClearsTheValueAt60OfAll1500EntriesAndStoresTheNames) {
  struct Case {
    uint16_t count;
    int32_t bound;
    std::size_t named;
  } const cases[] = {{0, 16, 0}, {3, 16, 3}, {20, 16, 16}, {65535, 200, 100}};
  ForeignSet set;
  ConversionSettings conversion;
  Groupings groupings;
  for (std::size_t k = 1; k <= 100; ++k)
    groupings.list_names[k] = "List " + std::to_string(k);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    conversion.list_count_bound = c.bound;
    groupings.wide_lists = false;
    FillWithPattern(set.settings());
    set.settings().FavouriteLists().SetCount(c.count);
    std::vector<uint8_t> expected = RecordBytes(set.settings());
    const SettingsRecordView<> expected_view(expected.data());
    expected_view.FavouriteLists().SetCount(static_cast<uint16_t>(c.named));
    for (std::size_t k = 1; k <= c.named; ++k) {
      StoreFixedText(
          groupings.list_names[k],
          expected_view.FavouriteLists()[k].Bytes(favourite_list::kName));
    }
    StoreListNames(set.settings(), conversion, groupings);
    EXPECT_TRUE(
        ClearedExactly(expected, set.settings(),
                       EntryBytes<FavouriteListTable>(
                           1, 1500,
                           testing_support::MaskOf(FavouriteListRecord::kSize,
                                                   {60, 61, 62, 63}))));
  }
}

}  // namespace
}  // namespace tovalu
