// The layout grid: the pixel tables that panel elements are placed on, the
// eight placement forms, and the row counters the panel builders keep.
#ifndef TOVALU_EDITORINFO_LAYOUT_GRID_H_
#define TOVALU_EDITORINFO_LAYOUT_GRID_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "editorinfo/layout_records.h"

namespace tovalu {

namespace layout_grid {
inline constexpr std::array<int32_t, 10> kRows = {8,   48,  88,  128, 168,
                                                  208, 248, 288, 328, 368};
inline constexpr std::array<int32_t, 4> kColumnsA = {8, 96, 184, 272};
inline constexpr std::array<int32_t, 3> kColumnsB = {8, 120, 201};
inline constexpr std::array<int32_t, 3> kColumnsC = {8, 104, 208};
inline constexpr std::array<int32_t, 6> kColumnsD = {8, 88, 168, 280, 384, 504};

// Entry `number` (from 1) of a grid table; 1 outside the table, so a count
// that runs off the grid still gives a harmless pixel value.
constexpr int32_t At(std::span<const int32_t> table, int number) {
  if (number < 1 || static_cast<std::size_t>(number) > table.size()) return 1;
  return table[static_cast<std::size_t>(number) - 1];
}
constexpr int32_t Row(int number) { return At(kRows, number); }
}  // namespace layout_grid

// The eight placement forms. Column and row numbers count from 1.
// Position-record forms set Visible 1 and the grid flag.
void PlaceOrdinal(PositionView record, int order, int group);
void PlaceAOffset(PositionView record, int column, int row, int32_t dx,
                  int32_t dy);
void PlaceB(PositionView record, int column, int row);
void PlaceC(PositionView record, int column, int row);
void PlaceD(PositionView record, int column, int row);
// Choice-group forms set Visible 1, the grid-form byte and their items.
void PlaceDSwitch(ChoiceGroupView group, int column, int row);  // "Off", "On"
void PlaceBChoice(ChoiceGroupView group, int column, int row);  // "Off"
void PlaceASwitch(ChoiceGroupView group, int column, int row);  // "Off", "On"

// One row counter per column: each element takes the next row of its column.
template <std::size_t Columns>
class RowCounters {
 public:
  // The next row of `column` (from 1), counted.
  int Next(int column) { return ++rows_[Slot(column)]; }
  // The rows of `column` used so far.
  int Used(int column) const { return rows_[Slot(column)]; }

 private:
  static std::size_t Slot(int column) {
    return column >= 1 && static_cast<std::size_t>(column) <= Columns
               ? static_cast<std::size_t>(column) - 1
               : 0;
  }
  std::array<int, Columns> rows_{};
};

// Two columns filled in balance: an element goes to column 2 while it holds
// fewer elements than column 1, otherwise to column 1.
class BalancedColumns {
 public:
  struct Cell {
    int column;
    int row;
  };
  // The cell of the next element. With `skip_row_of_column_2`, column 2
  // first gives up one row when it is the shorter.
  Cell Next(bool skip_row_of_column_2 = false);
  int Used(int column) const { return column == 2 ? second_ : first_; }
  int Longer() const { return first_ > second_ ? first_ : second_; }

 private:
  int first_ = 0;
  int second_ = 0;
};

}  // namespace tovalu

#endif  // TOVALU_EDITORINFO_LAYOUT_GRID_H_
