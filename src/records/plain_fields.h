// Bytes of the host's records that are cleared or set without knowing more of
// them than their place and width.
#ifndef TOVALU_RECORDS_PLAIN_FIELDS_H_
#define TOVALU_RECORDS_PLAIN_FIELDS_H_

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

namespace tovalu {

// A field given by its place: `width` bytes (1, 2 or 4) at `offset`.
struct PlainField {
  std::size_t offset;
  std::size_t width;
};

// Zeroes each field of `record`; FieldsFit has checked them against its size.
inline void ClearPlainFields(uint8_t* record,
                             std::span<const PlainField> fields) {
  for (const PlainField& field : fields) {
    std::memset(record + field.offset, 0, field.width);
  }
}

// True when every field lies inside a `Layout` record; for static_assert.
template <typename Layout, std::size_t N>
constexpr bool FieldsFit(const PlainField (&fields)[N]) {
  for (const PlainField& field : fields) {
    if (field.offset + field.width > Layout::kSize) return false;
  }
  return true;
}

}  // namespace tovalu

#endif  // TOVALU_RECORDS_PLAIN_FIELDS_H_
