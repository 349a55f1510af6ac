// Building the channel panel.
#include "editorinfo/channel_panel.h"

#include <algorithm>
#include <array>

#include "editorinfo/layout_grid.h"

namespace tovalu {
namespace {

inline constexpr PositionAt<TChData, 0> kFirstRow{};
// The width of the channel field described at byte 8.
inline constexpr IntAt<TChData, 16> kWord8Width{};
inline constexpr PositionAt<TChData, 20> kSwitch1Row{};
inline constexpr PositionAt<TChData, 84> kWord2Row{};
// Sits in column 2 beside the last record of column 1.
inline constexpr PositionAt<TChData, 196> kBesideColumn1{};
inline constexpr PositionAt<TChData, 856> kBit24Row{};
inline constexpr PositionAt<TChData, 6216> kCornerRecord1{};
inline constexpr PositionAt<TChData, 6232> kCornerRecord2{};
inline constexpr IntAt<TChData, 6264> kPanelWidth{};
inline constexpr IntAt<TChData, 6268> kPanelHeight{};

// Column 3 (Columns D), filled when the data-service name is not empty.
struct Element {
  std::size_t offset;
};
constexpr std::array<Element, 5> kDataServiceColumn = {
    {{760}, {632}, {664}, {648}, {680}}};
static_assert(PositionsFit<TChData>(kDataServiceColumn));

// The record under column 3 sits off its grid cell.
constexpr int32_t kBit24Dx = -11;
constexpr int32_t kBit24Dy = 4;
// The two corner records and the panel size, from the row below the longest
// column.
constexpr int32_t kWidth = 288;
constexpr int32_t kCornerLeft1 = 215;
constexpr int32_t kCornerLeft2 = 145;
constexpr int32_t kCornerAboveRow = 12;
constexpr int32_t kHeightBelowRow = 21;

}  // namespace

void BuildChannelPanel(const FieldModel& model, const PreviousCallFacts& previous,
                       RecordView<TChData> part) {
  if (!previous.has_plugin_name) return;
  RowCounters<3> rows;

  PlaceD(PositionIn(part, kFirstRow), 1, rows.Next(1));
  const FieldDescription& word8 = model.description(FieldSlot::kChannelWord8);
  if (word8.IsPresent()) part.Set(kWord8Width, word8.width);
  if (model.switches().channel_switch_1 != 0) {
    PlaceD(PositionIn(part, kSwitch1Row), 1, rows.Next(1));
  }
  if (model.IsPresent(FieldSlot::kChannelWord2)) {
    PlaceD(PositionIn(part, kWord2Row), 1, rows.Next(1));
  }
  PlaceD(PositionIn(part, kBesideColumn1), 2, rows.Used(1));

  if (!model.switches().data_service_name.empty()) {
    for (const Element& element : kDataServiceColumn) {
      PlaceD(PositionAtOffset(part, element.offset), 3, rows.Next(3));
    }
  }
  if (model.IsPresent(FieldSlot::kChannelBit24)) {
    PlaceAOffset(PositionIn(part, kBit24Row), 3, rows.Next(3), kBit24Dx,
                 kBit24Dy);
  }

  const int32_t below =
      layout_grid::Row(std::max(rows.Used(1), rows.Used(3)) + 1);
  WritePosition(PositionIn(part, kCornerRecord1), kCornerLeft1,
                below - kCornerAboveRow);
  WritePosition(PositionIn(part, kCornerRecord2), kCornerLeft2,
                below - kCornerAboveRow);
  part.Set(kPanelWidth, kWidth);
  part.Set(kPanelHeight, below + kHeightBelowRow);
}

}  // namespace tovalu
