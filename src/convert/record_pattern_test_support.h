// For the tests of the conversion's clearing passes: the whole settings
// record filled with a pattern that has no byte 0, and a byte-by-byte check
// that a pass cleared exactly the bytes it should and left every other one.
#ifndef TOVALU_CONVERT_RECORD_PATTERN_TEST_SUPPORT_H_
#define TOVALU_CONVERT_RECORD_PATTERN_TEST_SUPPORT_H_

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "gtest/gtest.h"
#include "records/settings_layout.h"

namespace tovalu::testing_support {

// Byte i of the record becomes 1 + i mod 251: never 0, and no two
// neighbouring bytes or records alike.
inline void FillWithPattern(SettingsRecordView<> settings) {
  for (std::size_t i = 0; i < SettingsRecord::kSize; ++i)
    settings.data()[i] = static_cast<uint8_t>(1 + i % 251);
}

// Which bytes of a record are meant: entry k for byte k.
using ByteMask = std::vector<bool>;

// The bytes `bytes` of a record of `size` bytes.
inline ByteMask MaskOf(std::size_t size,
                       std::initializer_list<std::size_t> bytes) {
  ByteMask mask(size);
  for (const std::size_t b : bytes) mask.at(b) = true;
  return mask;
}
// The bytes `begin` to `end` - 1 of a record of `size` bytes.
inline ByteMask MaskOfRange(std::size_t size, std::size_t begin,
                            std::size_t end) {
  ByteMask mask(size);
  for (std::size_t b = begin; b < end; ++b) mask.at(b) = true;
  return mask;
}

// The bytes of `mask` in entries `first` to `last` of a table laid out as
// `Layout`; the entries may run past the table's count limit into the area
// behind it.
template <typename Layout>
class EntryBytes {
 public:
  EntryBytes(std::size_t first, std::size_t last, ByteMask mask)
      : first_(first), last_(last), mask_(std::move(mask)) {}

  bool operator()(std::size_t i) const {
    if (last_ < first_) return false;
    const std::size_t begin = Layout::EntryOffset(first_);
    const std::size_t end = Layout::EntryOffset(last_) + Layout::kStride;
    if (i < begin || i >= end) return false;
    return mask_[(i - begin) % Layout::kStride];
  }

 private:
  std::size_t first_;
  std::size_t last_;
  ByteMask mask_;
};

// Each byte of `after` is 0 where `cleared` says so and equal to `before`
// everywhere else; names the first bytes that are not.
template <typename Cleared>
::testing::AssertionResult ClearedExactly(const std::vector<uint8_t>& before,
                                          ConstSettingsRecordView after,
                                          const Cleared& cleared) {
  std::string wrong;
  std::size_t wrong_count = 0;
  for (std::size_t i = 0; i < SettingsRecord::kSize; ++i) {
    const uint8_t expected = cleared(i) ? 0 : before[i];
    if (after.data()[i] == expected) continue;
    if (++wrong_count <= 8) {
      wrong += " [" + std::to_string(i) + "] is " +
               std::to_string(after.data()[i]) + ", not " +
               std::to_string(expected) + ";";
    }
  }
  if (wrong_count == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << wrong_count << " bytes differ:" << wrong;
}

// The record as it is now, to compare with after a pass.
inline std::vector<uint8_t> RecordBytes(ConstSettingsRecordView settings) {
  return std::vector<uint8_t>(settings.data(),
                              settings.data() + SettingsRecord::kSize);
}

}  // namespace tovalu::testing_support

#endif  // TOVALU_CONVERT_RECORD_PATTERN_TEST_SUPPORT_H_
