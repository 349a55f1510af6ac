// The placement forms of the layout grid.
#include "editorinfo/layout_grid.h"

#include <initializer_list>
#include <string_view>

namespace tovalu {
namespace {

using layout_grid::At;
using layout_grid::Row;

// Besides setting the position, marks the record visible and placed by the grid.
void PlaceOnGrid(PositionView record, int32_t left, int32_t top) {
  record.Set(position::kVisible, 1);
  record.Set(position::kLeft, left);
  record.Set(position::kTop, top);
  record.Set(position::kPlacedByGrid, 1);
}

// A grid-form choice group holding `items`.
void PlaceGroup(ChoiceGroupView group, int32_t left, int32_t top,
                std::initializer_list<std::string_view> items) {
  // Items are numbered from 1, and kNbItems gets the count: {"Off", "On"} becomes items 1 and 2
  // with kNbItems 2.
  group.Set(choice_group::kVisible, 1);
  group.Set(choice_group::kLeft, left);
  group.Set(choice_group::kTop, top);
  int number = 0;
  for (std::string_view item : items) SetChoiceItem(group, ++number, item);
  group.Set(choice_group::kNbItems, number);
  group.Set(choice_group::kMadeByGridForm, 1);
}

}  // namespace

// Stores order and group directly as left and top, with no column or row lookup.
void PlaceOrdinal(PositionView record, int order, int group) {
  PlaceOnGrid(record, order, group);
}

void PlaceAOffset(PositionView record, int column, int row, int32_t dx,
                  int32_t dy) {
  // Looks up the column in kColumnsA, then adds dx and dy to the column and row positions.
  PlaceOnGrid(record, At(layout_grid::kColumnsA, column) + dx, Row(row) + dy);
}

void PlaceB(PositionView record, int column, int row) {
  PlaceOnGrid(record, At(layout_grid::kColumnsB, column), Row(row));
}

void PlaceC(PositionView record, int column, int row) {
  PlaceOnGrid(record, At(layout_grid::kColumnsC, column), Row(row));
}

void PlaceD(PositionView record, int column, int row) {
  PlaceOnGrid(record, At(layout_grid::kColumnsD, column), Row(row));
}

void PlaceDSwitch(ChoiceGroupView group, int column, int row) {
  PlaceGroup(group, At(layout_grid::kColumnsD, column), Row(row),
             {"Off", "On"});
}

void PlaceBChoice(ChoiceGroupView group, int column, int row) {
  // A single "Off" item.
  PlaceGroup(group, At(layout_grid::kColumnsB, column), Row(row), {"Off"});
}

void PlaceASwitch(ChoiceGroupView group, int column, int row) {
  PlaceGroup(group, At(layout_grid::kColumnsA, column), Row(row),
             {"Off", "On"});
}

// Column 2 is filled until it has as many rows as column 1; only then does column 1 grow. Starting
// from 0 and 0, calls give (1,1), (2,1), (1,2), (2,2). With the skip flag and first_ 3, second_ 1,
// second_ moves to 2 and the call returns (2,3). With first_ 2, second_ 1, the skip makes the
// columns equal, so the call returns (1,3).
BalancedColumns::Cell BalancedColumns::Next(bool skip_row_of_column_2) {
  if (skip_row_of_column_2 && second_ < first_) ++second_;
  if (second_ < first_) return Cell{2, ++second_};
  return Cell{1, ++first_};
}

}  // namespace tovalu
