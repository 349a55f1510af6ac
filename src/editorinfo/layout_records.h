// The two element records of the panel layout: the position record of a
// control and TCmbConfigGroup, a choice control with up to 100 host Strings.
#ifndef TOVALU_EDITORINFO_LAYOUT_RECORDS_H_
#define TOVALU_EDITORINFO_LAYOUT_RECORDS_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "editorinfo/field_model.h"
#include "records/field.h"

namespace tovalu {

// Where a control sits and whether it is shown.
struct PositionRecord {
  static constexpr std::size_t kSize = 16;
};
namespace position {
inline constexpr Field<PositionRecord, uint8_t, 0> kVisible{};
inline constexpr Field<PositionRecord, int32_t, 4> kLeft{};  // pixels
inline constexpr Field<PositionRecord, int32_t, 8> kTop{};   // pixels
// 1 when placed through the layout grid, 0 when written directly.
inline constexpr Field<PositionRecord, uint8_t, 12> kPlacedByGrid{};
static_assert(kPlacedByGrid.kOffset + 4 == PositionRecord::kSize);
}  // namespace position

// A choice control: position, the number of valid choices and their texts.
struct TCmbConfigGroup {
  static constexpr std::size_t kSize = 420;
  static constexpr std::size_t kMaxItems = 100;
};
namespace choice_group {
inline constexpr Field<TCmbConfigGroup, uint8_t, 0> kVisible{};
inline constexpr Field<TCmbConfigGroup, int32_t, 4> kLeft{};
inline constexpr Field<TCmbConfigGroup, int32_t, 8> kTop{};
inline constexpr Field<TCmbConfigGroup, int32_t, 12> kNbItems{};
// Items 1 to 100, each a 32-bit host String address.
inline constexpr ByteField<TCmbConfigGroup, 16, 4 * TCmbConfigGroup::kMaxItems>
    kItems{};
// 1 when one of the grid forms made the group.
inline constexpr Field<TCmbConfigGroup, uint8_t, 416> kMadeByGridForm{};
static_assert(kNbItems.kOffset + 4 == kItems.kOffset);
static_assert(kItems.kOffset + kItems.kSize == kMadeByGridForm.kOffset);
static_assert(kMadeByGridForm.kOffset + 4 == TCmbConfigGroup::kSize);
}  // namespace choice_group

using PositionView = RecordView<PositionRecord>;
using ChoiceGroupView = RecordView<TCmbConfigGroup>;
using ConstChoiceGroupView = RecordView<TCmbConfigGroup, const uint8_t>;

// Releases the host String whose 32-bit address is stored at `field` and
// sets the field to 0.
void ReleaseStringField(uint8_t* field);

// Writes a position record directly (not through the grid).
void WritePosition(PositionView record, int32_t left, int32_t top);

// The text of item `number` (1 to 100); empty outside that range.
std::string_view ChoiceItemText(ConstChoiceGroupView group, int number);
// Stores `text` as item `number` (1 to 100; others are ignored), releasing the
// String it held.
void SetChoiceItem(ChoiceGroupView group, int number, std::string_view text);
// Releases and empties all 100 items.
void ReleaseChoiceItems(ChoiceGroupView group);

// Fills the items from a model list: NbItems 0, then one item per shown entry
// in order. Items past the 100th are not stored and NbItems stops at 100.
void FillChoicesFromList(ChoiceGroupView group, const ChoiceList& list);

// The text form of a group, appended to `lines`: prefix + "Visible=", "Left=",
// "Top=", "NbItems=" and "Items[i]=" for i = 1..NbItems (at most 100).
void AppendChoiceGroupText(std::vector<std::string>& lines,
                           std::string_view prefix, ConstChoiceGroupView group);

// Choice groups inside a panel part, by offset; ascending and disjoint.
template <std::size_t N>
using GroupOffsets = std::array<std::size_t, N>;

// True when [offset, offset + size) lies in a part of `part_size` bytes and
// meets none of `groups`.
template <std::size_t N>
constexpr bool ClearOfGroups(const GroupOffsets<N>& groups,
                             std::size_t part_size, std::size_t offset,
                             std::size_t size) {
  if (offset + size > part_size) return false;
  for (std::size_t group : groups) {
    if (offset < group + TCmbConfigGroup::kSize && group < offset + size) {
      return false;
    }
  }
  return true;
}

// True when the groups ascend without overlapping and end inside the part.
template <std::size_t N>
constexpr bool GroupsFit(const GroupOffsets<N>& groups, std::size_t part_size) {
  for (std::size_t i = 0; i < N; ++i) {
    if (groups[i] + TCmbConfigGroup::kSize > part_size) return false;
    if (i > 0 && groups[i - 1] + TCmbConfigGroup::kSize > groups[i]) {
      return false;
    }
  }
  return true;
}

// A position record at `Offset` of `Part`, checked at compile time to lie in
// the part and clear of its choice groups.
template <typename Part, std::size_t Offset>
struct PositionAt : ByteField<Part, Offset, PositionRecord::kSize> {
  static_assert(ClearOfGroups(Part::kGroups, Part::kSize, Offset,
                              PositionRecord::kSize),
                "position record overlaps a choice group");
};
// An i32 of `Part` outside its choice groups.
template <typename Part, std::size_t Offset>
struct IntAt : Field<Part, int32_t, Offset> {
  static_assert(ClearOfGroups(Part::kGroups, Part::kSize, Offset, 4),
                "integer overlaps a choice group");
};
// A byte of `Part` outside its choice groups.
template <typename Part, std::size_t Offset>
struct ByteAt : Field<Part, uint8_t, Offset> {
  static_assert(ClearOfGroups(Part::kGroups, Part::kSize, Offset, 1),
                "byte overlaps a choice group");
};
// Choice group number `Index` (from 0) of `Part`.
template <typename Part, std::size_t Index>
struct GroupAt : ByteField<Part, Part::kGroups[Index], TCmbConfigGroup::kSize> {
};

// True when every entry of `table` (each with an `offset`) names a position
// record inside `Part` and clear of its choice groups.
template <typename Part, typename Table>
constexpr bool PositionsFit(const Table& table) {
  for (const auto& entry : table) {
    if (!ClearOfGroups(Part::kGroups, Part::kSize, entry.offset,
                       PositionRecord::kSize)) {
      return false;
    }
  }
  return true;
}
// The position record at an offset of a table checked with PositionsFit.
template <typename Part>
PositionView PositionAtOffset(RecordView<Part> part, std::size_t offset) {
  return PositionView(part.data() + offset);
}

// Views of a part's elements.
template <typename Part, std::size_t O>
PositionView PositionIn(RecordView<Part> part, PositionAt<Part, O>) {
  return PositionView(part.data() + O);
}
template <typename Part, std::size_t I>
ChoiceGroupView GroupIn(RecordView<Part> part, GroupAt<Part, I>) {
  return ChoiceGroupView(part.data() + Part::kGroups[I]);
}

}  // namespace tovalu

#endif  // TOVALU_EDITORINFO_LAYOUT_RECORDS_H_
