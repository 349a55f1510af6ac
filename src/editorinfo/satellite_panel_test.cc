// Tests of the satellite panel.
#include "editorinfo/satellite_panel.h"

#include <string>
#include <vector>

#include "editorinfo/layout_test_support.h"
#include "gtest/gtest.h"

namespace tovalu {
namespace {

using layout_testing::DescribedModel;
using layout_testing::ExpectedPart;
using layout_testing::ExpectPartEquals;

// Each build assigns host Strings to group items, so the destructor releases the items of every
// group, including groups the build did not touch.
class SatellitePanelTest : public testing::Test {
 protected:
  ~SatellitePanelTest() override {
    for (std::size_t group : TSatData::kGroups) {
      ReleaseChoiceItems(ChoiceGroupView(part_.data() + group));
    }
  }
  void Build(const FieldModel& model) {
    BuildSatellitePanel(model, lines_, RecordView<TSatData>(part_.data()));
  }

  // Zeroed, as BuildSatellitePanel requires of its caller.
  std::vector<uint8_t> part_ = std::vector<uint8_t>(TSatData::kSize, 0);
  // The list starts non-empty, so the tests can check that building only appends and keeps
  // existing lines.
  std::vector<std::string> lines_ = {"existing line"};
};

// Seventeen items: "Off" followed by the ports 1 to 16, matching NbItems 17 of the group at 7236.
const std::vector<std::string> kPorts16 = {"Off", "1",  "2",  "3",  "4",  "5",
                                           "6",   "7",  "8",  "9",  "10", "11",
                                           "12",  "13", "14", "15", "16"};

// Each group entry gives the offset, left, top, item count and items. Groups at the other offsets
// are expected to stay empty.
TEST_F(SatellitePanelTest, MatchesTheFamilyTable) {
  Build(DescribedModel());
  ExpectPartEquals(
      part_, TSatData::kGroups,
      {.positions = {{0, 1, 8, 8, 1},
                     {20, 1, 8, 48, 1},
                     {8916, 1, 127, 176, 0},
                     {8932, 1, 57, 176, 0}},
       .ints = {{16, 16}, {8948, 189}, {8952, 211}},
       .bytes = {{8956, 1}},
       .groups = {
           {568, 96, 48, 5, {"Off", "1", "2", "3", "4"}},
           // The switch keeps its grid form's items; its list is empty.
           {1828, 96, 88, 0, {"Off", "On"}},
           {7236, 8, 88, 17, kPorts16},
           {8076, 8, 128, 5, {"None", "1.0", "1.1", "Motor", "Usals"}}}});
  // The described model gives no repeat groups, so nothing is appended.
  EXPECT_EQ(lines_, std::vector<std::string>{"existing line"});
}

// Without port 16, the tone switch takes its cell at left 8, top 88, and the mode group moves to
// left 96, top 88. The longer column ends a row sooner, so the corners move to top 136 and the
// height to 171. Word 6 has width 0, so offset 16 stays 0 and is absent from `ints`.
TEST_F(SatellitePanelTest, ColumnsStayInBalanceWhenAFieldIsAbsent) {
  FieldModel model = DescribedModel();
  model.mutable_description(FieldSlot::kSatelliteDiseqcPort16).width = 0;
  model.mutable_description(FieldSlot::kSatelliteWord6).width = 0;
  Build(model);
  ExpectPartEquals(
      part_, TSatData::kGroups,
      {.positions = {{0, 1, 8, 8, 1},
                     {20, 1, 8, 48, 1},
                     {8916, 1, 127, 136, 0},
                     {8932, 1, 57, 136, 0}},
       .ints = {{8948, 189}, {8952, 171}},
       .bytes = {{8956, 1}},
       .groups = {
           {568, 96, 48, 5, {"Off", "1", "2", "3", "4"}},
           {1828, 8, 88, 0, {"Off", "On"}},
           {8076, 96, 88, 5, {"None", "1.0", "1.1", "Motor", "Usals"}}}});
}

// A width of 2 makes both repeat groups described. Repeat 2's list has no items, so its text
// reports NbItems=0 and no Items lines.
TEST_F(SatellitePanelTest, DescribedRepeatGroupsAreAppendedAsText) {
  FieldModel model = DescribedModel();
  model.mutable_description(FieldSlot::kSatelliteDiseqcRepeat1).width = 2;
  model.mutable_list(FieldSlot::kSatelliteDiseqcRepeat1).items[0] = "None";
  model.mutable_list(FieldSlot::kSatelliteDiseqcRepeat1).items[1] = "Once";
  model.mutable_description(FieldSlot::kSatelliteDiseqcRepeat2).width = 2;
  Build(model);
  EXPECT_EQ(lines_, (std::vector<std::string>{
                        "existing line",
                        "Panels/SatData/FrmDiseqcRep1Visible=1",
                        "Panels/SatData/FrmDiseqcRep1Left=96",
                        "Panels/SatData/FrmDiseqcRep1Top=128",
                        "Panels/SatData/FrmDiseqcRep1NbItems=2",
                        "Panels/SatData/FrmDiseqcRep1Items[1]=None",
                        "Panels/SatData/FrmDiseqcRep1Items[2]=Once",
                        "Panels/SatData/FrmDiseqcRep2Visible=1",
                        "Panels/SatData/FrmDiseqcRep2Left=8",
                        "Panels/SatData/FrmDiseqcRep2Top=168",
                        "Panels/SatData/FrmDiseqcRep2NbItems=0",
                    }));
}

}  // namespace
}  // namespace tovalu
