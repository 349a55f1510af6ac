// Typed fields at fixed offsets inside the host's packed records, and views
// over record bytes that read and write them little-endian at any alignment.
#ifndef TOVALU_RECORDS_FIELD_H_
#define TOVALU_RECORDS_FIELD_H_

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>
#include <utility>

#include "support/le.h"

namespace tovalu {

// A T stored at byte `Offset` of a record laid out as `Layout` (which has
// kSize).
template <typename Layout, typename T, std::size_t Offset>
struct Field {
  static_assert(std::is_integral_v<T>, "record fields are integers");
  static_assert(Offset + sizeof(T) <= Layout::kSize,
                "field lies outside its record");
  using Type = T;
  static constexpr std::size_t kOffset = Offset;
};

// `Size` bytes at byte `Offset` of a `Layout` record: a text field or an opaque
// area.
template <typename Layout, std::size_t Offset, std::size_t Size>
struct ByteField {
  static_assert(Offset + Size <= Layout::kSize,
                "field lies outside its record");
  static constexpr std::size_t kOffset = Offset;
  static constexpr std::size_t kSize = Size;
};

// A value for a field of type T: from a type no wider than T, or from a
// constant that the compiler checks against T's range. A wider value needs an explicit
// conversion or SetLowBits, so a value never wraps unnoticed.
template <typename T>
struct FieldValue {
  template <typename V>
  requires(std::is_integral_v<V> && sizeof(V) <= sizeof(T))
  constexpr FieldValue(V v) : value(static_cast<T>(v)) {}  // NOLINT
  template <typename V>
  requires(std::is_integral_v<V> && (sizeof(V) > sizeof(T)))
  consteval FieldValue(V v) : value(static_cast<T>(v)) {  // NOLINT
    if (!std::in_range<T>(v)) throw "the constant does not fit the field";
  }
  T value;
};

// A view of one `Layout` record at `Byte*` (uint8_t for writing, const uint8_t
// for reading). It does not own the bytes; the caller guarantees kSize bytes
// are there.
template <typename Layout, typename Byte = std::uint8_t>
class RecordView {
 public:
  static constexpr std::size_t kSize = Layout::kSize;
  static constexpr bool kWritable = !std::is_const_v<Byte>;

  explicit RecordView(Byte* bytes) : bytes_(bytes) {}
  // A read-only view from a writable one.
  template <typename Other>
  requires(std::is_const_v<Byte>&& std::is_same_v<Other, std::uint8_t>)
      RecordView(RecordView<Layout, Other> other)
      : bytes_(other.data()) {}

  template <typename T, std::size_t O>
  [[nodiscard]] T Get(Field<Layout, T, O>) const {
    return LoadLe<T>(bytes_ + O);
  }
  // Stores `value`, which the field holds whole: a value of a type no wider
  // than the field's, or a constant within the field's range.
  template <typename T, std::size_t O>
  requires kWritable void Set(Field<Layout, T, O>,
                              std::type_identity_t<FieldValue<T>> value) const {
    StoreLe<T>(bytes_ + O, value.value);
  }
  // Stores the low bits of `value` where wrapping into the field is meant.
  template <typename T, std::size_t O, typename V>
  requires(kWritable&& std::is_integral_v<V>) void SetLowBits(
      Field<Layout, T, O>, V value) const {
    StoreLe<T>(bytes_ + O, static_cast<T>(value));
  }

  template <std::size_t O, std::size_t S>
  [[nodiscard]] std::span<Byte, S> Bytes(ByteField<Layout, O, S>) const {
    return std::span<Byte, S>(bytes_ + O, S);
  }
  [[nodiscard]] std::span<Byte, kSize> AllBytes() const {
    return std::span<Byte, kSize>(bytes_, kSize);
  }

  // Zeroes the whole record.
  void Clear() const requires kWritable { std::memset(bytes_, 0, kSize); }
  // Copies the whole record from `source`.
  void CopyFrom(
      RecordView<Layout, const std::uint8_t> source) const requires kWritable {
    std::memmove(bytes_, source.data(), kSize);
  }

  [[nodiscard]] Byte* data() const { return bytes_; }

 private:
  Byte* bytes_;
};

}  // namespace tovalu

#endif  // TOVALU_RECORDS_FIELD_H_
