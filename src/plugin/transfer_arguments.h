// The thirteen arguments that ExportRead and ExportWrite pass on to the
// workflows.
#ifndef TOVALU_PLUGIN_TRANSFER_ARGUMENTS_H_
#define TOVALU_PLUGIN_TRANSFER_ARGUMENTS_H_

#include <cstdint>

namespace tovalu {

struct TransferArguments {
  const char* file_name;  // 1: host string
  int32_t firmware;       // 2: above 100 marks a firmware write
  int32_t unused3;        // 3
  int32_t work_copy;      // 4: work-copy number
  void* host_context;     // 5: the HostContext
  int32_t left, width;    // 6, 7: the host window's rectangle
  int32_t top, height;    // 8, 9
  const char* unused10;   // 10: host string
  void* progress_window;  // 11: address of the host's progress-window reference
  int32_t unused12, unused13;  // 12, 13
};

}  // namespace tovalu

#endif  // TOVALU_PLUGIN_TRANSFER_ARGUMENTS_H_
