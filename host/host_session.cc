// The host's side of the calls.
#include "host/host_session.h"

#include "hostrt/host_string.h"

namespace tovalu::host {

HostSession::HostSession(const std::string& plugin_path)
    : module_(PluginModule::Load(plugin_path)) {}

std::string HostSession::PluginName() {
  char* name = nullptr;
  module_->TovaluName(&name);
  std::string text(hostrt::HostStringText(name));
  hostrt::ReleaseHostString(name);
  return text;
}

int32_t HostSession::InterfaceVersion() { return module_->BaseVersion(); }

}  // namespace tovalu::host
