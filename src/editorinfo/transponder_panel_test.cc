// Tests of the transponder panel.
#include "editorinfo/transponder_panel.h"

#include <vector>

#include "editorinfo/layout_test_support.h"
#include "gtest/gtest.h"

namespace tovalu {
namespace {

using layout_testing::DescribedModel;
using layout_testing::ExpectedPart;
using layout_testing::ExpectPartEquals;
using layout_testing::LaterCall;

// Builds the part and checks it, releasing its strings afterwards.
void ExpectBuilt(const FieldModel& model, const PreviousCallFacts& previous,
                 const ExpectedPart& expected) {
  // The record starts zeroed because BuildTransponderPanel writes only what it places.
  std::vector<uint8_t> part(TTrData::kSize, 0);
  BuildTransponderPanel(model, previous, RecordView<TTrData>(part.data()));
  ExpectPartEquals(part, TTrData::kGroups, expected);
  // Releases the choice items of all five groups, empty ones too, so the strings from
  // FillChoicesFromList do not outlive the test.
  for (std::size_t group : TTrData::kGroups) {
    ReleaseChoiceItems(ChoiceGroupView(part.data() + group));
  }
}

TEST(TransponderPanel, FirstCallHasNoValueSetRow) {
  // Empty facts: no value-set row, so the number at 32 stays 0. The four rows take y 8, 48, 88 and
  // 128, giving below 168, corners 143 and 110, and height 178.
  ExpectBuilt(DescribedModel(), PreviousCallFacts{},
              {.positions = {{0, 1, 8, 8, 1},
                             {36, 1, 8, 48, 1},
                             {52, 1, 8, 88, 1},
                             {148, 1, 144, 143, 0},
                             {164, 1, 144, 110, 0}},
               .ints = {{32, 0}, {2344, 206}, {2348, 178}},
               .bytes = {{2352, 1}},
               .groups = {{664, 8, 128, 2, {"DVB-S", "DVB-S2"}}}});
}

TEST(TransponderPanel, LaterCallsShiftRowsBelowTheValueSetRow) {
  // LaterCall's value set is not empty and lacks 2. The row at 16 therefore takes y 48 and the
  // number is 2. Each later row, the corners and the height move down by 40.
  ExpectBuilt(DescribedModel(), LaterCall(),
              {.positions = {{0, 1, 8, 8, 1},
                             {16, 1, 8, 48, 1},
                             {36, 1, 8, 88, 1},
                             {52, 1, 8, 128, 1},
                             {148, 1, 144, 183, 0},
                             {164, 1, 144, 150, 0}},
               .ints = {{32, 2}, {2344, 206}, {2348, 218}},
               .bytes = {{2352, 1}},
               .groups = {{664, 8, 168, 2, {"DVB-S", "DVB-S2"}}}});
}

TEST(TransponderPanel, ValueSetHoldingTwoGivesFour) {
  PreviousCallFacts previous = LaterCall();
  // Bit 2 of the first byte set makes Contains(2) true, so the panel stores 4 instead of 2.
  previous.value_set.bits[0] = 0b100;  // {2}
  std::vector<uint8_t> part(TTrData::kSize, 0);
  BuildTransponderPanel(DescribedModel(), previous,
                        RecordView<TTrData>(part.data()));
  EXPECT_EQ(LoadLe<int32_t>(&part[32]), 4);
  // Only the delivery-system group at 664 receives choice items here, so it alone is released.
  ReleaseChoiceItems(ChoiceGroupView(part.data() + 664));
}

TEST(TransponderPanel, AbsentDescriptionsRemoveTheirElements) {
  FieldModel model = DescribedModel();
  // Width 0 and width -8 both count as absent. Only two rows remain, so below is 88 and the height
  // is 98.
  model.mutable_description(FieldSlot::kTransponderModulationS2).width = 0;
  model.mutable_description(FieldSlot::kTransponderDeliverySystem).width = -8;
  ExpectBuilt(model, PreviousCallFacts{},
              {.positions = {{0, 1, 8, 8, 1},
                             {36, 1, 8, 48, 1},
                             {148, 1, 144, 63, 0},
                             {164, 1, 144, 30, 0}},
               .ints = {{2344, 206}, {2348, 98}},
               .bytes = {{2352, 1}}});
}

}  // namespace
}  // namespace tovalu
