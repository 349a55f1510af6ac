// The string-list object handed to the host (TovaluStringList in host_abi.h):
// made and filled by the plug-in, read and freed by a host.
#ifndef TOVALU_HOSTRT_HOST_STRING_LIST_H_
#define TOVALU_HOSTRT_HOST_STRING_LIST_H_

#include <cstdint>
#include <string_view>

#include "tovalu/host_abi.h"

namespace tovalu::hostrt {

// A new, empty list from the memory in use. Throws std::bad_alloc.
TovaluStringList* NewHostStringList();
// Appends a copy of `line`. Throws std::bad_alloc.
void AddHostStringListLine(TovaluStringList* list, std::string_view line);
// The number of lines (0 for null or for a block that is no string list).
int32_t HostStringListCount(const TovaluStringList* list);
// Line `index` (from 0); empty when out of range.
std::string_view HostStringListLine(const TovaluStringList* list,
                                    int32_t index);
// Frees the lines, the items block and the object (what a host does that took
// it).
void FreeHostStringList(TovaluStringList* list);

}  // namespace tovalu::hostrt

#endif  // TOVALU_HOSTRT_HOST_STRING_LIST_H_
