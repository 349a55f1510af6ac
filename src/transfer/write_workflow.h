// The write-to-receiver workflow: the host's records are saved as a document
// set, which goes to the root of a USB stick for the receiver to restore.
#ifndef TOVALU_TRANSFER_WRITE_WORKFLOW_H_
#define TOVALU_TRANSFER_WRITE_WORKFLOW_H_

#include <cstdint>

#include "transfer/transfer_context.h"

namespace tovalu {

// The write's result when the set reached the stick whole; 0 otherwise
// (cancelled, no stick, or a failure the user was told of).
inline constexpr int32_t kSetOnTheStick = 2;

// The workflow from the transfer log's header on; the host's build and
// language are taken before.
int32_t WriteToReceiver(const TransferContext& context,
                        const TransferRequest& request);

}  // namespace tovalu

#endif  // TOVALU_TRANSFER_WRITE_WORKFLOW_H_
