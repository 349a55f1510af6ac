// stc write: the write-to-receiver workflow through ExportWrite, as a host
// runs it: a set is saved and copied to the root of a USB stick.
#ifndef TOVALU_TOOLS_STC_WRITE_COMMAND_H_
#define TOVALU_TOOLS_STC_WRITE_COMMAND_H_

namespace tovalu::host {
class HostSession;
}

#include <string>

#include "stick_options.h"

namespace tovalu::stc {

// Opens SET,
// runs the write workflow on it and prints each file copied to the stick;
// false, with the reason on standard error, when SET does not open or
// nothing was copied.
bool HandleWrite(host::HostSession& session, const std::string& set,
                 const StickOptions& options, bool firmware);

}  // namespace tovalu::stc

#endif  // TOVALU_TOOLS_STC_WRITE_COMMAND_H_
