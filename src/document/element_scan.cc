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

// True when the bytes before `at` are `name`; a plain loop, as names are a
// few bytes long.
bool EndsWith(const char* at, std::string_view name) {
  const char* const start = at - name.size();
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (start[i] != name[i]) return false;
  }
  return true;
}

}  // namespace

ElementParts ElementText(std::string_view line) {
  return ScanElement(line, [](const char*) { return false; });
}

std::string_view AttributeValueView(std::string_view line,
                                    std::string_view name,
                                    std::string& storage) {
  const char* const begin = line.data();
  const char* const end = begin + line.size();
  // Each match of `name="` ends in its own "=", so the first "=" that has
  // `name` before it and '"' after it ends the first match. The blanks that
  // stand in for "/>" and ">" cannot take part in a match, so it is the first
  // in the read line too.
  const char* equals = FindByte(begin, end, '=');
  for (; equals != end; equals = FindByte(equals + 1, end, '=')) {
    if (end - equals >= 2 && equals[1] == '"' &&
        static_cast<std::size_t>(equals - begin) >= name.size() &&
        EndsWith(equals, name)) {
      break;
    }
  }
  if (equals == end) return {};
  const std::size_t start = static_cast<std::size_t>(equals - begin) + 2;
  std::size_t stop = start;
  while (stop < line.size() && !IsValueEnd(line, stop)) {
    stop =
        static_cast<std::size_t>(FindByte(begin + stop + 1, end, '"') - begin);
  }
  if (stop >= line.size()) return {};
  const std::string_view value = line.substr(start, stop - start);
  if (FindByte(begin + start, begin + stop, '>') == begin + stop) return value;
  storage.clear();
  for (std::size_t i = start; i < stop; ++i) {
    if (line[i] == '/' && i + 1 < stop && line[i + 1] == '>') {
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
