// Building the configuration area.
#include "editorinfo/config_panel.h"

#include <array>

#include "editorinfo/layout_grid.h"

namespace tovalu {
namespace {

using Condition = bool (*)(const ModelSwitches&);

// Each Condition reads only the model's switches, so whether a record is present depends on
// nothing else; Always keeps a record in every model.
bool Always(const ModelSwitches&) { return true; }
// Only the exact value 1 counts, so any other nonzero satellite_option drops the records guarded
// by it.
bool WithSatelliteOption(const ModelSwitches& s) {
  return s.satellite_option == 1;
}
bool WithChannelSwitch2(const ModelSwitches& s) {
  return s.channel_switch_2 != 0;
}
bool WithSatelliteRecords(const ModelSwitches& s) {
  return s.satellite_record_size > 0;
}
bool WithExtraRow1(const ModelSwitches& s) { return s.config_extra_row_1 != 0; }
bool WithExtraRow2(const ModelSwitches& s) { return s.config_extra_row_2 != 0; }

// An Element is a position record at `offset` within TConfig that is written only when `present`
// returns true; an absent one stays zero and takes no number or stack slot.
struct Element {
  std::size_t offset;
  Condition present;
};

// The two ordinal groups: present records are numbered 1, 2, ... in this
// order (Left = number, Top = group).
constexpr std::array<Element, 7> kOrderGroup1 = {{
    {16, Always},
    {48, Always},
    {64, Always},
    {80, Always},
    {96, WithSatelliteOption},
    {160, Always},
    {176, WithSatelliteOption},
}};
// Group 2's order is not its offset order: the record at 0 gets number 1 and the one at 32 gets
// the last number, 6.
constexpr std::array<Element, 6> kOrderGroup2 = {{
    {0, Always},
    {208, Always},
    {224, Always},
    {240, Always},
    {256, Always},
    {32, Always},
}};

// Column and row go to PlaceC unchanged; the test expects (1,1) at Left 8 Top 8, (2,2) at Left 104
// Top 48 and (1,3) at Left 8 Top 88.
struct GridCell {
  std::size_t offset;
  int column;
  int row;
};
// Records on Columns C.
constexpr std::array<GridCell, 6> kGridRecords = {{
    {272, 1, 1},
    {304, 2, 2},
    {320, 2, 1},
    {336, 3, 1},
    {352, 3, 2},
    {548, 1, 3},
}};

// The stack at Left 8: each present record takes the next Top.
constexpr int32_t kStackLeft = 8;
// Example with the described model: 596 at 220, 564 at 236, 612 at 252, 580 at 268, 676 at 284
// and, with extra row 1 off, 772 at 300.
constexpr int32_t kStackFirstTop = 220;
constexpr int32_t kStackStep = 16;
// Table order, not offset order, decides the Top, so each conditional record is placed right after
// the record listed before it; dropping one moves every later record up by kStackStep.
constexpr std::array<Element, 8> kStack = {{
    {596, Always},
    {564, WithChannelSwitch2},
    {612, Always},
    {580, WithSatelliteRecords},
    {676, Always},
    {660, WithExtraRow1},
    {772, Always},
    {756, WithExtraRow2},
}};

// A record at a fixed Left and Top, written whatever the switches say.
struct DirectRecord {
  std::size_t offset;
  int32_t left;
  int32_t top;
};
constexpr std::array<DirectRecord, 1> kDirectRecords = {{{788, 470, 240}}};

// These four numbers are written as constants whatever the model holds.
inline constexpr IntAt<TConfig, 804> kNumber804{};
inline constexpr IntAt<TConfig, 808> kNumber808{};
inline constexpr IntAt<TConfig, 812> kNumber812{};
inline constexpr IntAt<TConfig, 816> kNumber816{};
// The Top after the stack plus the last numbers of both ordinal groups.
inline constexpr IntAt<TConfig, 820> kStackEnd{};

// At compile time, every table's offsets must satisfy PositionsFit for TConfig, so a table edit
// that fails it stops the build.
static_assert(PositionsFit<TConfig>(kOrderGroup1) &&
              PositionsFit<TConfig>(kOrderGroup2) &&
              PositionsFit<TConfig>(kGridRecords) &&
              PositionsFit<TConfig>(kStack) &&
              PositionsFit<TConfig>(kDirectRecords));
// The string area lies between the grid records and the stack.
static_assert(352 + PositionRecord::kSize <= config::kStrings.kOffset &&
              config::kStrings.kOffset + config::kStrings.kSize <= 548);
// The int at 820 and four more bytes close the area: 820 + 4 + 4 = 828.
static_assert(kStackEnd.kOffset + 4 + 4 == TConfig::kSize);

// Numbers the present records of `group` as ordinal group `group_number`;
// returns the last number given.
template <std::size_t N>
int PlaceOrdinalGroup(RecordView<TConfig> part,
                      const std::array<Element, N>& group, int group_number,
                      const ModelSwitches& switches) {
  // Starting at 0 and pre-incrementing gives the first present record number 1; a group with
  // nothing present returns 0.
  int number = 0;
  for (const Element& element : group) {
    // Skipping without a number closes up the order; with satellite_option 0, the record at 160
    // becomes 5 instead of 6.
    if (!element.present(switches)) continue;
    PlaceOrdinal(PositionAtOffset(part, element.offset), ++number,
                 group_number);
  }
  return number;
}

}  // namespace

// The switches are read once, and every table is written in a fixed order; only the ordinal groups
// and the stack depend on them.
void BuildConfigPanel(const FieldModel& model, RecordView<TConfig> part) {
  const ModelSwitches& switches = model.switches();
  // The last number of each group is kept for the sum written at kStackEnd.
  const int last_of_group_1 =
      PlaceOrdinalGroup(part, kOrderGroup1, 1, switches);
  const int last_of_group_2 =
      PlaceOrdinalGroup(part, kOrderGroup2, 2, switches);

  // Grid records have no condition; all six are written in every model.
  for (const GridCell& cell : kGridRecords) {
    PlaceC(PositionAtOffset(part, cell.offset), cell.column, cell.row);
  }

  // `top` always holds the next free Top, so after the loop it is one step past the last placed
  // record.
  int32_t top = kStackFirstTop;
  for (const Element& element : kStack) {
    if (!element.present(switches)) continue;
    WritePosition(PositionAtOffset(part, element.offset), kStackLeft, top);
    top += kStackStep;
  }
  for (const DirectRecord& record : kDirectRecords) {
    WritePosition(PositionAtOffset(part, record.offset), record.left,
                  record.top);
  }

  // Written after the records, but these offsets lie past every table, so the order does not
  // matter.
  part.Set(kNumber804, 537);
  part.Set(kNumber808, 455);
  part.Set(kNumber812, 0);
  part.Set(kNumber816, 65535);
  // With the described model: 316 after the stack plus 6 plus 7 gives 329.
  part.Set(kStackEnd, top + last_of_group_2 + last_of_group_1);
}

}  // namespace tovalu
