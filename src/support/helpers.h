// Small text and number helpers used across the plug-in.
#ifndef TOVALU_SUPPORT_HELPERS_H_
#define TOVALU_SUPPORT_HELPERS_H_

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tovalu {

// The 1-based position of the last `c` in `text`; 0 when there is none.
[[nodiscard]] constexpr std::size_t LastPosition(std::string_view text,
                                                 char c) {
  const std::size_t index = text.rfind(c);
  return index == std::string_view::npos ? 0 : index + 1;
}

// "true" for the byte 1, "false" for every other byte.
[[nodiscard]] constexpr std::string_view BooleanText(uint8_t byte) {
  return byte == 1 ? "true" : "false";
}

[[nodiscard]] constexpr int32_t Smaller(int32_t a, int32_t b) {
  return std::min(a, b);
}

[[nodiscard]] constexpr int32_t Larger(int32_t a, int32_t b) {
  return std::max(a, b);
}

// True when low <= value <= high.
[[nodiscard]] constexpr bool InRange(int32_t value, int32_t low, int32_t high) {
  return low <= value && value <= high;
}

// `value` held to [low, high]; when low > high, low wins.
[[nodiscard]] constexpr int32_t Clamp(int32_t value, int32_t low,
                                      int32_t high) {
  return Larger(low, Smaller(value, high));
}

}  // namespace tovalu

#endif  // TOVALU_SUPPORT_HELPERS_H_
