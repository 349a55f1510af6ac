// The read-from-receiver workflow: the user backs the receiver's lists up to a
// USB stick, the plug-in finds the stick and the backup on it and opens it.
#ifndef TOVALU_TRANSFER_READ_WORKFLOW_H_
#define TOVALU_TRANSFER_READ_WORKFLOW_H_

#include <cstdint>

#include "transfer/transfer_context.h"

namespace tovalu {

// The workflow from the transfer log's header on; the host's counts are
// cleared and its build and language taken before. Returns 0 when nothing
// was done, 1 when the backup did not open, 2 when it opened (or, for a
// request with a file name, was located).
int32_t ReadFromReceiver(const TransferContext& context,
                         const TransferRequest& request);

}  // namespace tovalu

#endif  // TOVALU_TRANSFER_READ_WORKFLOW_H_
