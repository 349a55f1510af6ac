// The memory that strings and string-list objects crossing the boundary come
// from: the plug-in's own heap, or the memory manager a host hands over.
#ifndef TOVALU_HOSTRT_HOST_MEMORY_H_
#define TOVALU_HOSTRT_HOST_MEMORY_H_

#include <cstdint>
#include <cstring>

#include "tovalu/host_abi.h"

namespace tovalu::hostrt {

class HostMemory {
 public:
  virtual ~HostMemory() = default;
  // Returns a block of `size` bytes, or null when none can be had.
  virtual void* GetMem(int32_t size) = 0;
  // Frees a block from GetMem or ReallocMem; returns 0 when done.
  virtual int32_t FreeMem(void* block) = 0;
  // Resizes a block, keeping its content; returns the new address or null.
  virtual void* ReallocMem(void* block, int32_t size) = 0;
};

// The memory in use now: the default heap until a host hands over its own.
HostMemory& Memory();
// The plug-in's own heap.
HostMemory& DefaultHeap();
// Makes `memory` the one in use (null: back to the default heap). The caller
// keeps `memory` alive for as long as it is in use.
void UseMemory(HostMemory* memory);

// A HostMemory over the three functions of a host's memory manager.
class HostMemoryFunctions final : public HostMemory {
 public:
  HostMemoryFunctions(TovaluGetMem get, TovaluFreeMem free,
                      TovaluReallocMem realloc)
      : get_(get), free_(free), realloc_(realloc) {}
  void* GetMem(int32_t size) override { return get_(size); }
  int32_t FreeMem(void* block) override { return free_(block); }
  void* ReallocMem(void* block, int32_t size) override {
    return realloc_(block, size);
  }

 private:
  TovaluGetMem get_;
  TovaluFreeMem free_;
  TovaluReallocMem realloc_;
};

// A word of a block in the host's memory (a string's length or count, a list
// item), at any alignment, in the order of the machine both sides run on.
template <typename T>
T LoadHostWord(const void* at) {
  T value;
  std::memcpy(&value, at, sizeof value);
  return value;
}
template <typename T>
void StoreHostWord(void* at, T value) {
  std::memcpy(at, &value, sizeof value);
}

}  // namespace tovalu::hostrt

#endif  // TOVALU_HOSTRT_HOST_MEMORY_H_
