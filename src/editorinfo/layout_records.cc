// Writing position records and the items of choice groups.
#include "editorinfo/layout_records.h"

#include <algorithm>

#include "hostrt/host_address.h"
#include "hostrt/host_string.h"
#include "support/le.h"

namespace tovalu {
namespace {

// The item slot for `number`, or null outside 1..100.
template <typename Byte>
Byte* ItemSlot(RecordView<TCmbConfigGroup, Byte> group, int number) {
  // Item numbers count from 1 up to kMaxItems (100). Anything else has no slot.
  if (number < 1 || number > static_cast<int>(TCmbConfigGroup::kMaxItems)) {
    return nullptr;
  }
  // Item n sits 4 * (n - 1) bytes into the items field. For example, item 3 is group bytes 24 to
  // 27.
  return group.Bytes(choice_group::kItems).data() + 4 * (number - 1);
}

}  // namespace

// An address of 0 means the slot holds no String. Zeroing the field after the release keeps a
// later release or read from reaching the freed String.
void ReleaseStringField(uint8_t* field) {
  const uint32_t address = LoadLe<uint32_t>(field);
  if (address == 0) return;
  hostrt::ReleaseHostString(
      static_cast<const char*>(hostrt::ResolveHostAddress(address)));
  StoreLe<uint32_t>(field, 0);
}

// Grid flag 0 marks a direct write. The grid forms set it to 1.
void WritePosition(PositionView record, int32_t left, int32_t top) {
  record.Set(position::kVisible, 1);
  record.Set(position::kLeft, left);
  record.Set(position::kTop, top);
  record.Set(position::kPlacedByGrid, 0);
}

// The returned view points into the host String and stays valid only while the item still holds
// that String.
std::string_view ChoiceItemText(ConstChoiceGroupView group, int number) {
  const uint8_t* slot = ItemSlot(group, number);
  if (slot == nullptr) return {};
  return hostrt::HostStringText(static_cast<const char*>(
      hostrt::ResolveHostAddress(LoadLe<uint32_t>(slot))));
}

void SetChoiceItem(ChoiceGroupView group, int number, std::string_view text) {
  uint8_t* slot = ItemSlot(group, number);
  if (slot == nullptr) return;
  char* string = hostrt::NewHostString(text);  // first, in case it throws
  // The old String is released only once the new one exists, so a failure leaves the slot
  // unchanged.
  ReleaseStringField(slot);
  StoreLe<uint32_t>(slot, hostrt::HostAddressOf(string));
}

// Walks all 100 slots whatever NbItems says, because slots beyond the count can still hold
// Strings.
void ReleaseChoiceItems(ChoiceGroupView group) {
  for (int number = 1; number <= static_cast<int>(TCmbConfigGroup::kMaxItems);
       ++number) {
    ReleaseStringField(ItemSlot(group, number));
  }
}

// NbItems drops to 0 first and rises only after each item is stored, so it never counts an
// unwritten slot. Slots past the list keep their Strings. For example, 120 shown entries store
// 100.
void FillChoicesFromList(ChoiceGroupView group, const ChoiceList& list) {
  group.Set(choice_group::kNbItems, 0);
  const std::size_t stored =
      std::min(list.ShownCount(), TCmbConfigGroup::kMaxItems);
  for (std::size_t i = 0; i < stored; ++i) {
    SetChoiceItem(group, static_cast<int>(i + 1), list.items[i]);
    group.Set(choice_group::kNbItems, static_cast<int32_t>(i + 1));
  }
}

void AppendChoiceGroupText(std::vector<std::string>& lines,
                           std::string_view prefix,
                           ConstChoiceGroupView group) {
  const std::string head(prefix);
  lines.push_back(
      head + "Visible=" + std::to_string(group.Get(choice_group::kVisible)));
  lines.push_back(head +
                  "Left=" + std::to_string(group.Get(choice_group::kLeft)));
  lines.push_back(head +
                  "Top=" + std::to_string(group.Get(choice_group::kTop)));
  const int32_t count = group.Get(choice_group::kNbItems);
  lines.push_back(head + "NbItems=" + std::to_string(count));
  // NbItems comes from record bytes, so it can be negative or above 100. A count of 5000 prints
  // 100 items, and -3 prints none.
  const int32_t shown =
      std::clamp<int32_t>(count, 0, TCmbConfigGroup::kMaxItems);
  for (int32_t i = 1; i <= shown; ++i) {
    lines.push_back(head + "Items[" + std::to_string(i) +
                    "]=" + std::string(ChoiceItemText(group, i)));
  }
}

}  // namespace tovalu
