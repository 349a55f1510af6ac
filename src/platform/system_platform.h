// The platform of the system the plug-in runs on (Win32 or POSIX).
#ifndef TOVALU_PLATFORM_SYSTEM_PLATFORM_H_
#define TOVALU_PLATFORM_SYSTEM_PLATFORM_H_

#include "platform/platform.h"

namespace tovalu {

// The one process-wide system platform; never deleted.
Platform& SystemPlatform();

}  // namespace tovalu

#endif  // TOVALU_PLATFORM_SYSTEM_PLATFORM_H_
