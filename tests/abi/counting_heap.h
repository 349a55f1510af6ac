// The host's memory manager in the ABI test programs: every block it gives out
// is remembered, so a release of the wrong block, of none of ours or of one
// twice shows, and a test can see which blocks a call released.
#ifndef TOVALU_TESTS_ABI_COUNTING_HEAP_H_
#define TOVALU_TESTS_ABI_COUNTING_HEAP_H_

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>

#include "tovalu/host_abi.h"

namespace tovalu::abi {

class CountingHeap {
 public:
  void* Get(int32_t size) {
    void* block =
        size > 0 ? std::malloc(static_cast<std::size_t>(size)) : nullptr;
    if (block != nullptr) live_.insert(block);
    return block;
  }
  int32_t Free(void* block) {
    if (live_.erase(block) == 0) {
      ++foreign_frees_;
      return 1;
    }
    freed_.insert(block);
    std::free(block);
    return 0;
  }
  void* Realloc(void* block, int32_t size) {
    if (block != nullptr && live_.count(block) == 0) {
      ++foreign_frees_;
      return nullptr;
    }
    void* moved = std::realloc(block, static_cast<std::size_t>(size));
    if (moved != nullptr) {
      live_.erase(block);
      live_.insert(moved);
    }
    return moved;
  }

  bool Gave(const void* block) const { return live_.count(block) != 0; }
  // Whether `block` was freed since the last ForgetFrees (addresses may be
  // handed out again after a free; that does not undo it).
  bool Freed(const void* block) const { return freed_.count(block) != 0; }
  void ForgetFrees() { freed_.clear(); }
  int foreign_frees() const { return foreign_frees_; }

 private:
  std::set<const void*> live_;
  std::set<const void*> freed_;
  int foreign_frees_ = 0;
};

// The test program's one host heap and its three functions in the register
// convention, as ExportSetMemoryManager takes them.
inline CountingHeap heap;

inline TOVALU_REGISTER_CALL void* HostGetMem(int32_t size) {
  return heap.Get(size);
}
inline TOVALU_REGISTER_CALL int32_t HostFreeMem(void* block) {
  return heap.Free(block);
}
inline TOVALU_REGISTER_CALL void* HostReallocMem(void* block, int32_t size) {
  return heap.Realloc(block, size);
}

}  // namespace tovalu::abi

#endif  // TOVALU_TESTS_ABI_COUNTING_HEAP_H_
