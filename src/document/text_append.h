// Appending the pieces of a document line to one growing buffer, so that the
// writer makes no text of its own per line.
#ifndef TOVALU_DOCUMENT_TEXT_APPEND_H_
#define TOVALU_DOCUMENT_TEXT_APPEND_H_

#include <cstdint>
#include <string>

namespace tovalu {

// Appends `value` in decimal, without sign or leading zeros.
inline void AppendDecimal(std::string& out, uint64_t value) {
  char digits[20];
  char* p = digits + sizeof digits;
  do {
    *--p = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0);
  out.append(p, digits + sizeof digits);
}

}  // namespace tovalu

#endif  // TOVALU_DOCUMENT_TEXT_APPEND_H_
