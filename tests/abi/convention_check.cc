// The register convention on both sides of the boundary, without the plug-in:
// CallRegisterConvention passes arguments as the host does and notices each way
// a callee can break the convention, and the export thunks hand every argument
// to their C++ function in order and return its EAX untouched.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "host/register_call.h"
#include "tests/abi/check_report.h"

namespace {

// What the last recorder saw.
struct Recording {
  // The unprefixed name, stringized by the recorder macro (for instance "ExportRead"), so
  // CheckThunks can compare it with the thunk's own name.
  std::string function;
  std::vector<uint32_t> arguments;
};
// One global, overwritten by every recorder. CheckThunks clears it before each call, so a thunk
// that reaches no recorder leaves an empty name and fails its check.
Recording recording;
// Every recorder returns this one value. CheckThunks expects it back as the thunk's result, so a
// thunk that changes EAX after its function returns shows.
constexpr uint32_t kRecorderResult = 0x8E5017ED;

// Replaces the whole recording, so only the most recent recorder's call is kept.
uint32_t Record(const char* function, std::vector<uint32_t> arguments) {
  recording = {function, std::move(arguments)};
  return kRecorderResult;
}

}  // namespace

// The C++ side of exports_i686.S, assembled into this program: each function
// records what its thunk passed on.
#define TOVALU_RECORDER(name, parameters, ...)  \
  extern "C" uint32_t Tovalu##name parameters { \
    return Record(#name, {__VA_ARGS__});        \
  }
using W = uint32_t;
// Each expansion defines Tovalu plus the thunk's name, taking exactly as many 32-bit words as the
// host passes that thunk and recording them in parameter order.
TOVALU_RECORDER(ExportTovaluName, (W a), a)
TOVALU_RECORDER(ExportBaseVersion, ())
TOVALU_RECORDER(ExportEditorInformation, (W a), a)
TOVALU_RECORDER(ExportEIFromSettings, (W a, W b), a, b)
TOVALU_RECORDER(ExportOpenFile, (W a, W b, W c), a, b, c)
TOVALU_RECORDER(ExportSaveToFile, (W a, W b, W c), a, b, c)
TOVALU_RECORDER(ExportLoadSat, (W a, W b), a, b)
TOVALU_RECORDER(ExportSaveSat, (W a, W b), a, b)
TOVALU_RECORDER(ExportCheckSat, ())
TOVALU_RECORDER(ExportRead,
                (W a, W b, W c, W d, W e, W f, W g, W h, W i, W j, W k, W l,
                 W m),
                a, b, c, d, e, f, g, h, i, j, k, l, m)
TOVALU_RECORDER(ExportWrite,
                (W a, W b, W c, W d, W e, W f, W g, W h, W i, W j, W k, W l,
                 W m),
                a, b, c, d, e, f, g, h, i, j, k, l, m)
TOVALU_RECORDER(ConvertProcedure, (W a, W b, W c), a, b, c)
TOVALU_RECORDER(SetDefaultChannelParams, (W a, W b), a, b)
TOVALU_RECORDER(ExportSetMemoryManager, (W a, W b, W c), a, b, c)
#undef TOVALU_RECORDER

// The thunks themselves; only their addresses are taken.
#define TOVALU_THUNK(name) extern "C" void name();
TOVALU_THUNK(ExportTovaluName)
TOVALU_THUNK(ExportBaseVersion)
TOVALU_THUNK(ExportEditorInformation)
TOVALU_THUNK(ExportEIFromSettings)
TOVALU_THUNK(ExportOpenFile)
TOVALU_THUNK(ExportSaveToFile)
TOVALU_THUNK(ExportLoadSat)
TOVALU_THUNK(ExportSaveSat)
TOVALU_THUNK(ExportCheckSat)
TOVALU_THUNK(ExportRead)
TOVALU_THUNK(ExportWrite)
TOVALU_THUNK(ConvertProcedure)
TOVALU_THUNK(SetDefaultChannelParams)
TOVALU_THUNK(ExportSetMemoryManager)
#undef TOVALU_THUNK

// Callees that break the convention, one way each.
asm(R"(
        .text
        .globl  _PopsNothing, _PopsTooMuch
        .globl  _ChangesEbx, _ChangesEsi, _ChangesEdi, _ChangesEbp
_PopsNothing:
        ret
_PopsTooMuch:
        ret     $8
_ChangesEbx:
        incl    %ebx
        ret
_ChangesEsi:
        incl    %esi
        ret
_ChangesEdi:
        incl    %edi
        ret
_ChangesEbp:
        incl    %ebp
        ret
)");
// The asm labels carry the leading underscore that 32-bit Windows adds to extern "C" names, so
// these declarations resolve to them. Only their addresses are used.
extern "C" void PopsNothing();
extern "C" void PopsTooMuch();
extern "C" void ChangesEbx();
extern "C" void ChangesEsi();
extern "C" void ChangesEdi();
extern "C" void ChangesEbp();

namespace {

using tovalu::abi::CheckReport;
using tovalu::abi::Hex;
using tovalu::host::CallRegisterConvention;
using tovalu::host::RegisterCallCheck;

// Takes any function pointer type, including the regparm and stdcall ones below, and turns it into
// the untyped callee address that CallRegisterConvention is given everywhere in this file.
template <typename Function>
const void* Address(Function* function) {
  return reinterpret_cast<const void*>(function);
}

// A C function in the register convention: regparm(3) for the registers, and
// stdcall pops the stack. The host pushes left to right, so the last argument
// lies nearest the return address: stdcall sees the stack arguments reversed.
std::vector<uint32_t> probe_seen;
// The first stack parameter of an stdcall function is the word nearest the return address, which
// is the host's fifth argument. So the fourth parameter is named a5. Returning a1 ^ a5 ties the
// result to one register argument and one stack argument: 0x11111111 ^ 0x55555555 = 0x44444444.
__attribute__((regparm(3), stdcall)) uint32_t Probe(uint32_t a1, uint32_t a2,
                                                    uint32_t a3, uint32_t a5,
                                                    uint32_t a4) {
  // Stored back in the host's order, so CheckCaller can compare it directly with its argument
  // vector.
  probe_seen = {a1, a2, a3, a4, a5};
  return a1 ^ a5;
}

// Calls Probe through CallRegisterConvention from inside a register call.
bool inner_call_kept = false;
// One regparm argument arrives in EAX. There is no stack argument to pop, which matches the zero
// stack bytes a one-argument register call leaves.
__attribute__((regparm(3))) uint32_t CallsBack(uint32_t a1) {
  const uint32_t arguments[] = {a1, 2, 3, 4, 5};
  // A check of its own, so a breach in the inner call is reported apart from the outer one.
  RegisterCallCheck check;
  const uint32_t result =
      CallRegisterConvention(Address(&Probe), arguments, 5, &check);
  // Kept in a global because the return value already carries the result: (7 ^ 5) + 1 = 3 when the
  // outer argument is 7.
  inner_call_kept = check.Kept();
  return result + 1;
}

void CheckCaller(CheckReport& report) {
  // A different repeated digit per position, so a swapped or shifted argument shows in probe_seen.
  const std::vector<uint32_t> arguments = {0x11111111, 0x22222222, 0x33333333,
                                           0x44444444, 0x55555555};
  RegisterCallCheck check;
  const uint32_t result =
      CallRegisterConvention(Address(&Probe), arguments.data(), 5, &check);
  report.Check(probe_seen == arguments,
               "the caller puts arguments 1-3 in EAX, EDX, ECX and pushes 4 "
               "and 5 left to right");
  report.Check(result == (0x11111111u ^ 0x55555555u),
               "the caller returns the callee's EAX", Hex(result));
  report.Check(check.Kept(),
               "a callee that pops its 8 stack bytes and keeps EBX, ESI, EDI, "
               "EBP passes the check",
               check.Breaches());

  // The address of one value serves as a one-element argument array.
  const uint32_t outer_argument = 7;
  const uint32_t nested =
      CallRegisterConvention(Address(&CallsBack), &outer_argument, 1, &check);
  report.Check(check.Kept() && inner_call_kept && nested == (7u ^ 5u) + 1,
               "a register call made from inside another checks both",
               check.Breaches());

  // arguments is the count handed to CallRegisterConvention. breaches is the exact text that
  // Breaches() must give.
  struct Breach {
    const char* callee_does;
    const void* callee;
    int arguments;
    const char* breaches;
  };
  // Five arguments push two words (8 bytes). A bare ret pops none of them, which is reported as
  // -8. Four arguments push 4 bytes, and ret $8 pops 8, which is reported as +4. The register
  // cases pass no arguments, so only the register breach can appear.
  const Breach kBreaches[] = {
      {"pops none of its 8 stack bytes", Address(&PopsNothing), 5,
       "ESP off by -8 bytes"},
      {"pops 8 bytes of its 4", Address(&PopsTooMuch), 4, "ESP off by 4 bytes"},
      {"changes EBX", Address(&ChangesEbx), 0, "EBX changed"},
      {"changes ESI", Address(&ChangesEsi), 0, "ESI changed"},
      {"changes EDI", Address(&ChangesEdi), 0, "EDI changed"},
      {"changes EBP", Address(&ChangesEbp), 0, "EBP changed"},
  };
  for (const Breach& breach : kBreaches) {
    RegisterCallCheck broken;
    // The result is ignored: these callees leave EAX as they found it.
    CallRegisterConvention(breach.callee, arguments.data(), breach.arguments,
                           &broken);
    // Exact text equality, so an extra or differently worded breach also fails.
    report.Check(!broken.Kept() && broken.Breaches() == breach.breaches,
                 std::string("the check sees a callee that ") +
                     breach.callee_does + " (" + breach.breaches + ")",
                 broken.Breaches());
  }
}

void CheckThunks(CheckReport& report) {
  struct Thunk {
    const char* name;
    const void* address;
    int arguments;
  };
// Stringizes the thunk name for the report and the recording comparison, and takes the thunk's
// address.
#define TOVALU_CASE(name, arguments) \
  { #name, Address(&name), arguments }
  const Thunk kThunks[] = {
      TOVALU_CASE(ExportTovaluName, 1),
      TOVALU_CASE(ExportBaseVersion, 0),
      TOVALU_CASE(ExportEditorInformation, 1),
      TOVALU_CASE(ExportEIFromSettings, 2),
      TOVALU_CASE(ExportOpenFile, 3),
      TOVALU_CASE(ExportSaveToFile, 3),
      TOVALU_CASE(ExportLoadSat, 2),
      TOVALU_CASE(ExportSaveSat, 2),
      TOVALU_CASE(ExportCheckSat, 0),
      TOVALU_CASE(ExportRead, 13),
      TOVALU_CASE(ExportWrite, 13),
      TOVALU_CASE(ConvertProcedure, 3),
      TOVALU_CASE(SetDefaultChannelParams, 2),
      TOVALU_CASE(ExportSetMemoryManager, 3),
  };
#undef TOVALU_CASE
  for (const Thunk& thunk : kThunks) {
    std::vector<uint32_t> arguments;
    for (int i = 1; i <= thunk.arguments; ++i) {
      // Argument i is 0xA0000000 + 0x10101 * i: i = 1 gives 0xA0010101, and i = 13 gives
      // 0xA00D0D0D. Each position is distinct, so an order slip shows.
      arguments.push_back(0xA0000000u + 0x10101u * static_cast<uint32_t>(i));
    }
    recording = {};
    RegisterCallCheck check;
    const uint32_t result = CallRegisterConvention(
        thunk.address, arguments.data(), thunk.arguments, &check);
    // The first three arguments travel in registers. ExportRead's 13 therefore leave 4 * 10 = 40
    // stack bytes for the thunk to pop. This value is used only in the report text.
    const int stack_bytes = thunk.arguments > 3 ? 4 * (thunk.arguments - 3) : 0;
    const std::string name = thunk.name;
    const std::string passes = thunk.arguments == 0
                                   ? "calls Tovalu" + name
                                   : "passes arguments 1-" +
                                         std::to_string(thunk.arguments) +
                                         " in order to Tovalu" + name;
    // Both the function reached and every argument, in order, must match.
    report.Check(recording.function == name && recording.arguments == arguments,
                 "thunk " + name + " " + passes);
    report.Check(result == kRecorderResult,
                 "thunk " + name + " returns the function's EAX", Hex(result));
    report.Check(check.Kept(),
                 "thunk " + name + " pops " + std::to_string(stack_bytes) +
                     " bytes and keeps EBX, ESI, EDI, EBP",
                 check.Breaches());
  }
}

}  // namespace

// Caller checks run before thunk checks. Finish's value becomes the exit status.
int main() {
  CheckReport report;
  CheckCaller(report);
  CheckThunks(report);
  return report.Finish();
}
