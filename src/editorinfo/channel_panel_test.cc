// Tests of the channel panel.
#include "editorinfo/channel_panel.h"

#include <functional>
#include <vector>

#include "editorinfo/layout_test_support.h"
#include "gtest/gtest.h"

namespace tovalu {
namespace {

using layout_testing::DescribedModel;
using layout_testing::ExpectedPart;
using layout_testing::ExpectPartEquals;
using layout_testing::LaterCall;

// Builds into a zeroed part, as BuildChannelPanel requires, and returns the whole part so that the
// tests can compare every byte.
std::vector<uint8_t> Build(const FieldModel& model,
                           const PreviousCallFacts& previous) {
  std::vector<uint8_t> part(TChData::kSize, 0);
  BuildChannelPanel(model, previous, RecordView<TChData>(part.data()));
  return part;
}

// With no plug-in name from a previous call, the builder returns before it writes anything.
TEST(ChannelPanel, FirstCallLeavesThePartZero) {
  const std::vector<uint8_t> part =
      Build(DescribedModel(), PreviousCallFacts{});
  EXPECT_EQ(part, std::vector<uint8_t>(TChData::kSize, 0));
}

// Column 1 holds three rows (y 8, 48, 88), and the record beside it takes column 2 at that last
// row. Column 3 holds five data-service records and the bit-24 record, six rows in all. The row
// below the longest column is therefore row 7: the corners sit 12 above it at 236 and the height
// ends 21 below it at 269, so that row lies at 248.
TEST(ChannelPanel, LaterCallsMatchTheFamilyTable) {
  const ExpectedPart expected{
      .positions = {{0, 1, 8, 8, 1},
                    {20, 1, 8, 48, 1},
                    {84, 1, 8, 88, 1},
                    {196, 1, 88, 88, 1},
                    {632, 1, 168, 48, 1},
                    {648, 1, 168, 128, 1},
                    {664, 1, 168, 88, 1},
                    {680, 1, 168, 168, 1},
                    {760, 1, 168, 8, 1},
                    {856, 1, 173, 212, 1},
                    {6216, 1, 215, 236, 0},
                    {6232, 1, 145, 236, 0}},
      .ints = {{16, 16}, {6264, 288}, {6268, 269}},
  };
  ExpectPartEquals(Build(DescribedModel(), LaterCall()), TChData::kGroups,
                   expected);
}

struct AbsenceCase {
  const char* name;
  std::function<void(FieldModel&)> change;
  ExpectedPart expected;
};

TEST(ChannelPanel, AbsentElementsMoveTheFollowingOnesUp) {
  const AbsenceCase cases[] = {
      {"field 24.2 absent: no record at 856, corners and height move up",
       [](FieldModel& m) {
         // Column 3 then ends at row 5, one row higher, so the corners and the height all drop by
         // 40.
         m.mutable_description(FieldSlot::kChannelBit24).width = 0;
       },
       {.positions = {{0, 1, 8, 8, 1},
                      {20, 1, 8, 48, 1},
                      {84, 1, 8, 88, 1},
                      {196, 1, 88, 88, 1},
                      {632, 1, 168, 48, 1},
                      {648, 1, 168, 128, 1},
                      {664, 1, 168, 88, 1},
                      {680, 1, 168, 168, 1},
                      {760, 1, 168, 8, 1},
                      {6216, 1, 215, 196, 0},
                      {6232, 1, 145, 196, 0}},
        .ints = {{16, 16}, {6264, 288}, {6268, 229}}}},
      {"no data service and no switch 1: column 3 empty, column 1 closes up",
       [](FieldModel& m) {
         m.mutable_switches().data_service_name.clear();
         m.mutable_switches().channel_switch_1 = 0;
         // Column 1 keeps only its first row and word 2, which moves up to y 48. The expected ints
         // leave out offset 16, so a width of -16 must not be written. The bit-24 record takes row
         // 1 of column 3 at y 12, and the row below is row 3.
         m.mutable_description(FieldSlot::kChannelWord8).width = -16;
       },
       {.positions = {{0, 1, 8, 8, 1},
                      {84, 1, 8, 48, 1},
                      {196, 1, 88, 48, 1},
                      {856, 1, 173, 12, 1},
                      {6216, 1, 215, 76, 0},
                      {6232, 1, 145, 76, 0}},
        .ints = {{6264, 288}, {6268, 109}}}},
  };
  for (const AbsenceCase& c : cases) {
    SCOPED_TRACE(c.name);
    FieldModel model = DescribedModel();
    c.change(model);
    ExpectPartEquals(Build(model, LaterCall()), TChData::kGroups, c.expected);
  }
}

}  // namespace
}  // namespace tovalu
