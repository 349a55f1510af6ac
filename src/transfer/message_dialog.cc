// The message dialog's text preparation, layout and result.
#include "transfer/message_dialog.h"

#include <memory>

#include "platform/platform.h"
#include "support/helpers.h"
#include "transfer/dialog_text.h"

namespace tovalu {
namespace {

// The sizes below are a window's outer sizes for a dialog frame this wide and
// high (a caption and a thin border on each side); the client area is what
// remains.
constexpr int kFrameWidth = 6;
constexpr int kFrameHeight = 25;

constexpr int kButtonWidth = 65;
constexpr int kButtonHeight = 25;
constexpr int kCheckBoxHeight = 17;
// When the check box is shown, this much room is kept below the OK button, and the box's top sits
// this far above the client area's bottom.
constexpr int kCheckBoxReserve = 20;
// A line wider than this wraps: it counts as two lines.
constexpr int kWrapWidth = 400;
constexpr int kChoiceListHeight = 21;

// The text split into lines as a string list does: a final line break ends the
// last line rather than starting an empty one.
std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // For example, "A\r\nB\n" gives "A" (CR LF steps by 2) and then "B", with the final LF ending
  // the loop and no empty line; a lone CR in "A\r\rB" steps by 1 and yields "A", "", "B".
  while (start < text.size()) {
    const std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      lines.emplace_back(text.substr(start));
      break;
    }
    lines.emplace_back(text.substr(start, end - start));
    start = end +
            (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n'
                 ? 2
                 : 1);
  }
  return lines;
}

struct ClampedRect {
  int left, top, width, height;
};

ClampedRect ClampHostRect(const MessageDialogRequest& request,
                          ScreenSize screen) {
  // The clamps keep left within 100 to the screen width, top within 100 to the screen height minus
  // 100, width within 640 to 2000 and height within 400 to 1000; a host width of 100 becomes 640.
  return ClampedRect{Clamp(request.left, 100, screen.width),
                     Clamp(request.top, 100, screen.height - 100),
                     Clamp(request.width, 640, 2000),
                     Clamp(request.height, 400, 1000)};
}

}  // namespace

DialogText PrepareDialogText(std::string_view message) {
  DialogText text;
  // The link is cut off first, so a cancel marker placed after "http" becomes part of the link and
  // adds no cancel button.
  if (const std::size_t http = message.find("http");
      http != std::string_view::npos) {
    text.link = std::string(message.substr(http));
    message = message.substr(0, http);
  }
  if (const std::size_t marker = message.find(kCancelMarker);
      marker != std::string_view::npos) {
    text.has_cancel = true;
    message = message.substr(0, marker);
  }
  text.message = std::string(message);
  // The lines are split from the message after the link and marker are removed, so only the shown
  // text is measured.
  text.lines = SplitLines(message);
  return text;
}

DialogWindow LayoutMessageDialog(const MessageDialogRequest& request,
                                 int language_index, TextMeasure& measure,
                                 ScreenSize screen) {
  const DialogText text = PrepareDialogText(request.message);
  const int language = request.language;
  DialogWindow window;
  window.caption = ConvertDialogText(request.caption, language);
  window.font = DialogFontFor(language);
  window.owner = request.owner;

  // Width from the widest line; each wrapped line adds an empty one.
  int line_count = 0;
  int widest = 0;
  for (const std::string& line : text.lines) {
    // Width is measured on the converted text, in the font made for the same language.
    const int width = measure.TextWidth(ConvertDialogText(line, language));
    widest = Larger(widest, width);
    line_count += width > kWrapWidth ? 2 : 1;
  }
  const int reserve = request.show_check_box ? kCheckBoxReserve : 0;
  // For example, a 30-pixel widest line gives 85, which is raised to 150; a 1,002-pixel line gives
  // 1,057, which is capped at kWrapWidth, 400.
  const int window_width = Larger(150, Smaller(kWrapWidth, widest + 55));
  const int text_height = measure.LineHeight() * line_count;
  // The button and reserve terms cancel out, so ok_top is text_height + 25; two 13-pixel lines put
  // OK at 51.
  const int ok_top =
      text_height + kButtonHeight + reserve + 35 - kButtonHeight - reserve - 10;
  // With two lines and no check box, the outer height is 51 + 0 + 60 = 111, and the client height
  // is 111 - 25 = 86.
  const int window_height = ok_top + reserve + 60;
  window.client_width = window_width - kFrameWidth;
  window.client_height = window_height - kFrameHeight;

  window.label = ConvertDialogText(text.message + "    " + " ", language);
  window.label_rect =
      DialogRect{10, 10, window.client_width - 20, Larger(0, ok_top - 15)};
  if (request.show_check_box) {
    window.check_box = DialogRect{5, window.client_height - kCheckBoxReserve,
                                  window.client_width - 10, kCheckBoxHeight};
    window.check_box_caption = CheckBoxCaption(language);
  }
  window.ok = DialogButton{DialogRect{5, ok_top, kButtonWidth, kButtonHeight},
                           u"OK", 1};
  window.escape_result = 1;
  // Extra buttons go rightward from 85 in steps of 80, so the video button sits at 85 alone and at
  // 165 after a cancel button.
  int next_left = 85;
  if (text.has_cancel) {
    window.cancel =
        DialogButton{DialogRect{next_left, ok_top, kButtonWidth, kButtonHeight},
                     CancelCaption(language_index), kDialogCancelled};
    window.escape_result = kDialogCancelled;
    next_left += 80;
  }
  if (!text.link.empty()) {
    window.video = DialogRect{next_left, ok_top, kButtonWidth, kButtonHeight};
    window.link = text.link;
  }
  if (request.choices) {
    DialogChoice choice;
    // 5 + 65 + 10 = 80: the choice group begins 10 pixels right of OK.
    const int group_left = window.ok.rect.left + kButtonWidth + 10;
    // The group starts 12 above OK, is 25 + 16 = 41 high and ends 10 pixels short of the client
    // area's right edge.
    choice.group =
        DialogRect{group_left, ok_top - 12,
                   window.client_width - group_left - 10, kButtonHeight + 16};
    choice.list = DialogRect{group_left + 8, choice.group.top + 12,
                             choice.group.width - 16, kChoiceListHeight};
    for (const std::string& item : *request.choices) {
      choice.items.push_back(request.utf8_choices
                                 ? ConvertUtf8DialogText(item)
                                 : ConvertDialogText(item, language));
    }
    window.choice = std::move(choice);
  }

  const ClampedRect host = ClampHostRect(request, screen);
  // For example, a host at left 300 and width 1000 with a 150-wide window gives 300 + 425 = 725;
  // Larger keeps the result from going below 0.
  window.left = Larger(0, host.left + (host.width - window_width) / 2);
  window.top = Larger(0, host.top + (host.height - window_height) / 2);
  return window;
}

std::vector<std::string> LabelDriveChoices(
    const std::vector<std::string>& lines,
    const std::function<std::string(char)>& label_of) {
  std::vector<std::string> labelled = lines;
  for (std::string& line : labelled) {
    // Only one-character lines are taken as drive letters, so a path such as "G:\x.tvtpp" is left
    // unchanged.
    if (line.size() != 1) continue;
    const std::string label = label_of(line[0]);
    if (!label.empty()) line += ":\\  " + label;
  }
  return labelled;
}

int32_t EncodeDialogResult(const DialogWindow& window,
                           const DialogAnswer& answer) {
  // A cancel returns 2 with no check box or choice bits added.
  if (answer.button == kDialogCancelled) return kDialogCancelled;
  int32_t result = 1;
  if (window.check_box && answer.checked) result += kCheckedFlag;
  // An index beyond the items adds nothing: choosing 7 of three items gives 1.
  if (window.choice && answer.choice >= 0 &&
      static_cast<std::size_t>(answer.choice) < window.choice->items.size()) {
    // For example, index 2 gives 1 + (2 << 18) = 524289, and ChoiceOf shifts it back to 2.
    result += answer.choice << kChoiceShift;
  } else if (window.choice && answer.choice < 0) {
    // Nothing chosen: the index -1, which no caller takes for an item.
    result -= 1 << kChoiceShift;
  }
  return result;
}

int32_t ShowMessageDialog(Platform& platform,
                          const MessageDialogRequest& request,
                          int language_index) {
  MessageDialogRequest labelled = request;
  // The request's own utf8_choices is replaced by the platform's answer, because the labels added
  // below come from the platform.
  labelled.utf8_choices = platform.TextIsUtf8();
  if (request.choices) {
    labelled.choices = LabelDriveChoices(*request.choices, [&](char letter) {
      return platform.Volume(letter).label;
    });
  }
  const std::unique_ptr<TextMeasure> measure =
      platform.MeasureText(DialogFontFor(request.language));
  const DialogWindow window = LayoutMessageDialog(labelled, language_index,
                                                  *measure, platform.Screen());
  return EncodeDialogResult(window, platform.RunDialog(window));
}

}  // namespace tovalu
