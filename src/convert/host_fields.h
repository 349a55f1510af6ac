// Bytes of the host's records that only the conversion and the default
// channel parameters touch: they clear or set them without knowing more of
// them than their place and width.
#ifndef TOVALU_CONVERT_HOST_FIELDS_H_
#define TOVALU_CONVERT_HOST_FIELDS_H_

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

#include "records/table_records.h"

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

namespace channel {
// The favourite-list pair count of the compact form, cleared with the rest.
inline constexpr FieldAt<uint16_t, 182> kListPairCount{};
}  // namespace channel

namespace favourite_list {
// A host value beside the name; the automatic lists set it on list 2.
inline constexpr Field<FavouriteListRecord, int32_t, 60> kListValue60{};
}  // namespace favourite_list

}  // namespace tovalu

#endif  // TOVALU_CONVERT_HOST_FIELDS_H_
