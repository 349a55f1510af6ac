// Loading the plug-in with LoadLibraryA and calling its exports in the register
// convention. Every call is checked: a plug-in that does not pop its stack
// arguments or changes EBX, ESI, EDI or EBP is reported, not trusted further.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <array>
#include <cstddef>
#include <initializer_list>
#include <stdexcept>

#include "host/plugin_module.h"
#include "host/register_call.h"

namespace tovalu::host {
namespace {

// Indexes exports_ and kExportNames: the listed exports in list order, then the memory-manager
// export. kExportCount is their number.
enum Export : std::size_t {
#define TOVALU_ENUMERATE(name) k##name,
  TOVALU_EXPORT_NAMES(TOVALU_ENUMERATE)
#undef TOVALU_ENUMERATE
      kExportSetMemoryManager,
  kExportCount
};

// The names must stay in the same order as the enumerators, since kExportNames[k] is the name
// looked up for export k.
constexpr std::array<const char*, kExportCount> kExportNames = {
#define TOVALU_NAME_TEXT(name) #name,
    TOVALU_EXPORT_NAMES(TOVALU_NAME_TEXT)
#undef TOVALU_NAME_TEXT
        "ExportSetMemoryManager"};

class Win32PluginModule final : public PluginModule {
 public:
  explicit Win32PluginModule(const std::string& path)
      : module_(::LoadLibraryA(path.c_str())) {
    // The message carries the path and GetLastError's code.
    if (module_ == nullptr) {
      throw std::runtime_error("cannot load " + path + " (error " +
                               std::to_string(::GetLastError()) + ")");
    }
    // Resolves every export. The first missing one frees the module and throws, because a throwing
    // constructor runs no destructor.
    for (std::size_t i = 0; i < kExportCount; ++i) {
      exports_[i] = reinterpret_cast<const void*>(
          ::GetProcAddress(module_, kExportNames[i]));
      if (exports_[i] == nullptr) {
        ::FreeLibrary(module_);
        throw std::runtime_error(std::string("the plug-in has no export ") +
                                 kExportNames[i]);
      }
    }
  }
  ~Win32PluginModule() override { ::FreeLibrary(module_); }

  void TovaluName(char** variable) override {
    // Each argument becomes one 32-bit word. The first three go in EAX, EDX and ECX, and any
    // further words go on the stack.
    Call(kExportTovaluName, {ArgumentWord(variable)});
  }
  int32_t BaseVersion() override {
    // The whole of EAX is taken as the integer result.
    return static_cast<int32_t>(Call(kExportBaseVersion, {}));
  }
  void EditorInformation(void* info) override {
    Call(kExportEditorInformation, {ArgumentWord(info)});
  }
  void EIFromSettings(int32_t work_copy, void* info) override {
    Call(kExportEIFromSettings, {ArgumentWord(work_copy), ArgumentWord(info)});
  }
  bool OpenFile(const char* name, void* host, int32_t work_copy) override {
    // The export returns a Boolean, so only AL counts.
    return IsTrue(Call(kExportOpenFile, {ArgumentWord(name), ArgumentWord(host),
                                         ArgumentWord(work_copy)}));
  }
  void SaveToFile(const char* name, void* host, int32_t work_copy) override {
    Call(kExportSaveToFile,
         {ArgumentWord(name), ArgumentWord(host), ArgumentWord(work_copy)});
  }
  int32_t LoadSat(void* host, int32_t mode) override {
    return static_cast<int32_t>(
        Call(kExportLoadSat, {ArgumentWord(host), ArgumentWord(mode)}));
  }
  void SaveSat(void* host, int32_t work_copy) override {
    Call(kExportSaveSat, {ArgumentWord(host), ArgumentWord(work_copy)});
  }
  bool CheckSat() override { return IsTrue(Call(kExportCheckSat, {})); }
  void Read(const TransferCall& c) override { CallTransfer(kExportRead, c); }
  void Write(const TransferCall& c) override { CallTransfer(kExportWrite, c); }
  void Convert(void* host, int32_t tolerance, void* form) override {
    Call(kConvertProcedure,
         {ArgumentWord(host), ArgumentWord(tolerance), ArgumentWord(form)});
  }
  void DefaultChannelParams(void* source, void* destination) override {
    Call(kSetDefaultChannelParams,
         {ArgumentWord(source), ArgumentWord(destination)});
  }
  void SetMemoryManager(TovaluGetMem get, TovaluFreeMem free,
                        TovaluReallocMem realloc) override {
    Call(kExportSetMemoryManager,
         {ArgumentWord(get), ArgumentWord(free), ArgumentWord(realloc)});
  }

 private:
  // A Boolean comes back in AL; the rest of EAX is undefined.
  static bool IsTrue(uint32_t eax) { return (eax & 0xFF) != 0; }

  // Calls export `which` with the canaries in place. It throws if the export moved ESP or changed
  // a kept register, for example "ExportLoadSat broke the register convention: EBX changed". EAX
  // is returned only from a call that kept the convention.
  uint32_t Call(Export which, std::initializer_list<uint32_t> arguments) {
    RegisterCallCheck check;
    const uint32_t eax =
        CallRegisterConvention(exports_[which], arguments.begin(),
                               static_cast<int>(arguments.size()), &check);
    if (!check.Kept()) {
      throw std::runtime_error(
          std::string(kExportNames[which]) +
          " broke the register convention: " + check.Breaches());
    }
    return eax;
  }

  // Of the thirteen words, file_name, firmware and unused3 travel in EAX, EDX and ECX. The other
  // ten are pushed left to right, and the export must pop all 40 bytes.
  void CallTransfer(Export which, const TransferCall& c) {
    Call(which,
         {ArgumentWord(c.file_name), ArgumentWord(c.firmware),
          ArgumentWord(c.unused3), ArgumentWord(c.work_copy),
          ArgumentWord(c.host_context), ArgumentWord(c.left),
          ArgumentWord(c.width), ArgumentWord(c.top), ArgumentWord(c.height),
          ArgumentWord(c.unused10), ArgumentWord(c.progress_window),
          ArgumentWord(c.unused12), ArgumentWord(c.unused13)});
  }

  HMODULE module_;
  // Null until the constructor fills every slot; a constructed object holds no null export.
  std::array<const void*, kExportCount> exports_{};
};

}  // namespace

std::unique_ptr<PluginModule> PluginModule::Load(const std::string& path) {
  // The returned object owns the module and frees it with FreeLibrary when destroyed.
  return std::make_unique<Win32PluginModule>(path);
}

}  // namespace tovalu::host
