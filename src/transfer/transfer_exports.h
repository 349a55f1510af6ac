// ExportRead's and ExportWrite's steps around their workflow: the transfer log
// saved as a log file however the workflow ends, the first-read file, the
// message for a failed transfer.
#ifndef TOVALU_TRANSFER_TRANSFER_EXPORTS_H_
#define TOVALU_TRANSFER_TRANSFER_EXPORTS_H_

#include <cstdint>
#include <functional>

#include "transfer/transfer_context.h"

namespace tovalu {

// What the export knows of its call before the workflow runs.
struct TransferExportCall {
  HostWindowRect window;
  void* progress_window = nullptr;  // as in TransferRequest
  int message_language = 1;         // of the export's own message
  bool firmware = false;            // a firmware write (ExportWrite only)
};

// Runs the read workflow and returns its result.
int32_t RunReadExport(const TransferContext& context,
                      const TransferExportCall& call,
                      const std::function<int32_t()>& workflow);

// Runs the write workflow and returns its result.
int32_t RunWriteExport(const TransferContext& context,
                       const TransferExportCall& call,
                       const std::function<int32_t()>& workflow);

}  // namespace tovalu

#endif  // TOVALU_TRANSFER_TRANSFER_EXPORTS_H_
