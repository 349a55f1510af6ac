// The ABI test host: loads TovaluSTC.dll as the editor does, hands over a
// counting memory manager and calls every export through the register
// convention. For each it checks that ESP, EBX, ESI, EDI and EBP come back as
// they were, and it checks what the boundary itself promises: the name, the
// interface version, Booleans in AL, string arguments left as they came.
//
// Usage: abi_host PATH-TO-TovaluSTC.dll
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "editorinfo/editor_information_layout.h"
#include "host/host_session.h"
#include "host/register_call.h"
#include "hostrt/host_address.h"
#include "hostrt/host_memory.h"
#include "hostrt/host_string.h"
#include "records/settings_layout.h"
#include "records/table_records.h"
#include "support/le.h"
#include "tests/abi/check_report.h"
#include "tests/abi/counting_heap.h"
#include "tovalu/host_abi.h"

namespace tovalu::abi {
namespace {

using host::ArgumentWord;
using host::CallRegisterConvention;
using host::RegisterCallCheck;

// The block the host's memory manager handed out starts 8 bytes before the text. The word at -4 is
// the length, as CheckName checks.
const void* StringBlock(const char* string) { return string - 8; }

// The plug-in as the test sees it: its exports' addresses, and calls that
// report whether each kept the convention.
class ExportCaller {
 public:
  ExportCaller(CheckReport& report, HMODULE module)
      : report_(report), module_(module) {}

  bool Has(const char* name) {
    // Every export gets its own report line, so a missing one is named.
    return report_.Check(::GetProcAddress(module_, name) != nullptr,
                         std::string("TovaluSTC.dll exports ") + name);
  }

  uint32_t Call(const std::string& name,
                const std::vector<uint32_t>& arguments) {
    const void* address =
        reinterpret_cast<const void*>(::GetProcAddress(module_, name.c_str()));
    RegisterCallCheck check;
    // If the callee changes ESP or the kept registers, `check` records it; EAX comes back as the
    // result.
    const uint32_t eax = CallRegisterConvention(
        address, arguments.data(), static_cast<int>(arguments.size()), &check);
    // The first three arguments travel in registers and each further one is a 4-byte stack word
    // the callee pops. ExportRead's 13 arguments give 4 * 10 = 40 bytes; ExportOpenFile's 3 give
    // 0.
    const int stack_bytes =
        arguments.size() > 3 ? 4 * static_cast<int>(arguments.size() - 3) : 0;
    report_.Check(check.Kept(),
                  name + " pops " + std::to_string(stack_bytes) +
                      " bytes and keeps EBX, ESI, EDI, EBP",
                  check.Breaches());
    return eax;
  }

  // A Boolean result: AL holds 0 or 1, whatever the rest of EAX holds.
  void CheckBoolean(const std::string& name, uint32_t eax) {
    // Only AL is tested, because the bytes above it may hold leftovers. For example, 0x12345601
    // passes and 0x00000002 fails.
    report_.Check((eax & 0xFF) <= 1, name + " returns a Boolean in AL",
                  Hex(eax));
  }

 private:
  CheckReport& report_;
  HMODULE module_;
};

// The records a host allocates: zeroed, with SettingsPointer set.
struct HostRecords {
  // The vectors are value-initialised, so every record starts as zero bytes.
  std::vector<uint8_t> host_context = std::vector<uint8_t>(HostContext::kSize);
  std::vector<uint8_t> settings = std::vector<uint8_t>(SettingsRecord::kSize);
  std::vector<uint8_t> editor_information =
      std::vector<uint8_t>(TEditorInformation::kSize);
  std::vector<uint8_t> source_channel =
      std::vector<uint8_t>(ChannelRecord::kSize);
  std::vector<uint8_t> destination_channel =
      std::vector<uint8_t>(ChannelRecord::kSize);
  uint32_t message_form = 0;
  uint32_t progress_window = 0;

  HostRecords() {
    // Points the context's HostInformation at the settings buffer, since that pointer would
    // otherwise be zero for every export that follows it.
    HostContextView<>(host_context.data())
        .HostInformation()
        .Set(host_information::kSettingsPointer,
             hostrt::HostAddressOf(settings.data()));
  }
};

void CheckName(CheckReport& report, ExportCaller& exports) {
  char* variable = hostrt::NewHostString("AnotherPlugin");
  // Taken before the call, because the export overwrites `variable` and the old block must then
  // show up as freed.
  const void* old_block = StringBlock(variable);
  // The export receives the variable's address and writes a new string into it.
  exports.Call("ExportTovaluName", {ArgumentWord(&variable)});
  report.Check(hostrt::HostStringText(variable) == "TovaluSTC",
               "ExportTovaluName stores \"TovaluSTC\" in the host's variable",
               std::string(hostrt::HostStringText(variable)));
  // The length word at -4 and the zero after the 9 characters are what the host reads; the
  // `variable != nullptr` guard keeps these checks from reading through null.
  report.Check(variable != nullptr && LoadLe<int32_t>(variable - 4) == 9 &&
                   variable[9] == '\0',
               "the stored string has length 9 at -4 and a closing zero");
  report.Check(variable != nullptr && hostrt::HostStringRefCount(variable) == 1,
               "the stored string has reference count 1");
  report.Check(variable != nullptr && heap.Gave(StringBlock(variable)),
               "the stored string comes from the host's memory manager");
  report.Check(heap.Freed(old_block),
               "ExportTovaluName releases the string the variable held");
  hostrt::ReleaseHostString(variable);
}

void CheckVersion(CheckReport& report, ExportCaller& exports) {
  // Called twice so that a result changing between calls would show.
  for (const char* call : {"first", "second"}) {
    const int32_t version =
        static_cast<int32_t>(exports.Call("ExportBaseVersion", {}));
    report.Check(
        version == 6,
        std::string("ExportBaseVersion returns 6 on the ") + call + " call",
        std::to_string(version));
  }
}

// A string argument comes back with the reference count it went in with.
void CheckStringKept(CheckReport& report, const std::string& name,
                     const char* string, const char* text) {
  // A reference count above 1 would mean the export kept or copied the reference without releasing
  // it; a changed text would mean it wrote into the caller's string.
  report.Check(hostrt::HostStringRefCount(string) == 1 &&
                   hostrt::HostStringText(string) == text,
               name + " leaves its string argument as it was");
}

// The exports that work on the host's records, with zeroed records.
void CheckOtherExports(CheckReport& report, ExportCaller& exports) {
  HostRecords records;
  const uint32_t context = ArgumentWord(records.host_context.data());
  const uint32_t info = ArgumentWord(records.editor_information.data());
  const int32_t work_copy = 7;
  constexpr char kFileName[] = "C:\\Tovalu\\abi.tvtpp";
  char* file_name = hostrt::NewHostString(kFileName);
  char* unused10 = hostrt::NewHostString("unused");

  // Records stay zeroed here, so these calls check only the calling convention and what the
  // boundary promises, not results.
  exports.Call("ExportEditorInformation", {info});
  exports.Call("ExportEIFromSettings", {ArgumentWord(work_copy), info});

  const uint32_t opened =
      exports.Call("ExportOpenFile",
                   {ArgumentWord(file_name), context, ArgumentWord(work_copy)});
  exports.CheckBoolean("ExportOpenFile", opened);
  CheckStringKept(report, "ExportOpenFile", file_name, kFileName);

  exports.Call("ExportSaveToFile",
               {ArgumentWord(file_name), context, ArgumentWord(work_copy)});
  CheckStringKept(report, "ExportSaveToFile", file_name, kFileName);

  exports.Call("ExportLoadSat", {context, ArgumentWord(-1)});
  exports.Call("ExportSaveSat", {context, ArgumentWord(work_copy)});
  exports.CheckBoolean("ExportCheckSat", exports.Call("ExportCheckSat", {}));

  for (const char* transfer : {"ExportRead", "ExportWrite"}) {
    // Thirteen arguments, ten of them on the stack; the progress window goes as the address of a
    // zeroed word.
    exports.Call(transfer,
                 {ArgumentWord(file_name), 0, 0, ArgumentWord(work_copy),
                  context, 10, 800, 20, 600, ArgumentWord(unused10),
                  ArgumentWord(&records.progress_window), 0, 0});
    CheckStringKept(report, transfer, file_name, kFileName);
  }

  exports.Call("ConvertProcedure",
               {context, 2, ArgumentWord(&records.message_form)});
  exports.Call("SetDefaultChannelParams",
               {ArgumentWord(records.source_channel.data()),
                ArgumentWord(records.destination_channel.data())});

  hostrt::ReleaseHostString(file_name);
  hostrt::ReleaseHostString(unused10);
}

// The same library through HostSession, which checks every call itself.
void CheckHostSession(CheckReport& report, const std::string& path) {
  // Any exception is turned into one failed check, so Finish still prints the summary.
  try {
    host::HostSession session(path);
    const std::string name = session.PluginName();
    report.Check(name == "TovaluSTC",
                 "HostSession reads the name \"TovaluSTC\"", name);
    const int32_t version = session.InterfaceVersion();
    report.Check(version == 6, "HostSession reads interface version 6",
                 std::to_string(version));
  } catch (const std::exception& error) {
    report.Check(false, "HostSession drives the plug-in", error.what());
  }
}

int Run(const std::string& path) {
  CheckReport report;
  hostrt::HostMemoryFunctions host_memory(HostGetMem, HostFreeMem,
                                          HostReallocMem);
  // The test's own host strings come from the same counting functions the plug-in gets, so
  // heap.Gave and heap.Freed see both sides.
  hostrt::UseMemory(&host_memory);  // the host's own strings come from it too

  const HMODULE module = ::LoadLibraryA(path.c_str());
  // Check returns its verdict, so a library that fails to load still ends with the summary and
  // exit code 1.
  if (!report.Check(module != nullptr, "LoadLibraryA loads " + path,
                    "error " + std::to_string(::GetLastError()))) {
    return report.Finish();
  }
  ExportCaller exports(report, module);
  bool complete = true;
// Uses &= rather than &&, so Has runs for every name even after one is missing, and each missing
// export gets its own line.
#define TOVALU_HAS(name) complete &= exports.Has(#name);
  TOVALU_EXPORT_NAMES(TOVALU_HAS)
  TOVALU_HAS(ExportSetMemoryManager)
#undef TOVALU_HAS
  if (complete) {
    // Must come before every other call, so that every string the plug-in allocates afterwards
    // comes from the counting heap.
    exports.Call("ExportSetMemoryManager",
                 {ArgumentWord(&HostGetMem), ArgumentWord(&HostFreeMem),
                  ArgumentWord(&HostReallocMem)});
    CheckName(report, exports);
    CheckVersion(report, exports);
    CheckOtherExports(report, exports);
    CheckHostSession(report, path);
    // Counts frees of blocks the counting heap never gave out, over all the calls above.
    report.Check(heap.foreign_frees() == 0,
                 "the plug-in released only blocks the host gave out",
                 std::to_string(heap.foreign_frees()) + " foreign blocks");
  }
  ::FreeLibrary(module);
  return report.Finish();
}

}  // namespace
}  // namespace tovalu::abi

int main(int argc, char** argv) {
  // Returns 2 for bad usage, which keeps it apart from Finish's 0 (all passed) and 1 (some
  // failed).
  if (argc != 2) {
    std::fprintf(stderr, "usage: abi_host PATH-TO-TovaluSTC.dll\n");
    return 2;
  }
  return tovalu::abi::Run(argv[1]);
}
