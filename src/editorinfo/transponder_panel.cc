// Building the transponder panel.
#include "editorinfo/transponder_panel.h"

#include <algorithm>

#include "editorinfo/layout_grid.h"

namespace tovalu {
namespace {

// Template arguments here are byte offsets inside the TTrData record.
inline constexpr PositionAt<TTrData, 0> kFirstRow{};
inline constexpr PositionAt<TTrData, 16> kValueSetRow{};
// 0 without a value set; 2, or 4 when the set holds 2.
inline constexpr IntAt<TTrData, 32> kValueSetNumber{};
inline constexpr PositionAt<TTrData, 36> kThirdRow{};
inline constexpr PositionAt<TTrData, 52> kModulationS2Row{};
inline constexpr GroupAt<TTrData, 1> kDeliverySystemGroup{};
inline constexpr PositionAt<TTrData, 148> kCornerRecord1{};
inline constexpr PositionAt<TTrData, 164> kCornerRecord2{};
inline constexpr IntAt<TTrData, 2344> kPanelWidth{};
inline constexpr IntAt<TTrData, 2348> kPanelHeight{};
inline constexpr ByteAt<TTrData, 2352> kEndFlag{};
// Group 1 is the delivery-system group, which the tests find at 664.
static_assert(TTrData::kGroups[1] == 664);

// The corner records sit left of the last column, above the row below the
// longest column; column 2 counts two rows more than it holds.
constexpr int kColumn2Extra = 2;
// Worked with the tests' numbers: Columns B column 3 gives 201. Corner x is 201 - 57 = 144, and
// the panel width is 201 + 5 = 206.
constexpr int32_t kCornerLeftOfColumn3 = 57;
constexpr int32_t kCorner1AboveRow = 25;
constexpr int32_t kCorner2AboveRow = 58;
constexpr int32_t kWidthPastColumn3 = 5;
constexpr int32_t kHeightBelowRow = 10;

}  // namespace

void BuildTransponderPanel(const FieldModel& model,
                           const PreviousCallFacts& previous,
                           RecordView<TTrData> part) {
  // Every element placed below takes the next row of column 1. When the value-set row is present,
  // it moves every later row down by one.
  RowCounters<2> rows;
  PlaceB(PositionIn(part, kFirstRow), 1, rows.Next(1));
  if (!previous.value_set.IsEmpty()) {
    PlaceB(PositionIn(part, kValueSetRow), 1, rows.Next(1));
    // Either 4 or 2 when a value set exists. Without one, the caller's zeroing leaves 0.
    part.Set(kValueSetNumber, previous.value_set.Contains(2) ? 4 : 2);
  }
  PlaceB(PositionIn(part, kThirdRow), 1, rows.Next(1));
  // A description the model reports absent takes no row and leaves its position record zero.
  if (model.IsPresent(FieldSlot::kTransponderModulationS2)) {
    PlaceB(PositionIn(part, kModulationS2Row), 1, rows.Next(1));
  }
  if (model.IsPresent(FieldSlot::kTransponderDeliverySystem)) {
    const ChoiceGroupView group = GroupIn(part, kDeliverySystemGroup);
    PlaceBChoice(group, 1, rows.Next(1));
    FillChoicesFromList(group,
                        model.list(FieldSlot::kTransponderDeliverySystem));
  }

  // The four-row example: longest = max(4, 0 + 2) = 4. below = Row(5), which is 168 in the tests.
  // Corner 1 sits at 168 - 25 = 143, corner 2 at 168 - 58 = 110, and the height is 168 + 10 = 178.
  // With only two rows, longest is still 2 because of the extra, so below is 88.
  const int longest = std::max(rows.Used(1), rows.Used(2) + kColumn2Extra);
  const int32_t below = layout_grid::Row(longest + 1);
  const int32_t column_3 = layout_grid::At(layout_grid::kColumnsB, 3);
  WritePosition(PositionIn(part, kCornerRecord1),
                column_3 - kCornerLeftOfColumn3, below - kCorner1AboveRow);
  WritePosition(PositionIn(part, kCornerRecord2),
                column_3 - kCornerLeftOfColumn3, below - kCorner2AboveRow);
  part.Set(kPanelWidth, column_3 + kWidthPastColumn3);
  part.Set(kPanelHeight, below + kHeightBelowRow);
  part.Set(kEndFlag, 1);
}

}  // namespace tovalu
