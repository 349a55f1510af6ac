// The line scanners work on views of the line: the common lines are scanned
// without copying, and nothing outside the line is ever read.
#include "document/element_scan.h"

namespace tovalu {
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

ElementParts ElementText(std::string_view line) {
  return ScanElement(line, [](const char*) { return false; });
}

std::string_view AttributeValueView(std::string_view line,
                                    std::string_view name,
                                    std::string& storage) {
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
  const std::string_view value = line.substr(start, end - start);
  if (value.find('>') == std::string_view::npos) return value;
  storage.clear();
  for (std::size_t i = start; i < end; ++i) {
    if (line[i] == '/' && i + 1 < end && line[i + 1] == '>') {
      storage += ' ';
      ++i;
    } else {
      storage += line[i] == '>' ? ' ' : line[i];
    }
  }
  return storage;
}

std::string AttributeValue(std::string_view line, std::string_view name) {
  std::string storage;
  return std::string(AttributeValueView(line, name, storage));
}

}  // namespace tovalu
