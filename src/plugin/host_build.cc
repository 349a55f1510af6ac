// The host-build gate shared by the open, the save and the transfer workflows.
#include "plugin/host_build.h"

#include "platform/platform.h"

namespace tovalu {

std::string HostBuildMessage(int host_build) {
  return "Please use the installation version of Tovalu. \r\n"
         "This version needs at least build 199 of Tovalu (you use build " +
         std::to_string(host_build) + ").";
}

bool CheckHostBuild(Platform& platform, int host_build) {
  if (host_build >= kMinimumHostBuild) return true;
  platform.ShowMessage(HostBuildMessage(host_build));
  return false;
}

}  // namespace tovalu
