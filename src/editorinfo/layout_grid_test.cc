// Tests of the layout grid and its placement forms.
#include "editorinfo/layout_grid.h"

#include <functional>
#include <string>
#include <vector>

#include "editorinfo/layout_test_support.h"
#include "gtest/gtest.h"

namespace tovalu {
namespace {

using layout_testing::HostStringAt;

// Fill byte for the four bytes on each side of the record under test, so any write outside the
// record's 16 bytes shows up as a changed byte.
constexpr uint8_t kCanary = 0xAA;

// One placement call and the left and top pixels it must write.
struct PositionCase {
  const char* form;
  std::function<void(PositionView)> place;
  int32_t left;
  int32_t top;
};

TEST(LayoutGrid, PositionFormsUseTheirTables) {
  // Pixels come from the grid tables. A-offset column 3 row 6 with dx -11 and dy 4 gives 184 - 11
  // = 173 and 208 + 4 = 212. Row 11 of the 10-entry row table, column 4 of the 3-entry C table,
  // and row 0 all fall back to 1. The ordinal form writes its two numbers as they are.
  const PositionCase cases[] = {
      {"ordinal", [](PositionView r) { PlaceOrdinal(r, 6, 2); }, 6, 2},
      {"A-offset", [](PositionView r) { PlaceAOffset(r, 3, 6, -11, 4); }, 173,
       212},
      {"A-offset last cell",
       [](PositionView r) { PlaceAOffset(r, 4, 10, 0, 0); }, 272, 368},
      {"B", [](PositionView r) { PlaceB(r, 3, 2); }, 201, 48},
      {"C", [](PositionView r) { PlaceC(r, 2, 1); }, 104, 8},
      {"D", [](PositionView r) { PlaceD(r, 6, 9); }, 504, 328},
      {"row off the grid", [](PositionView r) { PlaceB(r, 1, 11); }, 8, 1},
      {"column off the grid", [](PositionView r) { PlaceC(r, 4, 0); }, 1, 1},
  };
  for (const PositionCase& c : cases) {
    SCOPED_TRACE(c.form);
    // A record between canaries: the form writes its 16 bytes and no more.
    std::vector<uint8_t> bytes(PositionRecord::kSize + 8, kCanary);
    // The 24-byte buffer holds the record at bytes 4 to 19. Only those bytes are zeroed, so the
    // canaries stay at both ends.
    std::fill(bytes.begin() + 4, bytes.end() - 4, 0);
    c.place(PositionView(bytes.data() + 4));
    std::vector<uint8_t> want(bytes.size(), kCanary);
    std::fill(want.begin() + 4, want.end() - 4, 0);
    // Record bytes 0, 4, 8 and 12 sit at buffer offsets 4, 8, 12 and 16. The grid flag must be 1,
    // unlike WritePosition, which writes 0.
    want[4] = 1;
    StoreLe<int32_t>(&want[8], c.left);
    StoreLe<int32_t>(&want[12], c.top);
    want[16] = 1;
    EXPECT_EQ(bytes, want);
  }
}

struct GroupCase {
  const char* form;
  std::function<void(ChoiceGroupView)> place;
  int32_t left;
  int32_t top;
  std::vector<std::string> items;
};

// D-switch column 4 row 2 gives 280 and 48. B-choice column 1 row 4 gives 8 and 128. A-switch
// column 2 row 3 gives 96 and 88.
TEST(LayoutGrid, ChoiceFormsFillTheirItems) {
  const GroupCase cases[] = {
      {"D-switch",
       [](ChoiceGroupView g) { PlaceDSwitch(g, 4, 2); },
       280,
       48,
       {"Off", "On"}},
      {"B-choice",
       [](ChoiceGroupView g) { PlaceBChoice(g, 1, 4); },
       8,
       128,
       {"Off"}},
      {"A-switch",
       [](ChoiceGroupView g) { PlaceASwitch(g, 2, 3); },
       96,
       88,
       {"Off", "On"}},
  };
  for (const GroupCase& c : cases) {
    SCOPED_TRACE(c.form);
    std::vector<uint8_t> bytes(TCmbConfigGroup::kSize, 0);
    const ChoiceGroupView group(bytes.data());
    c.place(group);
    EXPECT_EQ(group.Get(choice_group::kVisible), 1);
    EXPECT_EQ(group.Get(choice_group::kLeft), c.left);
    EXPECT_EQ(group.Get(choice_group::kTop), c.top);
    EXPECT_EQ(group.Get(choice_group::kNbItems),
              static_cast<int32_t>(c.items.size()));
    EXPECT_EQ(group.Get(choice_group::kMadeByGridForm), 1);
    // Item i sits at 16 + 4i. Every slot past the form's own items must read as empty text.
    for (std::size_t i = 0; i < TCmbConfigGroup::kMaxItems; ++i) {
      EXPECT_EQ(HostStringAt(bytes.data(), 16 + 4 * i),
                i < c.items.size() ? c.items[i] : "");
    }
    // The padding bytes after Visible (1 to 3) and after the grid-form byte (417 to 419) must stay
    // 0.
    for (std::size_t at : {1, 2, 3, 417, 418, 419}) EXPECT_EQ(bytes[at], 0);
    // Frees the host Strings the form made before the buffer goes away.
    ReleaseChoiceItems(group);
  }
}

// Each column counts on its own, and a column never used reports 0.
TEST(LayoutGrid, RowCountersCountPerColumn) {
  RowCounters<3> rows;
  EXPECT_EQ(rows.Next(1), 1);
  EXPECT_EQ(rows.Next(1), 2);
  EXPECT_EQ(rows.Next(3), 1);
  EXPECT_EQ(rows.Used(1), 2);
  EXPECT_EQ(rows.Used(2), 0);
  EXPECT_EQ(rows.Used(3), 1);
}

// Trace: step 2 asks to skip while column 2 (0) is shorter than column 1 (1). Column 2 gives up a
// row and becomes 1, so it is no longer fewer and the element goes to column 1 row 2. At step 6
// both columns hold 3, so no row is skipped.
TEST(LayoutGrid, BalancedColumnsFillTheShorterColumnSecond) {
  BalancedColumns columns;
  struct Step {
    bool skip;
    int column;
    int row;
  };
  const Step steps[] = {
      {false, 1, 1}, {true, 1, 2},  // column 2 gives up its first row
      {false, 2, 2}, {false, 1, 3},
      {false, 2, 3}, {true, 1, 4},  // column 2 is not the shorter: no skip
      {false, 2, 4},
  };
  int n = 0;
  for (const Step& step : steps) {
    SCOPED_TRACE(testing::Message() << "step " << ++n);
    const BalancedColumns::Cell cell = columns.Next(step.skip);
    EXPECT_EQ(cell.column, step.column);
    EXPECT_EQ(cell.row, step.row);
  }
  EXPECT_EQ(columns.Longer(), 4);
}

}  // namespace
}  // namespace tovalu
