// A table inside one of the host's records: a 16-bit count followed directly by
// a fixed number of entry slots, and a view that never indexes outside them.
#ifndef TOVALU_RECORDS_RECORD_TABLE_H_
#define TOVALU_RECORDS_RECORD_TABLE_H_

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <type_traits>

#include "records/field.h"
#include "support/errors.h"

namespace tovalu {

// Where a table lies in a `Record`: its count at `CountOffset`, then `Slots`
// entries of `Entry`. With `HasSlotZero` entry n lies in slot n (slot 0 is the
// unused slot, entries 1 to Slots - 1); without it entry n lies in slot n - 1.
template <typename Record, typename Entry, std::size_t CountOffset,
          std::size_t Slots, bool HasSlotZero>
struct TableLayout {
  using RecordLayout = Record;
  using EntryLayout = Entry;
  static constexpr std::size_t kCountOffset = CountOffset;
  static constexpr std::size_t kArrayOffset = CountOffset + sizeof(uint16_t);
  static constexpr std::size_t kSlots = Slots;
  static constexpr std::size_t kStride = Entry::kSize;
  // The lowest index a view accepts: the unused slot 0 where there is one.
  static constexpr std::size_t kFirstIndex = HasSlotZero ? 0 : 1;
  // The highest entry number, which is also the table's count limit.
  static constexpr std::size_t kCapacity = HasSlotZero ? Slots - 1 : Slots;
  static constexpr std::size_t kArraySize = Slots * Entry::kSize;
  static constexpr std::size_t kEnd = kArrayOffset + kArraySize;

  static_assert(Slots > 0);
  static_assert(kEnd <= Record::kSize, "the last slot ends inside the record");

  // Byte offset of entry `n` in the record; callers check n first.
  static constexpr std::size_t EntryOffset(std::size_t n) {
    return kArrayOffset + (n - kFirstIndex) * kStride;
  }
  static_assert(EntryOffset(kCapacity) + kStride == kEnd);
};

// The FormatError of a table index outside `first` to `capacity`; apart from
// the table, whose every access then stays small enough to inline.
[[noreturn]] void ThrowIndexOutsideTable(std::int64_t n, std::int64_t first,
                                         std::int64_t capacity);

// A view of a table over the bytes of its whole record. operator[] throws
// FormatError for an index outside the table, so that a bad index from a
// document or from the host never reaches bytes outside it; check with
// Contains() first where an unknown index is not an error.
template <typename Layout, typename Byte = std::uint8_t>
class Table {
 public:
  using Entry = RecordView<typename Layout::EntryLayout, Byte>;
  static constexpr bool kWritable = !std::is_const_v<Byte>;

  // `record` is the start of the record that holds the table.
  explicit Table(Byte* record) : record_(record) {}

  [[nodiscard]] uint16_t Count() const {
    return LoadLe<uint16_t>(record_ + Layout::kCountOffset);
  }
  void SetCount(uint16_t count) const requires kWritable {
    StoreLe<uint16_t>(record_ + Layout::kCountOffset, count);
  }
  // Count() cut to Capacity(): the entries 1 to ClampedCount() all exist.
  [[nodiscard]] std::size_t ClampedCount() const {
    return std::min<std::size_t>(Count(), Layout::kCapacity);
  }

  [[nodiscard]] static constexpr std::size_t Capacity() {
    return Layout::kCapacity;
  }
  // True when `n` is one of the entries 1 to ClampedCount(): an entry that
  // means something now, not a slot that a count left behind.
  [[nodiscard]] bool Holds(std::int64_t n) const {
    return n >= 1 && n <= static_cast<std::int64_t>(ClampedCount());
  }
  // True when `n` names a slot of the table (slot 0 included where there is
  // one).
  [[nodiscard]] static constexpr bool Contains(std::int64_t n) {
    return n >= static_cast<std::int64_t>(Layout::kFirstIndex) &&
           n <= static_cast<std::int64_t>(Layout::kCapacity);
  }

  [[nodiscard]] Entry operator[](std::int64_t n) const {
    if (!Contains(n)) {
      ThrowIndexOutsideTable(n, Layout::kFirstIndex, Layout::kCapacity);
    }
    return Entry(record_ + Layout::EntryOffset(static_cast<std::size_t>(n)));
  }

  // Every slot of the table, for block copies and clears.
  [[nodiscard]] std::span<Byte, Layout::kArraySize> AllSlots() const {
    return std::span<Byte, Layout::kArraySize>(record_ + Layout::kArrayOffset,
                                               Layout::kArraySize);
  }

 private:
  Byte* record_;
};

}  // namespace tovalu

#endif  // TOVALU_RECORDS_RECORD_TABLE_H_
