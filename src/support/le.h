// Little-endian loads and stores over raw bytes, safe at any alignment.
#ifndef TOVALU_SUPPORT_LE_H_
#define TOVALU_SUPPORT_LE_H_

#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace tovalu {

static_assert(std::endian::native == std::endian::little,
              "the host's records are little-endian and so is every target");

// Reads a T stored little-endian at `p`, whatever its alignment.
template <typename T>
[[nodiscard]] inline T LoadLe(const void* p) {
  static_assert(std::is_trivially_copyable_v<T>);
  T value;
  std::memcpy(&value, p, sizeof(T));
  return value;
}

// Stores `value` little-endian at `p`, whatever its alignment.
template <typename T>
inline void StoreLe(void* p, T value) {
  static_assert(std::is_trivially_copyable_v<T>);
  std::memcpy(p, &value, sizeof(T));
}

[[nodiscard]] inline uint16_t LoadLe16(const void* p) {
  return LoadLe<uint16_t>(p);
}
[[nodiscard]] inline uint32_t LoadLe32(const void* p) {
  return LoadLe<uint32_t>(p);
}
inline void StoreLe16(void* p, uint16_t v) { StoreLe(p, v); }
inline void StoreLe32(void* p, uint32_t v) { StoreLe(p, v); }

}  // namespace tovalu

#endif  // TOVALU_SUPPORT_LE_H_
