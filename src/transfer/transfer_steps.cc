/*
 * Holds the steps both transfer workflows share. StartTransferLog clears the transfer log and
 * writes its header, and LogTransfer then adds entries. TransferDialog builds a dialog captioned
 * with the plug-in's name, centred on the host's rectangle and set to the context's language, and
 * ShowTransferDialog shows it. ChooseLine adds a list of lines to such a dialog and turns the
 * answer into an index. ChooseDrive asks through ChooseLine only when it finds more than one
 * removable drive.
 */
#include "transfer/transfer_steps.h"

#include <cstdio>

#include "support/product.h"
#include "transfer/drive_discovery.h"
#include "transfer/transfer_texts.h"

namespace tovalu {

bool BypassPresent(ConstHostContextView host) {
  return host.Get(host_context::kTransferBypassWord) ==
         host_context::kTransferBypass;
}

std::string TransferLogHeader(std::string_view version_text, int host_build,
                              const LocalTime& now) {
  // A time such as "14:03:07 12.12.2026" takes 19 of the 32 bytes; snprintf cuts anything longer
  // and ends the buffer with NUL.
  char time[32];
  std::snprintf(time, sizeof time, "%02d:%02d:%02d %02d.%02d.%04d", now.hour,
                now.minute, now.second, now.day, now.month, now.year);
  return std::string(kPluginName) + " version " + std::string(version_text) +
         "\r\nBuilt " + std::to_string(host_build) + "\r\n" + time + "\r\n";
}

void LogTransfer(const TransferContext& context, std::string_view text) {
  context.transfer_log.Append(context.platform, text);
}

void StartTransferLog(const TransferContext& context, int host_build) {
  // Clearing first makes the header the log's first entry and drops any entries left from an
  // earlier call.
  context.transfer_log.Clear();
  LogTransfer(context, TransferLogHeader(context.version_text, host_build,
                                         context.platform.Now()));
}

MessageDialogRequest TransferDialog(const TransferContext& context,
                                    const HostWindowRect& window,
                                    std::string message, uint32_t owner) {
  MessageDialogRequest request;
  request.message = std::move(message);
  request.caption = std::string(kPluginName);
  // The dialog takes the host's rectangle as 16-bit values.
  request.left = static_cast<int16_t>(window.left);
  request.top = static_cast<int16_t>(window.top);
  request.width = static_cast<int16_t>(window.width);
  request.height = static_cast<int16_t>(window.height);
  request.language = context.language_index;
  request.owner = owner;
  return request;
}

int32_t ShowTransferDialog(const TransferContext& context,
                           const MessageDialogRequest& request) {
  return ShowMessageDialog(context.platform, request, context.language_index);
}

std::optional<std::size_t> ChooseLine(const TransferContext& context,
                                      const HostWindowRect& window,
                                      std::string_view prompt,
                                      const std::vector<std::string>& lines) {
  // Passing the host window as owner announces the choice to the host; TransferDialog's default
  // owner of 0 announces nothing.
  MessageDialogRequest request =
      TransferDialog(context, window, std::string(prompt), context.host_window);
  request.choices = lines;
  const int32_t index = ChoiceOf(ShowTransferDialog(context, request));
  // A negative index, or one past the list (for example 2 with two lines), counts as no choice.
  if (index < 0 || static_cast<std::size_t>(index) >= lines.size()) {
    return std::nullopt;
  }
  return static_cast<std::size_t>(index);
}

DriveChoice ChooseDrive(const TransferContext& context,
                        const HostWindowRect& window, std::string_view prompt) {
  const std::vector<LogicalDrive> drives = RemovableDrives(context.platform);
  // none_found tells "no drive at all" apart from a declined choice, which returns DriveChoice{}
  // with none_found false.
  if (drives.empty()) return DriveChoice{std::nullopt, true};
  // A single drive is taken without asking the user.
  if (drives.size() == 1) return DriveChoice{drives.front(), false};
  const std::optional<std::size_t> index =
      ChooseLine(context, window, prompt, DriveLetterLines(drives));
  if (!index) return DriveChoice{};
  return DriveChoice{drives[*index], false};
}

void ShowNoUsbDevice(const TransferContext& context,
                     const HostWindowRect& window) {
  // Unlike the instruction dialog, this message is announced to the host window.
  ShowTransferDialog(
      context, TransferDialog(context, window, std::string(kNoUsbDeviceMessage),
                              context.host_window));
}

}  // namespace tovalu
