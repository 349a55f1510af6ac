// Tests of choice-group items and their text form.
#include "editorinfo/layout_records.h"

#include <string>
#include <vector>

#include "editorinfo/layout_grid.h"
#include "editorinfo/layout_test_support.h"
#include "gtest/gtest.h"

namespace tovalu {
namespace {

using layout_testing::HostStringAt;

// Each test gets a zeroed 420-byte group, and any items it stored are released when the fixture is
// destroyed.
class ChoiceGroupTest : public testing::Test {
 protected:
  ~ChoiceGroupTest() override { ReleaseChoiceItems(group_); }

  // bytes_ is declared before group_, so the view is built over an already allocated buffer.
  std::vector<uint8_t> bytes_ = std::vector<uint8_t>(TCmbConfigGroup::kSize);
  ChoiceGroupView group_{bytes_.data()};
};

TEST_F(ChoiceGroupTest, ListsLongerThanAHundredStopAtItem100) {
  ChoiceList list;
  for (int i = 0; i < 120; ++i) list.items[i] = "item " + std::to_string(i + 1);
  // Byte 416 directly follows item 100's slot (16 + 400). It shows whether the fill writes past
  // the items.
  bytes_[416] = 0x5A;  // the byte after the items stays as it was
  FillChoicesFromList(group_, list);
  EXPECT_EQ(group_.Get(choice_group::kNbItems), 100);
  EXPECT_EQ(ChoiceItemText(group_, 1), "item 1");
  EXPECT_EQ(ChoiceItemText(group_, 100), "item 100");
  EXPECT_EQ(ChoiceItemText(group_, 101), "");
  EXPECT_EQ(bytes_[416], 0x5A);
}

// A-switch stores "Off" and "On" as items 1 and 2. The one-entry list replaces only item 1.
TEST_F(ChoiceGroupTest, ListItemsReplaceGridItemsAndReleaseThem) {
  PlaceASwitch(group_, 1, 1);
  const char* off = static_cast<const char*>(
      hostrt::ResolveHostAddress(LoadLe<uint32_t>(&bytes_[16])));
  hostrt::AddRefHostString(off);  // keep it alive to watch its count
  ChoiceList list;
  list.items[0] = "DVB-S";
  FillChoicesFromList(group_, list);
  EXPECT_EQ(hostrt::HostStringRefCount(off), 1);
  hostrt::ReleaseHostString(off);
  EXPECT_EQ(group_.Get(choice_group::kNbItems), 1);
  EXPECT_EQ(HostStringAt(bytes_.data(), 16), "DVB-S");
  EXPECT_EQ(HostStringAt(bytes_.data(), 20), "On");  // beyond the list: kept
}

// An empty list sets the count to 0 but leaves the old texts. Only NbItems marks which items are
// valid.
TEST_F(ChoiceGroupTest, AnEmptyListLeavesNoValidItems) {
  PlaceASwitch(group_, 2, 3);
  FillChoicesFromList(group_, ChoiceList{});
  EXPECT_EQ(group_.Get(choice_group::kNbItems), 0);
  EXPECT_EQ(ChoiceItemText(group_, 1), "Off");
}

// Numbers 0 and 101 have no slot, so no byte changes.
TEST_F(ChoiceGroupTest, ItemNumbersOutsideTheGroupAreIgnored) {
  const std::vector<uint8_t> before = bytes_;
  SetChoiceItem(group_, 0, "x");
  SetChoiceItem(group_, 101, "x");
  EXPECT_EQ(bytes_, before);
}

// Column 2 of the D table and row 3 are both 88.
TEST_F(ChoiceGroupTest, TextFormListsTheValidItems) {
  PlaceDSwitch(group_, 2, 3);
  std::vector<std::string> lines;
  AppendChoiceGroupText(lines, "P/", group_);
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "P/Visible=1", "P/Left=88", "P/Top=88", "P/NbItems=2",
                       "P/Items[1]=Off", "P/Items[2]=On"}));
}

// Four header lines plus item lines clamped at 100. The last line is for item 100.
TEST_F(ChoiceGroupTest, TextFormNeverReadsPastItem100) {
  group_.Set(choice_group::kNbItems, 5000);
  std::vector<std::string> lines;
  AppendChoiceGroupText(lines, "", group_);
  EXPECT_EQ(lines.size(), 4u + 100u);
  EXPECT_EQ(lines.back(), "Items[100]=");
}

}  // namespace
}  // namespace tovalu
