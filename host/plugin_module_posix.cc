// Loading the plug-in with dlopen and calling its C-convention exports.
#include <dlfcn.h>

#include <stdexcept>

#include "host/plugin_module.h"

namespace tovalu::host {
namespace {

using TransferFn = void (*)(const char*, int32_t, int32_t, int32_t, void*,
                            int32_t, int32_t, int32_t, int32_t, const char*,
                            void*, int32_t, int32_t);

// One pointer per export. Each member is named exactly as its export, because the resolving macro
// uses the same word for the member and for the symbol text.
struct Exports {
  void (*ExportTovaluName)(char**);
  int32_t (*ExportBaseVersion)();
  void (*ExportEditorInformation)(void*);
  void (*ExportEIFromSettings)(int32_t, void*);
  bool (*ExportOpenFile)(const char*, void*, int32_t);
  void (*ExportSaveToFile)(const char*, void*, int32_t);
  int32_t (*ExportLoadSat)(void*, int32_t);
  void (*ExportSaveSat)(void*, int32_t);
  bool (*ExportCheckSat)();
  // ExportRead and ExportWrite take the same thirteen arguments, so they share one pointer type.
  TransferFn ExportRead;
  TransferFn ExportWrite;
  void (*ConvertProcedure)(void*, int32_t, void*);
  void (*SetDefaultChannelParams)(void*, void*);
  void (*ExportSetMemoryManager)(TovaluGetMem, TovaluFreeMem, TovaluReallocMem);
};

class PosixPluginModule final : public PluginModule {
 public:
  // RTLD_NOW binds every symbol at load, so a library with unresolved dependencies fails here
  // rather than at a later call. RTLD_LOCAL keeps its symbols out of other libraries' lookups.
  explicit PosixPluginModule(const std::string& path)
      : handle_(::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) {
    // The message is dlerror's own text for the failed load.
    if (handle_ == nullptr) throw std::runtime_error(std::string(::dlerror()));
#define TOVALU_RESOLVE(name) Resolve(exports_.name, #name);
    // Resolves each export named by the list, then the memory-manager export, which the list
    // leaves out.
    TOVALU_EXPORT_NAMES(TOVALU_RESOLVE)
    TOVALU_RESOLVE(ExportSetMemoryManager)
#undef TOVALU_RESOLVE
  }
  ~PosixPluginModule() override { ::dlclose(handle_); }

  void TovaluName(char** variable) override {
    exports_.ExportTovaluName(variable);
  }
  int32_t BaseVersion() override { return exports_.ExportBaseVersion(); }
  void EditorInformation(void* info) override {
    exports_.ExportEditorInformation(info);
  }
  void EIFromSettings(int32_t work_copy, void* info) override {
    exports_.ExportEIFromSettings(work_copy, info);
  }
  bool OpenFile(const char* name, void* host, int32_t work_copy) override {
    return exports_.ExportOpenFile(name, host, work_copy);
  }
  void SaveToFile(const char* name, void* host, int32_t work_copy) override {
    exports_.ExportSaveToFile(name, host, work_copy);
  }
  int32_t LoadSat(void* host, int32_t mode) override {
    return exports_.ExportLoadSat(host, mode);
  }
  void SaveSat(void* host, int32_t work_copy) override {
    exports_.ExportSaveSat(host, work_copy);
  }
  bool CheckSat() override { return exports_.ExportCheckSat(); }
  void Read(const TransferCall& c) override {
    CallTransfer(exports_.ExportRead, c);
  }
  void Write(const TransferCall& c) override {
    CallTransfer(exports_.ExportWrite, c);
  }
  void Convert(void* host, int32_t tolerance, void* form) override {
    exports_.ConvertProcedure(host, tolerance, form);
  }
  void DefaultChannelParams(void* source, void* destination) override {
    exports_.SetDefaultChannelParams(source, destination);
  }
  void SetMemoryManager(TovaluGetMem get, TovaluFreeMem free,
                        TovaluReallocMem realloc) override {
    exports_.ExportSetMemoryManager(get, free, realloc);
  }

 private:
  template <typename Fn>
  void Resolve(Fn& function, const char* name) {
    // dlsym's void* becomes the member's own function-pointer type, deduced from the member passed
    // in.
    function = reinterpret_cast<Fn>(::dlsym(handle_, name));
    // A throwing constructor runs no destructor, so the handle is closed here before the throw.
    if (function == nullptr) {
      ::dlclose(handle_);
      throw std::runtime_error(std::string("the plug-in has no export ") +
                               name);
    }
  }
  // Spreads the struct into the export's thirteen parameters in declaration order.
  static void CallTransfer(TransferFn function, const TransferCall& c) {
    function(c.file_name, c.firmware, c.unused3, c.work_copy, c.host_context,
             c.left, c.width, c.top, c.height, c.unused10, c.progress_window,
             c.unused12, c.unused13);
  }

  void* handle_;
  Exports exports_{};
};

}  // namespace

std::unique_ptr<PluginModule> PluginModule::Load(const std::string& path) {
  // The returned object owns the handle and closes it with dlclose when destroyed.
  return std::make_unique<PosixPluginModule>(path);
}

}  // namespace tovalu::host
