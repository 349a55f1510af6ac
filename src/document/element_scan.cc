// The line scanners work on views of the line: the common lines are scanned
// without copying, and nothing outside the line is ever read.
#include "document/element_scan.h"

namespace tovalu {

ElementParts ElementText(std::string_view line) {
  const std::size_t open = line.find('<');
  const std::size_t close = line.find('>');
  if (open == std::string_view::npos || close == std::string_view::npos) {
    return {};
  }
  ElementParts parts;
  if (close > open) parts.tag = line.substr(open + 1, close - open - 1);
  // An end tag cannot start before `close`: "</" tag ">" would put a "<"
  // before the first one.
  const std::string_view rest = line.substr(close + 1);
  for (std::size_t at = rest.find("</"); at != std::string_view::npos;
       at = rest.find("</", at + 1)) {
    const std::string_view after = rest.substr(at + 2);
    if (after.size() > parts.tag.size() && after.starts_with(parts.tag) &&
        after[parts.tag.size()] == '>') {
      parts.content = rest.substr(0, at);
      break;
    }
  }
  return parts;
}

namespace {

// True when a value ends at `at`: a '"' that the line read with "/>" and ">"
// as blanks shows followed by a blank.
bool IsValueEnd(std::string_view line, std::size_t at) {
  if (line[at] != '"' || at + 1 >= line.size()) return false;
  const char next = line[at + 1];
  return next == ' ' || next == '>' ||
         (next == '/' && at + 2 < line.size() && line[at + 2] == '>');
}

}  // namespace

std::string AttributeValue(std::string_view line, std::string_view name) {
  // The blanks that stand in for "/>" and ">" cannot take part in a match of
  // `name="`, so the first match in the line is the first in the read line.
  std::size_t at = 0;
  for (;;) {
    at = line.find(name, at);
    if (at == std::string_view::npos) return {};
    const std::size_t after = at + name.size();
    if (line.substr(after, 2) == "=\"") break;
    ++at;
  }
  const std::size_t start = at + name.size() + 2;
  std::size_t end = start;
  while (end < line.size() && !IsValueEnd(line, end)) ++end;
  if (end >= line.size()) return {};
  std::string value(line.substr(start, end - start));
  if (value.find('>') == std::string::npos) return value;
  value.clear();
  for (std::size_t i = start; i < end; ++i) {
    if (line[i] == '/' && i + 1 < end && line[i + 1] == '>') {
      value += ' ';
      ++i;
    } else {
      value += line[i] == '>' ? ' ' : line[i];
    }
  }
  return value;
}

}  // namespace tovalu
