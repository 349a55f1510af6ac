// A message dialog as the platform shows it: every control laid out in the
// dialog's client area, every text already in Unicode. The transfer module
// lays it out (transfer/message_dialog.h); the platform only builds and runs
// it.
#ifndef TOVALU_PLATFORM_DIALOG_WINDOW_H_
#define TOVALU_PLATFORM_DIALOG_WINDOW_H_

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tovalu {

// Pixels; left and top relative to the client area's top-left corner.
struct DialogRect {
  int left = 0, top = 0, width = 0, height = 0;
  friend bool operator==(const DialogRect&, const DialogRect&) = default;
};

// An 8-point font of the given face and character set.
struct DialogFont {
  std::string name;
  int charset = 1;
  friend bool operator==(const DialogFont&, const DialogFont&) = default;
};

struct DialogButton {
  DialogRect rect;
  std::u16string caption;
  int32_t result = 1;  // what pressing it answers
};

// The drop-down choice in its group box; both rectangles in client
// coordinates. The first item is selected when the dialog opens.
struct DialogChoice {
  DialogRect group;
  DialogRect list;
  std::vector<std::u16string> items;
};

struct DialogWindow {
  std::u16string caption;
  // The outer window's top-left corner on the screen.
  int left = 0, top = 0;
  int client_width = 0, client_height = 0;
  DialogFont font;  // the message's font
  DialogRect label_rect;
  std::u16string label;  // word-wrapped inside label_rect
  std::optional<DialogRect> check_box;
  std::u16string check_box_caption;
  DialogButton ok;
  std::optional<DialogButton> cancel;
  std::optional<DialogRect> video;
  std::string link;  // opened by the video button
  std::optional<DialogChoice> choice;
  int32_t escape_result = 1;  // Escape and closing the window answer this
  // The host window that is told about the dialog (window message
  // kDialogAnnouncement) and owns the link opening; 0 for none.
  uint32_t owner = 0;
};

// The window message that announces a dialog to its owner: first parameter 0,
// second parameter the dialog's window handle.
inline constexpr uint32_t kDialogAnnouncement = 5743;

// How the user closed the dialog.
struct DialogAnswer {
  int32_t button = 1;    // the result of the button pressed (or escape_result)
  bool checked = false;  // the check box was ticked
  int choice = -1;       // index of the selected item; -1 when none
};

// Measures one-line texts in one font.
class TextMeasure {
 public:
  virtual ~TextMeasure() = default;
  virtual int TextWidth(std::u16string_view text) = 0;
  virtual int LineHeight() = 0;
};

struct ScreenSize {
  int width = 0, height = 0;
};

}  // namespace tovalu

#endif  // TOVALU_PLATFORM_DIALOG_WINDOW_H_
