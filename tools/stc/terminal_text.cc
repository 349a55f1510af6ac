/*
 * Makes text fit for a terminal. DecodeOne reads one strictly formed UTF-8 sequence, and both
 * Printable and DisplayWidth walk the text with it, handling any byte it rejects on its own.
 * Printable escapes C0 and C1 controls, DEL and undecodable bytes, and copies everything else
 * unchanged. DisplayWidth counts columns using the IsWide and IsCombining code-point ranges, and
 * PadToWidth pads with blanks to a column count measured the same way.
 */
#include "terminal_text.h"

#include <cstdint>
#include <cstdio>

namespace tovalu::stc {
namespace {

struct Decoded {
  uint32_t code_point;
  std::size_t length;  // 0: no UTF-8 sequence starts here
};

// The UTF-8 sequence at the start of `text` (shortest forms only).
Decoded DecodeOne(std::string_view text) {
  // Reads bytes without bounds checks; byte(0) needs non-empty text, which both callers ensure by
  // looping only while text is non-empty.
  const auto byte = [&](std::size_t i) {
    return static_cast<uint8_t>(text[i]);
  };
  const uint8_t lead = byte(0);
  if (lead < 0x80) return {lead, 1};
  std::size_t length = 0;
  uint32_t code = 0, minimum = 0;
  // Leads C0 and C1 are left out: they could only begin overlong forms of code points below 0x80.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, code = lead & 0x1Fu, minimum = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, code = lead & 0x0Fu, minimum = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, code = lead & 0x07u, minimum = 0x10000;
  } else {
    return {0, 0};
  }
  // A sequence cut off by the end of the text is rejected as a whole.
  if (text.size() < length) return {0, 0};
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return {0, 0};
    // For E2 82 AC: the code starts at 0x2, becomes 0x82, then 0x20AC, which is at least 0x800 and
    // so is accepted.
    code = (code << 6) | (byte(i) & 0x3Fu);
  }
  // Rejects overlong forms such as E0 80 80, UTF-16 surrogates, and F4 leads that decode above
  // 0x10FFFF.
  if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
    return {0, 0};
  return {code, length};
}

bool IsWide(uint32_t c) {
  return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) ||
         (c >= 0x3041 && c <= 0x33FF) || (c >= 0x3400 && c <= 0x4DBF) ||
         (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF) ||
         (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
         (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x1F300 && c <= 0x1F64F) ||
         (c >= 0x1F900 && c <= 0x1F9FF) || (c >= 0x20000 && c <= 0x3FFFD);
}

bool IsCombining(uint32_t c) {
  return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) ||
         (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE20 && c <= 0xFE2F) ||
         c == 0x200B || c == 0x200D;
}

}  // namespace

std::string Printable(std::string_view text, bool keep_line_breaks) {
  std::string out;
  out.reserve(text.size());
  char escape[8];
  while (!text.empty()) {
    const Decoded d = DecodeOne(text);
    if (d.length == 0) {
      std::snprintf(escape, sizeof escape, "\\x%02X",
                    static_cast<uint8_t>(text[0]));
      out += escape;
      text.remove_prefix(1);
      continue;
    }
    const uint32_t c = d.code_point;
    const bool line_break = c == '\n' || c == '\r' || c == '\t';
    if ((c < 0x20 || c == 0x7F) && !(keep_line_breaks && line_break)) {
      std::snprintf(escape, sizeof escape, "\\x%02X", c);
      out += escape;
    } else if (c >= 0x80 && c <= 0x9F) {
      std::snprintf(escape, sizeof escape, "\\u%04X", c);
      out += escape;
    } else {
      // A valid, printable sequence is copied byte for byte.
      out.append(text.substr(0, d.length));
    }
    text.remove_prefix(d.length);
  }
  return out;
}

std::size_t DisplayWidth(std::string_view text) {
  std::size_t width = 0;
  while (!text.empty()) {
    const Decoded d = DecodeOne(text);
    if (d.length == 0) {
      // Each undecodable byte counts as one column.
      ++width;
      text.remove_prefix(1);
      continue;
    }
    // "a" followed by U+0301 and then U+4E00 measures 1 + 0 + 2 = 3 columns.
    width += IsWide(d.code_point) ? 2 : IsCombining(d.code_point) ? 0 : 1;
    text.remove_prefix(d.length);
  }
  return width;
}

std::string PadToWidth(std::string text, std::size_t width) {
  const std::size_t used = DisplayWidth(text);
  // Text already at or past `width` is returned unchanged and never cut.
  if (used < width) text.append(width - used, ' ');
  return text;
}

}  // namespace tovalu::stc
