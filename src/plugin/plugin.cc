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

void Plugin::SaveToFile(std::string_view, uint8_t*, int32_t) {}
int32_t Plugin::LoadSat(uint8_t*, int32_t) { return 0; }
void Plugin::SaveSat(uint8_t* host_context, int32_t work_copy) {
  SaveToFile("Satsave", host_context, work_copy);
}
bool Plugin::CheckSat() { return false; }
void Plugin::Read(const TransferArguments& arguments) {
  if (hooks_.ReadHook) hooks_.ReadHook(arguments);
}
void Plugin::Write(const TransferArguments& arguments) {
  if (hooks_.WriteHook) hooks_.WriteHook(arguments);
}
void Plugin::ReadWorkflow(const TransferArguments&) {}
void Plugin::WriteWorkflow(const TransferArguments&) {}
void Plugin::Convert(uint8_t*, int32_t, void*) {}
void Plugin::DefaultChannelParams(const uint8_t*, uint8_t*) {}

}  // namespace tovalu
