// Finding one byte in a short range, eight bytes at a time: the reader's lines
// are a few dozen bytes, too short to repay a library call per search.
#ifndef TOVALU_DOCUMENT_BYTE_SCAN_H_
#define TOVALU_DOCUMENT_BYTE_SCAN_H_

#include <bit>
#include <cstdint>

#include "support/le.h"

namespace tovalu {

namespace byte_scan_internal {

inline constexpr uint64_t kOnes = 0x0101010101010101;

// The first byte of [p, end) that equals `c` once `or_bits` are set in it, or
// end. Never reads outside the range.
inline const char* FindMasked(const char* p, const char* end, uint8_t c,
                              uint8_t or_bits) {
  constexpr uint64_t kHighs = 0x8080808080808080;
  const uint64_t pattern = kOnes * c;
  const uint64_t mask = kOnes * or_bits;
  for (; end - p >= 8; p += 8) {
    // Zero bytes where the byte matches.
    const uint64_t x = (LoadLe<uint64_t>(p) | mask) ^ pattern;
    // The lowest marked byte is exact; marks above it may be false.
    const uint64_t found = (x - kOnes) & ~x & kHighs;
    if (found != 0) return p + std::countr_zero(found) / 8;
  }
  while (p < end && (static_cast<uint8_t>(*p) | or_bits) != c) ++p;
  return p;
}

}  // namespace byte_scan_internal

// The first `c` in [p, end), or end. Never reads outside the range.
[[nodiscard]] inline const char* FindByte(const char* p, const char* end,
                                          char c) {
  return byte_scan_internal::FindMasked(p, end, static_cast<uint8_t>(c), 0);
}

// The first "<" or ">" in [p, end), or end: the two differ in one bit only.
[[nodiscard]] inline const char* FindAngle(const char* p, const char* end) {
  static_assert(('<' | 0x02) == '>');
  return byte_scan_internal::FindMasked(p, end, '>', 0x02);
}

}  // namespace tovalu

#endif  // TOVALU_DOCUMENT_BYTE_SCAN_H_
