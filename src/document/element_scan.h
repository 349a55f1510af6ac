// The two line scanners of the document reader: a one-line element's tag and
// content, and an attribute's value. The reader is line-based; these never
// look past the line they are given.
#ifndef TOVALU_DOCUMENT_ELEMENT_SCAN_H_
#define TOVALU_DOCUMENT_ELEMENT_SCAN_H_

#include <string>
#include <string_view>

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

// The value of attribute `name` on `line`, read as if every "/>" and then
// every ">" of the line were a blank: the text after the first `name="` up to
// the first double quote followed by a blank. Empty when the attribute is
// missing or its value has no such end. `name` must hold neither a blank nor
// "=", '"' or ">".
[[nodiscard]] std::string AttributeValue(std::string_view line,
                                         std::string_view name);

}  // namespace tovalu

#endif  // TOVALU_DOCUMENT_ELEMENT_SCAN_H_
