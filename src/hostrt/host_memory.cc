// The plug-in's default heap and the switch to a host's memory manager.
#include "hostrt/host_memory.h"

#include <cstdlib>

namespace tovalu::hostrt {
namespace {

class MallocHeap final : public HostMemory {
 public:
  void* GetMem(int32_t size) override {
    // A size of zero or less returns null without calling malloc.
    return size > 0 ? std::malloc(static_cast<std::size_t>(size)) : nullptr;
  }
  int32_t FreeMem(void* block) override {
    std::free(block);
    // Reports 0 whatever block it was given.
    return 0;
  }
  void* ReallocMem(void* block, int32_t size) override {
    // A size of zero or less returns null without calling realloc.
    return size > 0 ? std::realloc(block, static_cast<std::size_t>(size))
                    : nullptr;
  }
};

MallocHeap default_heap;
HostMemory* memory_in_use = &default_heap;

}  // namespace

HostMemory& DefaultHeap() { return default_heap; }
HostMemory& Memory() { return *memory_in_use; }
void UseMemory(HostMemory* memory) {
  // Null restores the default heap, so Memory() always has a heap to return.
  memory_in_use = memory != nullptr ? memory : &default_heap;
}

}  // namespace tovalu::hostrt
