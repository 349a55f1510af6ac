// Plain addresses on 32-bit builds; a reference table on 64-bit builds.
#include "hostrt/host_address.h"

#include <cstdint>

#if UINTPTR_MAX > 0xFFFFFFFFu
#include <unordered_map>
#include <vector>
#endif

namespace tovalu::hostrt {

#if UINTPTR_MAX <= 0xFFFFFFFFu

// On these builds a pointer fits in 32 bits, so its value is the address itself.
uint32_t HostAddressOf(const void* object) {
  return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(object));
}
void* ResolveHostAddress(uint32_t address) {
  return reinterpret_cast<void*>(static_cast<uintptr_t>(address));
}
// Plain addresses keep no table, so there is nothing to forget.
void ForgetHostAddress(const void*) {}

#else

namespace {

// Reference r (from 1) names slots[r - 1]; freed slots are reused.
struct ReferenceTable {
  // A freed slot holds null until its reference is handed out again.
  std::vector<void*> slots;
  std::vector<uint32_t> free_references;
  std::unordered_map<const void*, uint32_t> references;
};

ReferenceTable& Table() {
  // Never destroyed, so calls made while the program's static objects are destroyed still find the
  // table.
  static ReferenceTable* table =
      new ReferenceTable;  // lives until the process ends
  return *table;
}

}  // namespace

uint32_t HostAddressOf(const void* object) {
  if (object == nullptr) return 0;
  ReferenceTable& table = Table();
  // An object already entered keeps its one reference. The 0 placeholder is overwritten below for
  // a new object.
  auto [it, inserted] = table.references.try_emplace(object, 0);
  if (!inserted) return it->second;
  uint32_t reference;
  // The most recently freed reference is reused first.
  if (!table.free_references.empty()) {
    reference = table.free_references.back();
    table.free_references.pop_back();
    table.slots[reference - 1] = const_cast<void*>(object);
  } else {
    table.slots.push_back(const_cast<void*>(object));
    // The reference is the size after the push, so the first object gets 1 and 0 stays free for
    // null.
    reference = static_cast<uint32_t>(table.slots.size());
  }
  it->second = reference;
  return reference;
}

void* ResolveHostAddress(uint32_t address) {
  const ReferenceTable& table = Table();
  // Zero and numbers past the table give null. A freed slot still inside the range also gives
  // null, because ForgetHostAddress cleared it.
  if (address == 0 || address > table.slots.size()) return nullptr;
  return table.slots[address - 1];
}

void ForgetHostAddress(const void* object) {
  ReferenceTable& table = Table();
  auto it = table.references.find(object);
  if (it == table.references.end()) return;
  // Once this reference is reused, an old address holding it resolves to the new object.
  table.slots[it->second - 1] = nullptr;
  table.free_references.push_back(it->second);
  table.references.erase(it);
}

#endif

}  // namespace tovalu::hostrt
