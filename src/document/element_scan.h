// The two line scanners of the document reader: a one-line element's tag and
// content, and an attribute's value. The reader is line-based; these never
// look past the line they are given.
#ifndef TOVALU_DOCUMENT_ELEMENT_SCAN_H_
#define TOVALU_DOCUMENT_ELEMENT_SCAN_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "document/byte_scan.h"
#include "support/le.h"

namespace tovalu {

// The parts of a one-line element, as views into the scanned line.
struct ElementParts {
  std::string_view tag;      // between the first "<" and the first ">"
  std::string_view content;  // between that ">" and the first "</" tag ">"
};

// Without both "<" and ">" both parts are empty; without the end tag the
// content is empty, so a start tag with attributes and an empty-element tag
// give no content.
[[nodiscard]] ElementParts ElementText(std::string_view line);

// ElementText, calling `at_open(p)` with each "<" of the line in order until
// it returns false, so that one pass over the line serves both.
template <typename AtOpen>
ElementParts ScanElement(std::string_view line, AtOpen&& at_open);

// The value of attribute `name` on `line`, read as if every "/>" and then
// every ">" of the line were a blank: the text after the first `name="` up to
// the first double quote followed by a blank. Empty when the attribute is
// missing or its value has no such end. `name` must hold neither a blank nor
// "=", '"' or ">".
[[nodiscard]] std::string AttributeValue(std::string_view line,
                                         std::string_view name);
// The same without a copy: a view into `line`, or into `storage` when the
// value holds a ">" that reads as a blank.
[[nodiscard]] std::string_view AttributeValueView(std::string_view line,
                                                  std::string_view name,
                                                  std::string& storage);

namespace element_scan_internal {

// True when `line` at `at` holds "</" `tag` ">"; `tag` lies in `line`
// before `at`. The bytes are compared a word at a time.
inline bool IsEndTag(std::string_view line, const char* at,
                     std::string_view tag) {
  const char* const end = line.data() + line.size();
  std::size_t n = tag.size();
  if (static_cast<std::size_t>(end - at) < n + 3 || at[0] != '<' ||
      at[1] != '/' || at[2 + n] != '>') {
    return false;
  }
  const char* a = at + 2;
  const char* b = tag.data();
  for (; n >= 8; n -= 8, a += 8, b += 8) {
    if (LoadLe<uint64_t>(a) != LoadLe<uint64_t>(b)) return false;
  }
  if (n == 0) return true;
  if (b - line.data() >= static_cast<std::ptrdiff_t>(8 - n)) {
    // The words that end with the last n bytes of each; `a` lies after `b`.
    const uint64_t differ =
        LoadLe<uint64_t>(a + n - 8) ^ LoadLe<uint64_t>(b + n - 8);
    return differ >> (8 * (8 - n)) == 0;
  }
  for (std::size_t i = 0; i < n; ++i) {
    if (a[i] != b[i]) return false;
  }
  return true;
}

}  // namespace element_scan_internal

template <typename AtOpen>
ElementParts ScanElement(std::string_view line, AtOpen&& at_open) {
  const char* const end = line.data() + line.size();
  const char* open = FindAngle(line.data(), end);
  if (open == end) return {};
  const char* close = open;
  if (*open == '<') {
    close = FindAngle(open + 1, end);
    if (close != end && *close == '>') {
      // The common line, "<" tag ">" content "</" tag ">" with no other "<",
      // is settled by looking at its end.
      const std::string_view tag(open + 1, close - open - 1);
      const std::size_t end_tag_size = tag.size() + 3;
      if (static_cast<std::size_t>(end - close - 1) >= end_tag_size) {
        const char* const end_tag = end - end_tag_size;
        if (element_scan_internal::IsEndTag(line, end_tag, tag) &&
            FindByte(close + 1, end_tag, '<') == end_tag) {
          if (at_open(open)) at_open(end_tag);
          return {tag, std::string_view(close + 1, end_tag - close - 1)};
        }
      }
    } else if (close != end) {
      close = FindByte(close + 1, end, '>');
    }
  } else {
    open = FindByte(close + 1, end, '<');
  }
  ElementParts parts;
  // Without a ">" there is no content to look for; an end tag cannot start
  // before `close`, as "</" tag ">" would put a "<" before the first one.
  bool content_wanted = close != end;
  if (content_wanted && close > open) {
    parts.tag = std::string_view(open + 1, close - open - 1);
  }
  for (const char* at = open; at != end; at = FindByte(at + 1, end, '<')) {
    const bool more_opens = at_open(at);
    if (content_wanted && at > close &&
        element_scan_internal::IsEndTag(line, at, parts.tag)) {
      parts.content = std::string_view(close + 1, at - close - 1);
      content_wanted = false;
    }
    if (!more_opens && !content_wanted) break;
  }
  return parts;
}

}  // namespace tovalu

#endif  // TOVALU_DOCUMENT_ELEMENT_SCAN_H_
