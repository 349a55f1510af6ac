// Building the satellite panel.
#include "editorinfo/satellite_panel.h"

#include <string_view>

#include "editorinfo/layout_grid.h"

namespace tovalu {
namespace {

// The first position record of the satellite panel. It takes the first cell, which the family test
// places at left 8, top 8.
inline constexpr PositionAt<TSatData, 0> kFirstRow{};
// The width of the satellite field described at byte 6.
inline constexpr IntAt<TSatData, 16> kWord6Width{};
// Placed only when word 0 is described. It skips a row of column 2, so the first group of column 2
// sits beside it. In the family test that is the port group at top 48.
inline constexpr PositionAt<TSatData, 20> kWord0Row{};
// The index selects an entry of TSatData::kGroups. The static_assert below pins the indices the
// tests check to their byte offsets.
inline constexpr GroupAt<TSatData, 1> kDiseqcPortGroup{};
inline constexpr GroupAt<TSatData, 2> kDiseqcRepeat1Group{};
inline constexpr GroupAt<TSatData, 3> kDiseqcRepeat2Group{};
inline constexpr GroupAt<TSatData, 4> kToneSwitchGroup{};
inline constexpr GroupAt<TSatData, 16> kDiseqcPort16Group{};
inline constexpr GroupAt<TSatData, 18> kDiseqcModeGroup{};
inline constexpr PositionAt<TSatData, 8916> kCornerRecord1{};
inline constexpr PositionAt<TSatData, 8932> kCornerRecord2{};
inline constexpr IntAt<TSatData, 8948> kPanelWidth{};
inline constexpr IntAt<TSatData, 8952> kPanelHeight{};
inline constexpr ByteAt<TSatData, 8956> kEndFlag{};
static_assert(TSatData::kGroups[1] == 568 && TSatData::kGroups[4] == 1828 &&
              TSatData::kGroups[16] == 7236 && TSatData::kGroups[18] == 8076);

// AppendChoiceGroupText writes keys after these prefixes, such as Visible, Left, Top, NbItems and
// Items[n].
constexpr std::string_view kRepeat1Prefix = "Panels/SatData/FrmDiseqcRep1";
constexpr std::string_view kRepeat2Prefix = "Panels/SatData/FrmDiseqcRep2";

// The corner records sit side by side below the longer column.
constexpr int32_t kCorner1LeftOfColumn3 = 57;
// Worked example with column 3 at 184: corner 1 has left 184 - 57 = 127, corner 2 has left 127 -
// 70 = 57, and the panel width is 184 + 5 = 189.
constexpr int32_t kCornerSpacing = 70;
constexpr int32_t kCornerBelowRow = 8;
constexpr int32_t kWidthPastColumn3 = 5;
constexpr int32_t kHeightBelowRow = 43;

// Each record or group placed through this class takes the next cell of one BalancedColumns. The
// order of the calls therefore fixes every position.
class SatelliteColumns {
 public:
  SatelliteColumns(const FieldModel& model, RecordView<TSatData> part)
      : model_(model), part_(part) {}

  // Position records get no extra offset. Only the cell's column and row decide where they go.
  void PlaceRecord(PositionView record, bool skip_row_of_column_2 = false) {
    const BalancedColumns::Cell cell = columns_.Next(skip_row_of_column_2);
    PlaceAOffset(record, cell.column, cell.row, 0, 0);
  }
  // Places the group of a described field with the field's choices; returns
  // false when the field is not described.
  template <std::size_t I>
  bool PlaceChoices(GroupAt<TSatData, I> where, FieldSlot slot) {
    // An absent field takes no cell, so every later group moves up one place.
    if (!model_.IsPresent(slot)) return false;
    const ChoiceGroupView group = GroupIn(part_, where);
    const BalancedColumns::Cell cell = columns_.Next();
    PlaceASwitch(group, cell.column, cell.row);
    FillChoicesFromList(group, model_.list(slot));
    return true;
  }
  int Longer() const { return columns_.Longer(); }

 private:
  const FieldModel& model_;
  RecordView<TSatData> part_;
  BalancedColumns columns_;
};

}  // namespace

// The corners, width and height are written last, because they depend on how long the columns
// grew.
void BuildSatellitePanel(const FieldModel& model, std::vector<std::string>& lines,
                         RecordView<TSatData> part) {
  SatelliteColumns columns(model, part);
  columns.PlaceRecord(PositionIn(part, kFirstRow));
  // The width is written only when the field is described. Otherwise the byte stays 0 from the
  // caller's zeroing.
  const FieldDescription& word6 = model.description(FieldSlot::kSatelliteWord6);
  if (word6.IsPresent()) part.Set(kWord6Width, word6.width);
  if (model.IsPresent(FieldSlot::kSatelliteWord0)) {
    columns.PlaceRecord(PositionIn(part, kWord0Row),
                        /*skip_row_of_column_2=*/true);
  }
  columns.PlaceChoices(kDiseqcPortGroup, FieldSlot::kSatelliteDiseqcPort);
  columns.PlaceChoices(kDiseqcPort16Group, FieldSlot::kSatelliteDiseqcPort16);
  columns.PlaceChoices(kToneSwitchGroup, FieldSlot::kSatelliteToneSwitch);
  columns.PlaceChoices(kDiseqcModeGroup, FieldSlot::kSatelliteDiseqcMode);
  // The repeat groups are added to the text lines only when they were actually placed.
  if (columns.PlaceChoices(kDiseqcRepeat1Group,
                           FieldSlot::kSatelliteDiseqcRepeat1)) {
    AppendChoiceGroupText(lines, kRepeat1Prefix,
                          GroupIn(part, kDiseqcRepeat1Group));
  }
  if (columns.PlaceChoices(kDiseqcRepeat2Group,
                           FieldSlot::kSatelliteDiseqcRepeat2)) {
    AppendChoiceGroupText(lines, kRepeat2Prefix,
                          GroupIn(part, kDiseqcRepeat2Group));
  }

  // The row after the longer column. In the family test this comes to 168, giving corner top 176
  // and height 211. With one field fewer it comes to 128, giving 136 and 171.
  const int32_t below = layout_grid::Row(columns.Longer() + 1);
  const int32_t column_3 = layout_grid::At(layout_grid::kColumnsA, 3);
  const int32_t corner_left = column_3 - kCorner1LeftOfColumn3;
  WritePosition(PositionIn(part, kCornerRecord1), corner_left,
                below + kCornerBelowRow);
  WritePosition(PositionIn(part, kCornerRecord2), corner_left - kCornerSpacing,
                below + kCornerBelowRow);
  part.Set(kPanelWidth, column_3 + kWidthPastColumn3);
  part.Set(kPanelHeight, below + kHeightBelowRow);
  // Marks the panel as complete once all its other values are in place.
  part.Set(kEndFlag, 1);
}

}  // namespace tovalu
