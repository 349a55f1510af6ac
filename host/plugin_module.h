// A loaded plug-in library and its exports, callable from C++ whatever the
// library's calling convention (C on Linux, the register convention on
// Windows).
#ifndef TOVALU_HOST_PLUGIN_MODULE_H_
#define TOVALU_HOST_PLUGIN_MODULE_H_

#include <cstdint>
#include <memory>
#include <string>

#include "tovalu/host_abi.h"

namespace tovalu::host {

// The thirteen arguments of ExportRead and ExportWrite, in order.
struct TransferCall {
  const char* file_name = nullptr;
  int32_t firmware = 0, unused3 = 0, work_copy = 0;
  void* host_context = nullptr;
  int32_t left = 0, width = 0, top = 0, height = 0;
  const char* unused10 = nullptr;
  void* progress_window = nullptr;
  int32_t unused12 = 0, unused13 = 0;
};

class PluginModule {
 public:
  virtual ~PluginModule() = default;

  // Loads the library at `path`; throws std::runtime_error naming the path and
  // the first missing export when it cannot.
  static std::unique_ptr<PluginModule> Load(const std::string& path);

  virtual void TovaluName(char** variable) = 0;
  virtual int32_t BaseVersion() = 0;
  virtual void EditorInformation(void* editor_information) = 0;
  virtual void EIFromSettings(int32_t work_copy, void* editor_information) = 0;
  virtual bool OpenFile(const char* file_name, void* host_context,
                        int32_t work_copy) = 0;
  virtual void SaveToFile(const char* file_name, void* host_context,
                          int32_t work_copy) = 0;
  virtual int32_t LoadSat(void* host_context, int32_t mode) = 0;
  virtual void SaveSat(void* host_context, int32_t work_copy) = 0;
  virtual bool CheckSat() = 0;
  virtual void Read(const TransferCall& call) = 0;
  virtual void Write(const TransferCall& call) = 0;
  virtual void Convert(void* host_context, int32_t tolerance,
                       void* message_form) = 0;
  virtual void DefaultChannelParams(void* source, void* destination) = 0;
  virtual void SetMemoryManager(TovaluGetMem get, TovaluFreeMem free,
                                TovaluReallocMem realloc) = 0;
};

}  // namespace tovalu::host

#endif  // TOVALU_HOST_PLUGIN_MODULE_H_
