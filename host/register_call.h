/* Calling a function in the host's register convention (arguments 1-3 in EAX,
 * EDX, ECX, the rest pushed left to right, the callee pops them) and seeing
 * whether the callee kept the convention. 32-bit Windows only. */
#ifndef TOVALU_HOST_REGISTER_CALL_H_
#define TOVALU_HOST_REGISTER_CALL_H_

/* What the callee finds in the registers it must keep. */
#define TOVALU_CANARY_EBX 0xCA11EB01
#define TOVALU_CANARY_ESI 0xCA11E502
#define TOVALU_CANARY_EDI 0xCA11ED03
#define TOVALU_CANARY_EBP 0xCA11EB04

/* Offsets in RegisterCallCheck, for the assembly. */
#define TOVALU_CHECK_STACK_OFFSET 0
#define TOVALU_CHECK_EBX 4
#define TOVALU_CHECK_ESI 8
#define TOVALU_CHECK_EDI 12
#define TOVALU_CHECK_EBP 16

#ifndef __ASSEMBLER__

#include <cstddef>
#include <cstdint>
#include <string>

namespace tovalu::host {

// What a callee left behind.
struct RegisterCallCheck {
  // ESP after the return minus ESP before the stack arguments were pushed: 0
  // when the callee popped exactly its stack arguments.
  int32_t stack_offset = 0;
  uint32_t ebx = 0, esi = 0, edi = 0, ebp = 0;

  bool Kept() const {
    return stack_offset == 0 && ebx == TOVALU_CANARY_EBX &&
           esi == TOVALU_CANARY_ESI && edi == TOVALU_CANARY_EDI &&
           ebp == TOVALU_CANARY_EBP;
  }
  // What was broken, e.g. "ESP off by -40 bytes, EBX changed".
  std::string Breaches() const {
    std::string text;
    auto add = [&](const std::string& breach) {
      text += (text.empty() ? "" : ", ") + breach;
    };
    if (stack_offset != 0) {
      add("ESP off by " + std::to_string(stack_offset) + " bytes");
    }
    if (ebx != TOVALU_CANARY_EBX) add("EBX changed");
    if (esi != TOVALU_CANARY_ESI) add("ESI changed");
    if (edi != TOVALU_CANARY_EDI) add("EDI changed");
    if (ebp != TOVALU_CANARY_EBP) add("EBP changed");
    return text;
  }
};
static_assert(offsetof(RegisterCallCheck, stack_offset) ==
              TOVALU_CHECK_STACK_OFFSET);
static_assert(offsetof(RegisterCallCheck, ebx) == TOVALU_CHECK_EBX);
static_assert(offsetof(RegisterCallCheck, esi) == TOVALU_CHECK_ESI);
static_assert(offsetof(RegisterCallCheck, edi) == TOVALU_CHECK_EDI);
static_assert(offsetof(RegisterCallCheck, ebp) == TOVALU_CHECK_EBP);

// One 32-bit argument word: an address (of data or a function) or an integer.
template <typename T>
uint32_t ArgumentWord(T* address) {
  return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(address));
}
inline uint32_t ArgumentWord(int32_t value) {
  return static_cast<uint32_t>(value);
}

// Calls `function` with `count` 32-bit arguments and returns its EAX (a
// Boolean result is the low byte). The callee sees the canaries above in EBX,
// ESI, EDI and EBP; whatever it does to them and to ESP, the caller's are
// restored. `check`, when given, receives what the callee left behind.
extern "C" uint32_t CallRegisterConvention(const void* function,
                                           const uint32_t* arguments, int count,
                                           RegisterCallCheck* check);

}  // namespace tovalu::host

#endif /* __ASSEMBLER__ */

#endif /* TOVALU_HOST_REGISTER_CALL_H_ */
