/*
 * Checks that a Field is stored little-endian at its offset through a RecordView, and that
 * SetLowBits keeps only the bits the field can hold.
 */
#include "records/field.h"

#include <gtest/gtest.h>

#include <array>

namespace tovalu {
namespace {

struct Layout {
  static constexpr std::size_t kSize = 4;
};
constexpr Field<Layout, uint16_t, 1> kWord{};

TEST(Field, StoresLittleEndianAtItsOffset) {
  std::array<uint8_t, 4> bytes{};
  const RecordView<Layout> view(bytes.data());
  view.Set(kWord, 0x1234);  // a constant within the range
  EXPECT_EQ(bytes, (std::array<uint8_t, 4>{0, 0x34, 0x12, 0}));
  EXPECT_EQ(view.Get(kWord), 0x1234);
}

TEST(Field, LowBitsStoreWrapsOnPurpose) {
  std::array<uint8_t, 4> bytes{};
  const RecordView<Layout> view(bytes.data());
  const int32_t wide = 0x12345;
  // 0x12345 needs 17 bits, so the 16-bit field keeps the low part, 0x2345.
  view.SetLowBits(kWord, wide);
  EXPECT_EQ(view.Get(kWord), 0x2345);
}

}  // namespace
}  // namespace tovalu
