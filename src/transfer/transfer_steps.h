// Steps the read and the write workflow share: the bypass, the transfer log's
// header and entries, the dialogs centred on the host window, the choice of
// the drive.
#ifndef TOVALU_TRANSFER_TRANSFER_STEPS_H_
#define TOVALU_TRANSFER_TRANSFER_STEPS_H_

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"
#include "records/host_context_layout.h"
#include "transfer/message_dialog.h"
#include "transfer/transfer_context.h"

namespace tovalu {

// True when the host asks the workflows to skip the stick.
[[nodiscard]] bool BypassPresent(ConstHostContextView host);

// "TovaluSTC version " + the version text, "Built " + the host build and the
// time as "hh:nn:ss dd.mm.yyyy", each line ended by CR LF.
[[nodiscard]] std::string TransferLogHeader(std::string_view version_text,
                                            int host_build,
                                            const LocalTime& now);

// Appends an entry to the transfer log.
void LogTransfer(const TransferContext& context, std::string_view text);

// Clears the transfer log and appends its header.
void StartTransferLog(const TransferContext& context, int host_build);

// The dialog for `message`, captioned with the plug-in's name, centred on
// `window`, in the context's language.
[[nodiscard]] MessageDialogRequest TransferDialog(
    const TransferContext& context, const HostWindowRect& window,
    std::string message, uint32_t owner = 0);

// Shows `request` in the context's language; returns the dialog's result.
int32_t ShowTransferDialog(const TransferContext& context,
                           const MessageDialogRequest& request);

// The user's choice among `lines` (offered below `prompt`, announced to the
// host window); nullopt when the index is out of range.
[[nodiscard]] std::optional<std::size_t> ChooseLine(
    const TransferContext& context, const HostWindowRect& window,
    std::string_view prompt, const std::vector<std::string>& lines);

// The removable drive to use: the only one, or the one the user chooses among
// several (below `prompt`).
struct DriveChoice {
  std::optional<LogicalDrive> drive;
  bool none_found = false;  // no removable drive at all
};
[[nodiscard]] DriveChoice ChooseDrive(const TransferContext& context,
                                      const HostWindowRect& window,
                                      std::string_view prompt);

// "No USB device found." (OK only), announced to the host window.
void ShowNoUsbDevice(const TransferContext& context,
                     const HostWindowRect& window);

}  // namespace tovalu

#endif  // TOVALU_TRANSFER_TRANSFER_STEPS_H_
