// What the transfer workflows work with: the platform, the logs, the folders,
// the language, the host's window, and the few services of the rest of the
// plug-in that they call (opening a set, saving the host's set).
#ifndef TOVALU_TRANSFER_TRANSFER_CONTEXT_H_
#define TOVALU_TRANSFER_TRANSFER_CONTEXT_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "editorinfo/working_folders.h"
#include "platform/platform.h"
#include "support/log.h"

namespace tovalu {

// How a service ended.
struct ServiceResult {
  bool done = false;
  std::string cause;  // why not, when not done
  bool told = false;  // the service told the user why itself
};

// The services of the plug-in's other exports that the workflows call.
class TransferServices {
 public:
  virtual ~TransferServices() = default;
  // Opens the document set `path` into the host's records (ExportOpenFile's
  // work); done when it opened.
  virtual ServiceResult OpenFile(const std::string& path, uint8_t* host_context,
                                 int32_t work_copy) = 0;
  // Saves the host's records as the document set `path` (ExportSaveToFile's
  // work); done when it wrote the set.
  virtual ServiceResult SaveToFile(const std::string& path,
                                   uint8_t* host_context,
                                   int32_t work_copy) = 0;
  // The diagnostic list that closes every transfer log.
  virtual const std::vector<std::string>& DiagnosticList() = 0;
};

// The host window's rectangle, which every dialog centres on.
struct HostWindowRect {
  int32_t left = 0, width = 0, top = 0, height = 0;
};

// One workflow call as the host made it.
struct TransferRequest {
  // Read: when non-empty, the backup is only located; write: logged.
  std::string file_name;
  int32_t work_copy = 0;
  uint8_t* host_context = nullptr;  // never null
  int host_build = 0;
  HostWindowRect window;
  // The address of the host's progress-window reference; may be null.
  void* progress_window = nullptr;
};

struct TransferContext {
  Platform& platform;
  Log& transfer_log;
  const Log& document_log;
  const WorkingFolders& folders;
  TransferServices& services;
  std::string_view version_text;  // the plug-in's, for the log's header
  int language_index = 1;         // 0 German, else English texts
  uint32_t host_window = 0;       // announced to by the choice dialogs; 0: none
};

}  // namespace tovalu

#endif  // TOVALU_TRANSFER_TRANSFER_CONTEXT_H_
