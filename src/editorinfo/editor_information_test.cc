// Tests of the record's String-field table and of the editor information copy.
#include "editorinfo/editor_information.h"

#include <algorithm>
#include <cstring>
#include <set>

#include "editorinfo/panel_layout.h"
#include "editorinfo/string_fields.h"
#include "gtest/gtest.h"
#include "hostrt/host_address.h"
#include "hostrt/host_string.h"
#include "support/le.h"

namespace tovalu {
namespace {

struct StringRange {
  uint32_t first;
  uint32_t count;  // Strings in a row from `first`
};

// The record's own String fields; the panel layout adds the 40 strings of
// its configuration area and 100 items for each of its 42 choice groups.
const StringRange kOwnStrings[] = {
    {0, 2},     {12, 3},    {28, 1},     {21556, 5 * 31},
    {22180, 2}, {22188, 1}, {22196, 52}, {22404, 101},
};

TEST(EditorInformationStrings, TableHoldsEveryStringFieldOnce) {
  const auto offsets = EditorInformationStringOffsets();
  std::set<uint32_t> expected;
  for (const StringRange& range : kOwnStrings) {
    for (uint32_t i = 0; i < range.count; ++i) {
      expected.insert(range.first + 4 * i);
    }
  }
  std::set<uint32_t> own, panels;
  for (const uint32_t offset : offsets) {
    ASSERT_LE(offset + 4, TEditorInformation::kSize);
    (offset >= 256 && offset < 20512 ? panels : own).insert(offset);
  }
  EXPECT_TRUE(std::is_sorted(offsets.begin(), offsets.end()));
  EXPECT_EQ(own, expected);
  EXPECT_EQ(panels.size(), 40u + 42u * 100u);
  EXPECT_EQ(offsets.size(), own.size() + panels.size()) << "no duplicates";
  EXPECT_TRUE(panels.contains(256 + 388)) << "configuration strings";
  EXPECT_TRUE(panels.contains(256 + 11216 + 8496 + 16 + 4 * 99))
      << "last item of the last satellite group";
  EXPECT_FALSE(std::binary_search(offsets.begin(), offsets.end(), 22836u))
      << "the capability list is no String";
}

// The layout's own release function and the table agree on its Strings.
TEST(EditorInformationStrings, PanelLayoutStringsAreThoseItsBuildersRelease) {
  constexpr std::size_t kLayout = editor_information::kPanelLayoutOffset;
  std::vector<uint8_t> record(TEditorInformation::kSize, 0xFF);
  std::vector<bool> string_byte(TEditorInformation::kSize);
  for (const uint32_t offset : EditorInformationStringOffsets()) {
    if (offset < kLayout || offset >= kLayout + TPanelLayOut::kSize) continue;
    std::fill_n(string_byte.begin() + offset, 4, true);
    std::memset(&record[offset], 0, 4);
    AssignStringField(record.data(), offset, "item");
  }
  // Bytes of 0xFF are no live string, so a release there would zero them.
  ReleasePanelLayoutStrings(record.data() + kLayout);
  for (uint32_t offset = kLayout; offset < kLayout + TPanelLayOut::kSize;
       ++offset) {
    ASSERT_EQ(record[offset], string_byte[offset] ? 0 : 0xFF)
        << "at offset " << offset;
  }
}

TEST(EditorInformationCopy, KeepsItsOwnReferencesAndReleasesOldOnes) {
  std::vector<uint8_t> record(TEditorInformation::kSize);
  AssignStringField(record.data(), 22800, "Technisat");
  const auto string_at = [](const uint8_t* bytes, std::size_t offset) {
    return static_cast<const char*>(
        hostrt::ResolveHostAddress(LoadLe<uint32_t>(bytes + offset)));
  };
  const char* maker = string_at(record.data(), 22800);
  {
    EditorInformationCopy copy;
    copy.Assign(record.data());
    EXPECT_EQ(hostrt::HostStringRefCount(maker), 2);
    EXPECT_EQ(StringFieldText(copy.data(), 22800), "Technisat");
    AssignStringField(record.data(), 22800, "Other");
    EXPECT_EQ(StringFieldText(copy.data(), 22800), "Technisat");
    hostrt::AddRefHostString(maker);  // to see the copy let go of it
    copy.Assign(record.data());
    EXPECT_EQ(hostrt::HostStringRefCount(maker), 1);
    EXPECT_EQ(StringFieldText(copy.data(), 22800), "Other");
  }
  hostrt::ReleaseHostString(maker);
  const char* other = string_at(record.data(), 22800);
  EXPECT_EQ(hostrt::HostStringRefCount(other), 1) << "the copy released it";
  ClearEditorInformation(record.data());
}

}  // namespace
}  // namespace tovalu
