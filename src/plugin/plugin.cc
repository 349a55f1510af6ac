// The exports' work. Exports whose subsystems are not built yet do nothing.
#include "plugin/plugin.h"

#include "hostrt/host_string.h"
#include "platform/platform.h"

namespace tovalu {

Plugin::Plugin(Platform& platform, UpdateCheck* update_check)
    : platform_(platform),
      update_check_(update_check != nullptr ? update_check : &NoUpdateCheck()) {
}

Plugin::~Plugin() = default;

void Plugin::TovaluName(char** variable) {
  hostrt::AssignHostString(variable, kPluginName);
}

int32_t Plugin::BaseVersion() {
  if (!module_objects_) {
    module_objects_ = std::make_unique<ModuleObjects>();
    module_objects_->document_log.Create();
    module_objects_->transfer_log.Create();
    module_objects_->firmware_log.Create();
  }
  return kInterfaceVersion;
}

}  // namespace tovalu
