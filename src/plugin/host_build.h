// The host-build gate: the plug-in needs build 199 or later of the host.
#ifndef TOVALU_PLUGIN_HOST_BUILD_H_
#define TOVALU_PLUGIN_HOST_BUILD_H_

#include <string>

namespace tovalu {

class Platform;

inline constexpr int kMinimumHostBuild = 199;

// The message a too-old host gets.
std::string HostBuildMessage(int host_build);
// True when `host_build` is recent enough; otherwise shows HostBuildMessage in
// a plain message box and returns false.
bool CheckHostBuild(Platform& platform, int host_build);

}  // namespace tovalu

#endif  // TOVALU_PLUGIN_HOST_BUILD_H_
