// The three procedure variables that ExportEditorInformation installs:
// ExportRead and ExportWrite call their workflows through them, the conversion
// calls the satellite load through LoadSatHook. Unset until the first start-up.
#ifndef TOVALU_PLUGIN_HOOKS_H_
#define TOVALU_PLUGIN_HOOKS_H_

#include <cstdint>
#include <functional>

#include "plugin/transfer_arguments.h"

namespace tovalu {

struct Hooks {
  // -> the workflow's result.
  std::function<int32_t(const TransferArguments&)> ReadHook;
  std::function<int32_t(const TransferArguments&)> WriteHook;
  // (HostContext, load mode) -> the satellite count after the load.
  std::function<int32_t(uint8_t*, int32_t)> LoadSatHook;
};

}  // namespace tovalu

#endif  // TOVALU_PLUGIN_HOOKS_H_
