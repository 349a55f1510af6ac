// stc read: the read-from-receiver workflow through ExportRead, as a host
// runs it: the backup found on the USB stick is opened and summarised.
#ifndef TOVALU_TOOLS_STC_READ_COMMAND_H_
#define TOVALU_TOOLS_STC_READ_COMMAND_H_

namespace tovalu::host {
class HostSession;
}

#include "stick_options.h"

namespace tovalu::stc {

// Prints the summary of
// stc open of the set the workflow opened; false, with the reason on
// standard error, when none was opened.
bool HandleRead(host::HostSession& session, const StickOptions& options,
                bool channels);

}  // namespace tovalu::stc

#endif  // TOVALU_TOOLS_STC_READ_COMMAND_H_
