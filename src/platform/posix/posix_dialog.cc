// The message dialog on a terminal: the caption, the message, the numbered
// choices and the buttons go to standard error; the answer comes from
// standard input.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/posix/posix_platform.h"

namespace tovalu {
namespace {

constexpr char kAnswerVariable[] = "TOVALU_DIALOG_ANSWER";

// A terminal has no fonts: texts are measured as 8-point characters.
class CharacterMeasure final : public TextMeasure {
 public:
  int TextWidth(std::u16string_view text) override {
    return static_cast<int>(text.size()) * 7;
  }
  int LineHeight() override { return 14; }
};

std::string Utf8(std::u16string_view text) {
  std::string bytes;
  for (std::size_t i = 0; i < text.size(); ++i) {
    unsigned c = text[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() &&
        text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00u);
      bytes += static_cast<char>(0xF0 | (c >> 18));
      bytes += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      bytes += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      bytes += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x80) {
      bytes += static_cast<char>(c);
    } else if (c < 0x800) {
      bytes += static_cast<char>(0xC0 | (c >> 6));
      bytes += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      bytes += static_cast<char>(0xE0 | (c >> 12));
      bytes += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      bytes += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return bytes;
}

// The message without the carriage returns and trailing blanks that only a
// window needs.
std::string TerminalText(std::u16string_view label) {
  std::string text;
  for (const char c : Utf8(label)) {
    if (c != '\r') text += c;
  }
  while (!text.empty() && (text.back() == ' ' || text.back() == '\n')) {
    text.pop_back();
  }
  return text;
}

void Show(const DialogWindow& window) {
  std::fprintf(stderr, "\n=== %s ===\n%s\n", Utf8(window.caption).c_str(),
               TerminalText(window.label).c_str());
  if (window.choice) {
    for (std::size_t i = 0; i < window.choice->items.size(); ++i) {
      std::fprintf(stderr, "  %zu) %s\n", i + 1,
                   Utf8(window.choice->items[i]).c_str());
    }
  }
  if (window.video) std::fprintf(stderr, "Video: %s\n", window.link.c_str());
}

// A choice can always be declined on a terminal, where no list box offers the
// window's way out of it.
bool CanDecline(const DialogWindow& window) {
  return window.choice && !window.cancel;
}

std::string Prompt(const DialogWindow& window) {
  std::string prompt = "[Enter] " + Utf8(window.ok.caption);
  if (window.choice) prompt += " with choice 1, [number] that choice";
  if (window.cancel) prompt += ", [c] " + Utf8(window.cancel->caption);
  if (CanDecline(window)) prompt += ", [c] none";
  if (window.check_box) {
    prompt += ", [x] " + Utf8(window.check_box_caption);
  }
  return prompt + ": ";
}

}  // namespace

std::unique_ptr<TextMeasure> PosixPlatform::MeasureText(const DialogFont&) {
  return std::make_unique<CharacterMeasure>();
}

ScreenSize PosixPlatform::Screen() { return ScreenSize{1920, 1080}; }

DialogAnswer PosixPlatform::RunDialog(const DialogWindow& window) {
  DialogAnswer answer{window.ok.result, false, window.choice ? 0 : -1};
  Show(window);
  const char* preset = std::getenv(kAnswerVariable);
  if (preset != nullptr && std::string_view(preset) == "yes") {
    std::fprintf(stderr, "%s (answered without asking)\n",
                 Utf8(window.ok.caption).c_str());
    return answer;
  }
  const int choices =
      window.choice ? static_cast<int>(window.choice->items.size()) : 0;
  char line[256];
  for (;;) {
    std::fputs(Prompt(window).c_str(), stderr);
    std::fflush(stderr);
    // The end of the input closes the dialog as its escape key does, and
    // chooses nothing.
    if (std::fgets(line, sizeof line, stdin) == nullptr) {
      std::fputs("\n", stderr);
      return DialogAnswer{window.escape_result, false, -1};
    }
    std::string_view input(line);
    while (!input.empty() && (input.back() == '\n' || input.back() == '\r' ||
                              input.back() == ' ')) {
      input.remove_suffix(1);
    }
    if (input.empty()) return answer;
    if (input == "c" && window.cancel) {
      return DialogAnswer{window.cancel->result, false, -1};
    }
    if (input == "c" && CanDecline(window)) {
      return DialogAnswer{window.escape_result, false, -1};
    }
    if (input == "x" && window.check_box) {
      answer.checked = !answer.checked;
      std::fprintf(stderr, "%s: %s\n", Utf8(window.check_box_caption).c_str(),
                   answer.checked ? "yes" : "no");
      continue;
    }
    const int number = std::atoi(std::string(input).c_str());
    if (number >= 1 && number <= choices) {
      answer.choice = number - 1;
      return answer;
    }
  }
}

}  // namespace tovalu
