// Finding one byte in a short range, sixteen bytes at a time where the
// processor has SSE2 and eight elsewhere: the reader's lines are a few dozen
// bytes, too short to repay a library call per search.
#ifndef TOVALU_DOCUMENT_BYTE_SCAN_H_
#define TOVALU_DOCUMENT_BYTE_SCAN_H_

#include <bit>
#include <cstdint>

#include "support/le.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
  // Marks the matching bytes of the word at `q`. The lowest mark is exact;
  // marks above it may be false, as only a match sends a borrow upwards.
  auto marks = [&](const char* q) {
    const uint64_t x = (LoadLe<uint64_t>(q) | mask) ^ pattern;
    return (x - kOnes) & ~x & kHighs;
  };
  const char* const start = p;
#if defined(__SSE2__)
  if (end - p >= 16) {
    const __m128i wanted = _mm_set1_epi8(static_cast<char>(c));
    const __m128i bits = _mm_set1_epi8(static_cast<char>(or_bits));
    auto marks16 = [&](const char* q) {
      const __m128i v = _mm_or_si128(
          _mm_loadu_si128(reinterpret_cast<const __m128i*>(q)), bits);
      return static_cast<uint32_t>(
          _mm_movemask_epi8(_mm_cmpeq_epi8(v, wanted)));
    };
    for (; end - p >= 16; p += 16) {
      if (const uint32_t found = marks16(p)) return p + std::countr_zero(found);
    }
    if (p == end) return end;
    const char* const last = end - 16;
    const uint32_t found = marks16(last) >> (p - last) << (p - last);
    return found != 0 ? last + std::countr_zero(found) : end;
  }
#endif
  for (; end - p >= 8; p += 8) {
    if (const uint64_t found = marks(p)) {
      return p + std::countr_zero(found) / 8;
    }
  }
  if (p == end) return end;
  if (end - start >= 8) {
    // The last word overlaps bytes already seen not to match; their marks
    // are dropped, and they send no borrow.
    const char* const last = end - 8;
    const uint64_t found = marks(last) >> (8 * (p - last)) << (8 * (p - last));
    return found != 0 ? last + std::countr_zero(found) / 8 : end;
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
