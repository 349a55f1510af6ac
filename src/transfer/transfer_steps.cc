#include "transfer/transfer_steps.h"

#include <cstdio>

#include "editorinfo/editor_information_layout.h"
#include "editorinfo/string_fields.h"
#include "plugin/plugin.h"
#include "transfer/drive_discovery.h"

namespace tovalu {

bool BypassPresent(ConstHostContextView host) {
  return host.Get(kTransferBypassWord) == kTransferBypass;
}

std::string TransferLogHeader(std::string_view version_text, int host_build,
                              const LocalTime& now) {
  char time[32];
  std::snprintf(time, sizeof time, "%02d:%02d:%02d %02d.%02d.%04d", now.hour,
                now.minute, now.second, now.day, now.month, now.year);
  return std::string(kPluginName) + " version " + std::string(version_text) +
         "\r\nBuilt " + std::to_string(host_build) + "\r\n" + time + "\r\n";
}

void LogTransfer(Plugin& plugin, std::string_view text) {
  if (ModuleObjects* objects = plugin.module_objects()) {
    objects->transfer_log.Append(plugin.platform(), text);
  }
}

void StartTransferLog(Plugin& plugin, int host_build) {
  if (ModuleObjects* objects = plugin.module_objects()) {
    objects->transfer_log.Clear();
  }
  const std::string_view version =
      StringFieldText(plugin.editor_information_copy().data(),
                      editor_information::kVersionText.kOffset);
  LogTransfer(plugin,
              TransferLogHeader(version, host_build, plugin.platform().Now()));
}

MessageDialogRequest TransferDialog(const Plugin& plugin,
                                    const TransferArguments& arguments,
                                    std::string message, uint32_t owner) {
  MessageDialogRequest request;
  request.message = std::move(message);
  request.caption = std::string(kPluginName);
  // The dialog takes the host's rectangle as 16-bit values.
  request.left = static_cast<int16_t>(arguments.left);
  request.top = static_cast<int16_t>(arguments.top);
  request.width = static_cast<int16_t>(arguments.width);
  request.height = static_cast<int16_t>(arguments.height);
  request.language = plugin.language_index();
  request.owner = owner;
  return request;
}

std::optional<std::size_t> ChooseLine(Plugin& plugin,
                                      const TransferArguments& arguments,
                                      std::string_view prompt,
                                      const std::vector<std::string>& lines) {
  MessageDialogRequest request = TransferDialog(
      plugin, arguments, std::string(prompt), plugin.host_window());
  request.choices = lines;
  const int32_t index = ChoiceOf(
      ShowMessageDialog(plugin.platform(), request, plugin.language_index()));
  if (index < 0 || static_cast<std::size_t>(index) >= lines.size()) {
    return std::nullopt;
  }
  return static_cast<std::size_t>(index);
}

std::optional<LogicalDrive> ChooseDrive(Plugin& plugin,
                                        const TransferArguments& arguments,
                                        std::string_view prompt) {
  const std::vector<LogicalDrive> drives = RemovableDrives(plugin.platform());
  if (drives.empty()) return std::nullopt;
  if (drives.size() == 1) return drives.front();
  const std::optional<std::size_t> index =
      ChooseLine(plugin, arguments, prompt, DriveLetterLines(drives));
  if (!index) return std::nullopt;
  return drives[*index];
}

}  // namespace tovalu
