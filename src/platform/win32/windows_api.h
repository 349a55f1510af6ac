// <windows.h> as every Windows file of ours includes it: without the rarely
// used parts, and without the min and max macros that break <algorithm>.
#ifndef TOVALU_PLATFORM_WIN32_WINDOWS_API_H_
#define TOVALU_PLATFORM_WIN32_WINDOWS_API_H_

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#endif  // TOVALU_PLATFORM_WIN32_WINDOWS_API_H_
