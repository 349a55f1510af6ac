// Tests of the configuration area.
#include "editorinfo/config_panel.h"

#include <vector>

#include "editorinfo/layout_test_support.h"
#include "gtest/gtest.h"

namespace tovalu {
namespace {

using layout_testing::DescribedModel;
using layout_testing::ExpectedPart;
using layout_testing::ExpectPartEquals;

// BuildConfigPanel expects a zeroed area, so the buffer starts as kSize zero bytes; absent records
// are expected to stay zero.
std::vector<uint8_t> Build(const FieldModel& model) {
  std::vector<uint8_t> part(TConfig::kSize, 0);
  BuildConfigPanel(model, RecordView<TConfig>(part.data()));
  return part;
}

// In each position the offset comes first and Left and Top are the third and fourth values; offset
// 756 is missing because the described model leaves extra row 2 off.
TEST(ConfigPanel, MatchesTheFamilyTable) {
  // 820 holds 329: the stack ends at 316, group 2 ends at 6 and group 1 at 7.
  const ExpectedPart expected{
      .positions =
          {{0, 1, 1, 2, 1},     {16, 1, 1, 1, 1},     {32, 1, 6, 2, 1},
           {48, 1, 2, 1, 1},    {64, 1, 3, 1, 1},     {80, 1, 4, 1, 1},
           {96, 1, 5, 1, 1},    {160, 1, 6, 1, 1},    {176, 1, 7, 1, 1},
           {208, 1, 2, 2, 1},   {224, 1, 3, 2, 1},    {240, 1, 4, 2, 1},
           {256, 1, 5, 2, 1},   {272, 1, 8, 8, 1},    {304, 1, 104, 48, 1},
           {320, 1, 104, 8, 1}, {336, 1, 208, 8, 1},  {352, 1, 208, 48, 1},
           {548, 1, 8, 88, 1},  {564, 1, 8, 236, 0},  {580, 1, 8, 268, 0},
           {596, 1, 8, 220, 0}, {612, 1, 8, 252, 0},  {676, 1, 8, 284, 0},
           {772, 1, 8, 300, 0}, {788, 1, 470, 240, 0}},
      .ints = {{804, 537}, {808, 455}, {812, 0}, {816, 65535}, {820, 329}},
  };
  // Compares the built bytes against the expected positions and ints.
  ExpectPartEquals(Build(DescribedModel()), TConfig::kGroups, expected);
}

// Absent switches drop their records; the stack and the ordinal numbers close
// up behind them.
TEST(ConfigPanel, AbsentSwitchesCloseUpTheStackAndTheOrder) {
  // Dropping satellite_option removes 96 and 176 from group 1, so 160 moves to number 5; dropping
  // channel_switch_2 lets 612 take Top 236, and extra row 1 puts 660 at 284, right after 676.
  FieldModel model = DescribedModel();
  model.mutable_switches().satellite_option = 0;
  model.mutable_switches().channel_switch_2 = 0;
  model.mutable_switches().config_extra_row_1 = 1;
  const ExpectedPart expected{
      .positions =
          {{0, 1, 1, 2, 1},      {16, 1, 1, 1, 1},    {32, 1, 6, 2, 1},
           {48, 1, 2, 1, 1},     {64, 1, 3, 1, 1},    {80, 1, 4, 1, 1},
           {160, 1, 5, 1, 1},    {208, 1, 2, 2, 1},   {224, 1, 3, 2, 1},
           {240, 1, 4, 2, 1},    {256, 1, 5, 2, 1},   {272, 1, 8, 8, 1},
           {304, 1, 104, 48, 1}, {320, 1, 104, 8, 1}, {336, 1, 208, 8, 1},
           {352, 1, 208, 48, 1}, {548, 1, 8, 88, 1},  {580, 1, 8, 252, 0},
           {596, 1, 8, 220, 0},  {612, 1, 8, 236, 0}, {660, 1, 8, 284, 0},
           {676, 1, 8, 268, 0},  {772, 1, 8, 300, 0}, {788, 1, 470, 240, 0}},
      // 316 after the stack, plus 6 and 5.
      .ints = {{804, 537}, {808, 455}, {812, 0}, {816, 65535}, {820, 327}},
  };
  // Builds a fresh zeroed area from the changed model.
  ExpectPartEquals(Build(model), TConfig::kGroups, expected);
}

}  // namespace
}  // namespace tovalu
