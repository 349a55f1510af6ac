// HostSession: what a host does with the plug-in. It loads the module, owns the
// host's records, and calls the exports in the order the host calls them.
#ifndef TOVALU_HOST_HOST_SESSION_H_
#define TOVALU_HOST_HOST_SESSION_H_

#include <memory>
#include <string>

#include "host/plugin_module.h"

namespace tovalu::host {

class HostSession {
 public:
  // Loads the plug-in at `plugin_path`; throws std::runtime_error when it
  // cannot.
  explicit HostSession(const std::string& plugin_path);

  // What the host learns first: ExportTovaluName and ExportBaseVersion.
  std::string PluginName();
  int32_t InterfaceVersion();

  PluginModule& module() { return *module_; }

 private:
  std::unique_ptr<PluginModule> module_;
};

}  // namespace tovalu::host

#endif  // TOVALU_HOST_HOST_SESSION_H_
