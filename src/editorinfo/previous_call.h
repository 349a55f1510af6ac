// What the panel and menu builders take from the editor information copy of
// the previous call: all zero before the first call, so the first call after
// loading gives a smaller layout than every later one.
#ifndef TOVALU_EDITORINFO_PREVIOUS_CALL_H_
#define TOVALU_EDITORINFO_PREVIOUS_CALL_H_

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

namespace tovalu {

// A 256-bit set of byte values: value v is bit v mod 8 of byte v div 8.
struct ByteSet {
  std::array<uint8_t, 32> bits{};

  bool IsEmpty() const {
    return std::all_of(bits.begin(), bits.end(),
                       [](uint8_t b) { return b == 0; });
  }
  bool Contains(uint8_t value) const {
    return (bits[value / 8] >> (value % 8)) & 1;
  }
};

struct PreviousCallFacts {
  // The copy's plug-in name (its String at offset 0) is not empty; the
  // channel panel is filled only then.
  bool has_plugin_name = false;
  // The copy's value set in its special block (block offset 290, record
  // offset 21310); the transponder panel and menu byte 26 follow it.
  ByteSet value_set;
};

}  // namespace tovalu

#endif  // TOVALU_EDITORINFO_PREVIOUS_CALL_H_
