// String fields inside a record: 32-bit host addresses of the host runtime's
// reference-counted strings (0 = empty). Assigning releases what the field
// held, as the host's runtime does.
#ifndef TOVALU_EDITORINFO_STRING_FIELDS_H_
#define TOVALU_EDITORINFO_STRING_FIELDS_H_

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace tovalu {

// A String field at byte `Offset` of a `Layout` record (which has kSize).
template <typename Layout, std::size_t Offset>
struct StringField {
  static_assert(Offset + 4 <= Layout::kSize, "field lies outside its record");
  static constexpr std::size_t kOffset = Offset;
};

// The text of the String field at `offset` (empty for 0).
std::string_view StringFieldText(const uint8_t* record, std::size_t offset);
// Stores a new string holding `text` at `offset`, releasing the old one.
void AssignStringField(uint8_t* record, std::size_t offset,
                       std::string_view text);
// Releases the string at `offset` and empties the field.
void ReleaseStringField(uint8_t* record, std::size_t offset);
// Releases the String field at each offset and empties it.
void ReleaseStringFields(uint8_t* record, std::span<const uint32_t> offsets);
// Takes one more reference on the string at each offset (for a copy of the
// record that shares them).
void AddRefStringFields(const uint8_t* record,
                        std::span<const uint32_t> offsets);

// The same for one named field of a record.
template <typename Layout, std::size_t Offset>
std::string_view StringFieldText(const uint8_t* record,
                                 StringField<Layout, Offset>) {
  return StringFieldText(record, Offset);
}
template <typename Layout, std::size_t Offset>
void AssignStringField(uint8_t* record, StringField<Layout, Offset>,
                       std::string_view text) {
  AssignStringField(record, Offset, text);
}
template <typename Layout, std::size_t Offset>
void ReleaseStringField(uint8_t* record, StringField<Layout, Offset>) {
  ReleaseStringField(record, Offset);
}

}  // namespace tovalu

#endif  // TOVALU_EDITORINFO_STRING_FIELDS_H_
