// The string-list object: a header block and a growing block of string
// addresses.
#include "hostrt/host_string_list.h"

#include <new>

#include "hostrt/host_address.h"
#include "hostrt/host_memory.h"
#include "hostrt/host_string.h"

namespace tovalu::hostrt {
namespace {

// list->items holds a 32-bit host address, not a pointer, so every access to the items block goes
// through ResolveHostAddress.
uint32_t* Items(const TovaluStringList* list) {
  return static_cast<uint32_t*>(ResolveHostAddress(list->items));
}

// Every entry point checks this first: a null list, a block without the magic value, or a count
// outside 0..capacity makes the call do nothing. A list that has capacity but whose items block
// does not resolve is rejected too.
bool IsStringList(const TovaluStringList* list) {
  return list != nullptr && list->magic == TOVALU_STRING_LIST_MAGIC &&
         list->count >= 0 && list->count <= list->capacity &&
         (list->capacity == 0 || Items(list) != nullptr);
}

}  // namespace

TovaluStringList* NewHostStringList() {
  auto* list = static_cast<TovaluStringList*>(
      Memory().GetMem(static_cast<int32_t>(sizeof(TovaluStringList))));
  if (list == nullptr) throw std::bad_alloc();
  *list = TovaluStringList{TOVALU_STRING_LIST_MAGIC, 0, 0, 0};
  return list;
}

void AddHostStringListLine(TovaluStringList* list, std::string_view line) {
  if (!IsStringList(list)) return;
  if (list->count == list->capacity) {
    // Capacity goes 0, 16, 32, 64, so 40 lines take one GetMem and two ReallocMem calls.
    const int32_t capacity = list->capacity < 16 ? 16 : list->capacity * 2;
    void* old_items = Items(list);
    void* items = old_items == nullptr
                      ? Memory().GetMem(capacity * 4)
                      : Memory().ReallocMem(old_items, capacity * 4);
    if (items == nullptr) throw std::bad_alloc();
    // ReallocMem may move the block; the old address entry is dropped only when it moved, and
    // items is set again for the new place.
    if (items != old_items) ForgetHostAddress(old_items);
    list->items = HostAddressOf(items);
    list->capacity = capacity;
  }
  // The string is made after the growth, so a bad_alloc here leaves a larger list whose count is
  // unchanged. An empty line becomes null, and it reads back as empty text.
  char* string = NewHostString(line);
  StoreHostWord<uint32_t>(Items(list) + list->count, HostAddressOf(string));
  ++list->count;
}

int32_t HostStringListCount(const TovaluStringList* list) {
  return IsStringList(list) ? list->count : 0;
}

std::string_view HostStringListLine(const TovaluStringList* list,
                                    int32_t index) {
  // HostStringListCount gives 0 for an invalid list, so this range check rejects every index for
  // one.
  if (index < 0 || index >= HostStringListCount(list)) return {};
  return HostStringText(static_cast<const char*>(
      ResolveHostAddress(LoadHostWord<uint32_t>(Items(list) + index))));
}

void FreeHostStringList(TovaluStringList* list) {
  if (!IsStringList(list)) return;
  uint32_t* items = Items(list);
  // Each line loses only the list's reference, so a string that the host took its own reference on
  // stays alive.
  for (int32_t i = 0; i < list->count; ++i) {
    ReleaseHostString(static_cast<const char*>(ResolveHostAddress(items[i])));
  }
  if (items != nullptr) {
    ForgetHostAddress(items);
    Memory().FreeMem(items);
  }
  // The magic is cleared while the header is still owned, so the freed block no longer carries the
  // value that IsStringList checks.
  list->magic = 0;
  ForgetHostAddress(list);
  Memory().FreeMem(list);
}

}  // namespace tovalu::hostrt
