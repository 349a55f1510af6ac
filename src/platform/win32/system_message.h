// The system's own text for an error code.
#ifndef TOVALU_PLATFORM_WIN32_SYSTEM_MESSAGE_H_
#define TOVALU_PLATFORM_WIN32_SYSTEM_MESSAGE_H_

#include <string>

#include "platform/win32/windows_api.h"

namespace tovalu {

// The text of `code` without its closing line break; "error <code>" when the
// system has none.
std::string SystemMessage(DWORD code);

}  // namespace tovalu

#endif  // TOVALU_PLATFORM_WIN32_SYSTEM_MESSAGE_H_
