// The plug-in's message dialog: a message with an OK button and optionally a
// cancel button, a video button for a help link, a "don't show again" check
// box and a drop-down choice, centred on the host's window. Its text
// preparation, layout and result are worked out here; the platform shows it.
#ifndef TOVALU_TRANSFER_MESSAGE_DIALOG_H_
#define TOVALU_TRANSFER_MESSAGE_DIALOG_H_

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dialog_window.h"

namespace tovalu {

class Platform;

// The marker after which a message's cancel button is meant; what follows it
// (a link) is not shown.
inline constexpr std::string_view kCancelMarker = "***cancel***";

// The dialog's result: 2 when cancelled; else 1, plus kCheckedFlag when the
// shown check box was ticked, plus the chosen item's index (-1 when none was
// chosen) shifted left by kChoiceShift when choices were offered.
inline constexpr int32_t kDialogCancelled = 2;
inline constexpr int32_t kCheckedFlag = 0x100;
inline constexpr int kChoiceShift = 18;

// The message taken apart.
struct DialogText {
  std::string message;  // what the label shows
  std::string link;     // from the first "http" to the end; empty when none
  bool has_cancel = false;
  std::vector<std::string> lines;  // `message` split at CR LF, CR or LF
};
[[nodiscard]] DialogText PrepareDialogText(std::string_view message);

struct MessageDialogRequest {
  std::string message;
  std::string caption;
  // The rectangle to centre on (the host window), as the host's 16-bit values.
  int16_t left = 0, top = 0, width = 0, height = 0;
  int32_t language = 1;  // of the texts: check box caption, font, conversion
  bool show_check_box = false;
  uint32_t owner = 0;  // the host window to announce the dialog to; 0: none
  std::optional<std::vector<std::string>> choices;
  // The choices are the system's own texts (paths, volume labels) in UTF-8
  // rather than texts of the language's code page.
  bool utf8_choices = false;
};

// The dialog laid out; `language_index` (the plug-in's) picks the cancel
// caption.
[[nodiscard]] DialogWindow LayoutMessageDialog(
    const MessageDialogRequest& request, int language_index,
    TextMeasure& measure, ScreenSize screen);

// Choice lines with each one-letter line (a drive letter) shown as the letter,
// ":\  " and the volume label that `label_of` gives, when it gives one.
[[nodiscard]] std::vector<std::string> LabelDriveChoices(
    const std::vector<std::string>& lines,
    const std::function<std::string(char)>& label_of);

[[nodiscard]] int32_t EncodeDialogResult(const DialogWindow& window,
                                         const DialogAnswer& answer);

// The chosen item's index of a result.
[[nodiscard]] constexpr int32_t ChoiceOf(int32_t result) {
  return result >> kChoiceShift;
}

// Shows the dialog on `platform` (drive letters labelled with their volumes)
// and returns its result.
int32_t ShowMessageDialog(Platform& platform,
                          const MessageDialogRequest& request,
                          int language_index);

}  // namespace tovalu

#endif  // TOVALU_TRANSFER_MESSAGE_DIALOG_H_
