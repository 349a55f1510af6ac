// The thirteen exports (and ExportSetMemoryManager). On Linux these are the
// exported functions themselves; on 32-bit Windows the register-convention
// thunks of exports_i686.S call them under their Tovalu-prefixed names.
#include <cstdint>
#include <exception>
#include <optional>

#include "hostrt/host_memory.h"
#include "hostrt/host_string.h"
#include "platform/system_platform.h"
#include "plugin/plugin.h"
#include "tovalu/host_abi.h"

#ifdef _WIN32
// TOVALU_NAME pastes the Tovalu prefix onto each export's name here, so that, for example,
// ExportBaseVersion is defined as TovaluExportBaseVersion.
#define TOVALU_EXPORT extern "C"
#define TOVALU_NAME(name) Tovalu##name
#else
// Default visibility keeps each export in the dynamic symbol table even when the library is
// otherwise built with hidden symbols; the names stay unprefixed.
#define TOVALU_EXPORT extern "C" __attribute__((visibility("default")))
#define TOVALU_NAME(name) name
#endif

namespace tovalu {
namespace {

Plugin& ThePlugin() {
  // The function-local static is initialised once, on the first export that runs, and the Plugin
  // is never deleted, so every export shares one instance and its state across calls.
  static Plugin* plugin = new Plugin(SystemPlatform());  // lives until unload
  return *plugin;
}

// Runs an export's body; nothing escapes to the host, which gets `on_error`.
template <typename R, typename Body>
R Guarded(R on_error, Body&& body) {
  // ThePlugin() is called inside the try, so even a failure while building the Plugin on the first
  // call turns into on_error rather than an exception at the host.
  try {
    return body(ThePlugin());
  } catch (...) {
    return on_error;
  }
}

// For exports without a result: a throw is swallowed and the host gets no sign that the call
// failed.
template <typename Body>
void Guarded(Body&& body) {
  try {
    body(ThePlugin());
  } catch (...) {
  }
}

// Only reinterprets the host's pointer as bytes; nothing is copied, and a null record stays null.
uint8_t* Bytes(void* record) { return static_cast<uint8_t*>(record); }

}  // namespace
}  // namespace tovalu

using tovalu::Bytes;
using tovalu::Guarded;
using tovalu::Plugin;
using tovalu::TransferArguments;
using tovalu::hostrt::HostStringArgument;

TOVALU_EXPORT void TOVALU_NAME(ExportTovaluName)(char** variable) {
  Guarded([&](Plugin& p) { p.TovaluName(variable); });
}

TOVALU_EXPORT int32_t TOVALU_NAME(ExportBaseVersion)() {
  // If the plug-in throws, the host still reads a version, tovalu::kInterfaceVersion, rather than
  // zero.
  return Guarded(tovalu::kInterfaceVersion,
                 [](Plugin& p) { return p.BaseVersion(); });
}

TOVALU_EXPORT void TOVALU_NAME(ExportEditorInformation)(
    void* editor_information) {
  Guarded([&](Plugin& p) { p.EditorInformation(Bytes(editor_information)); });
}

TOVALU_EXPORT void TOVALU_NAME(ExportEIFromSettings)(int32_t work_copy,
                                                     void* editor_information) {
  Guarded([&](Plugin& p) {
    p.EIFromSettings(work_copy, Bytes(editor_information));
  });
}

TOVALU_EXPORT bool TOVALU_NAME(ExportOpenFile)(const char* file_name,
                                               void* host_context,
                                               int32_t work_copy) {
  // The wrapper is built before the guarded body and outlives it; the lambda captures it by
  // reference, so name.text() stays usable while OpenFile runs.
  HostStringArgument name(file_name);
  // false serves both as the plug-in's failure result and as the result when an exception is
  // caught.
  return Guarded(false, [&](Plugin& p) {
    return p.OpenFile(name.text(), Bytes(host_context), work_copy);
  });
}

TOVALU_EXPORT void TOVALU_NAME(ExportSaveToFile)(const char* file_name,
                                                 void* host_context,
                                                 int32_t work_copy) {
  HostStringArgument name(file_name);
  Guarded([&](Plugin& p) {
    p.SaveToFile(name.text(), Bytes(host_context), work_copy);
  });
}

TOVALU_EXPORT int32_t TOVALU_NAME(ExportLoadSat)(void* host_context,
                                                 int32_t mode) {
  // The host gets 0 when the load throws.
  return Guarded(int32_t{0}, [&](Plugin& p) {
    return p.LoadSat(Bytes(host_context), mode);
  });
}

TOVALU_EXPORT void TOVALU_NAME(ExportSaveSat)(void* host_context,
                                              int32_t work_copy) {
  Guarded([&](Plugin& p) { p.SaveSat(Bytes(host_context), work_copy); });
}

TOVALU_EXPORT bool TOVALU_NAME(ExportCheckSat)() {
  return Guarded(false, [](Plugin& p) { return p.CheckSat(); });
}

TOVALU_EXPORT void TOVALU_NAME(ExportRead)(const char* a1, int32_t a2,
                                           int32_t a3, int32_t a4, void* a5,
                                           int32_t a6, int32_t a7, int32_t a8,
                                           int32_t a9, const char* a10,
                                           void* a11, int32_t a12,
                                           int32_t a13) {
  // Both string arguments are wrapped for the length of the call, while the record below takes the
  // raw pointers a1 and a10.
  HostStringArgument file_name(a1), unused10(a10);
  // All thirteen parameters go into one record in their declared order; ExportWrite builds the
  // same record for Write.
  const TransferArguments arguments{a1, a2, a3,  a4,  a5,  a6, a7,
                                    a8, a9, a10, a11, a12, a13};
  Guarded([&](Plugin& p) { p.Read(arguments); });
}

TOVALU_EXPORT void TOVALU_NAME(ExportWrite)(const char* a1, int32_t a2,
                                            int32_t a3, int32_t a4, void* a5,
                                            int32_t a6, int32_t a7, int32_t a8,
                                            int32_t a9, const char* a10,
                                            void* a11, int32_t a12,
                                            int32_t a13) {
  HostStringArgument file_name(a1), unused10(a10);
  const TransferArguments arguments{a1, a2, a3,  a4,  a5,  a6, a7,
                                    a8, a9, a10, a11, a12, a13};
  Guarded([&](Plugin& p) { p.Write(arguments); });
}

// This entry and SetDefaultChannelParams carry no Export prefix, so their exported names differ
// from the other thirteen in pattern.
TOVALU_EXPORT void TOVALU_NAME(ConvertProcedure)(void* host_context,
                                                 int32_t tolerance,
                                                 void* message_form) {
  Guarded([&](Plugin& p) {
    p.Convert(Bytes(host_context), tolerance, message_form);
  });
}

// The two records are passed on in the host's order: source first, then destination.
TOVALU_EXPORT void TOVALU_NAME(SetDefaultChannelParams)(void* source,
                                                        void* destination) {
  Guarded([&](Plugin& p) {
    p.DefaultChannelParams(Bytes(source), Bytes(destination));
  });
}

// Hands the host's memory manager over: every string and string-list block that
// crosses the boundary comes from it from now on.
TOVALU_EXPORT void TOVALU_NAME(ExportSetMemoryManager)(
    TovaluGetMem get_mem, TovaluFreeMem free_mem,
    TovaluReallocMem realloc_mem) {
  // The Plugin reference is ignored; going through Guarded still creates the Plugin and absorbs
  // any throw from UseMemory.
  Guarded([&](Plugin&) {
    // A set with any null function is never installed: the whole memory is reset with
    // UseMemory(nullptr).
    if (get_mem == nullptr || free_mem == nullptr || realloc_mem == nullptr) {
      tovalu::hostrt::UseMemory(nullptr);
      return;
    }
    // One adapter, re-seated in place: the memory in use keeps pointing at it.
    static std::optional<tovalu::hostrt::HostMemoryFunctions> functions;
    // emplace destroys any earlier adapter and constructs the new one in the same static storage,
    // so a later call replaces the functions without changing the address.
    functions.emplace(get_mem, free_mem, realloc_mem);
    // &*functions is the address of the optional's stored value; being static, it stays valid
    // after this call returns.
    tovalu::hostrt::UseMemory(&*functions);
  });
}
