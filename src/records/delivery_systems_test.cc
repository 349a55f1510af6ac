// The delivery-system records are the host's byte for byte and land in their
// satellite slots only.
#include "records/delivery_systems.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "gtest/gtest.h"
#include "support/le.h"

namespace tovalu {
namespace {

// Slot 1111 thus starts at 10,200,595 + 248 × 1111 = 10,476,123.
constexpr std::size_t kSatellites = 10'200'595;  // slot 0 of the settings

// Each satellite slot is 248 bytes, so slot s starts at s × 248 past slot 0.
std::size_t SlotOffset(std::size_t slot) { return kSatellites + 248 * slot; }

// The per-system bytes of one expected record, given independently of the kRecords table so that
// the table's values are checked too.
struct ExpectedRecord {
  std::size_t slot;
  uint8_t type;
  uint16_t frequency_min;
  uint16_t frequency_max;
  uint16_t word17;
  uint32_t flags;
  uint8_t frequency_chars_byte5;  // bit 6 = '.'
  std::string_view caption;
  uint8_t byte171;
  int32_t value172;
};

// The 248 bytes of a record, built from the host's offsets.
std::array<uint8_t, 248> Build(const ExpectedRecord& e) {
  std::array<uint8_t, 248> r{};
  r[0] = e.type;
  StoreLe<uint16_t>(&r[1], e.frequency_min);
  StoreLe<uint16_t>(&r[3], e.frequency_max);
  // The symbol-rate range is the same in every record.
  StoreLe<uint16_t>(&r[5], 1000);
  StoreLe<uint16_t>(&r[7], 35000);
  StoreLe<uint16_t>(&r[17], e.word17);
  StoreLe<uint32_t>(&r[19], e.flags);
  // The caption field starts at byte 27; an empty caption leaves it zero.
  std::memcpy(&r[27], e.caption.data(), e.caption.size());
  // Digits '0' (48) to '9' (57): byte 6 all bits, byte 7 bits 0 and 1.
  r[107 + 5] = e.frequency_chars_byte5;
  // The frequency set starts at byte 107 and gets the digits in every record; byte 5 differs only
  // by the '.' bit.
  r[107 + 6] = 0xFF;
  r[107 + 7] = 0x03;
  // The symbol-rate set starts at byte 139 and holds the digits only, never '.'.
  r[139 + 6] = 0xFF;
  r[139 + 7] = 0x03;
  r[171] = e.byte171;
  StoreLe<int32_t>(&r[172], e.value172);
  return r;
}

TEST(DeliverySystems, WritesTheSixRecordsAndClearsTheRest) {
  // A 0xEE fill tells bytes that were never written apart from bytes that were written as zero.
  std::vector<uint8_t> bytes(SettingsRecord::kSize, 0xEE);
  WriteDeliverySystemRecords(SettingsRecordView<>(bytes.data()));

  constexpr std::string_view kCaption = "SFi Tr.             ";
  const ExpectedRecord records[] = {
      {1111, 0, 3000, 13000, 0, 0x106, 0, "", 0, 0},
      {1112, 1, 170, 858, 0, 0x403, 0x40, kCaption, 3, 0},
      {1113, 2, 22, 858, 7937, 0x427, 0x40, "", 3, 0},
      {1119, 8, 3000, 13000, 0, 0x306, 0, "", 0, 63},
      {1120, 9, 3000, 13000, 0, 0x106, 0, "", 0, 0},
      {1121, 10, 170, 858, 0, 0x403, 0x40, kCaption, 3, 0},
  };
  for (const ExpectedRecord& record : records) {
    SCOPED_TRACE(testing::Message() << "slot " << record.slot);
    const auto expected = Build(record);
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(),
                           bytes.begin() + SlotOffset(record.slot)));
  }
  // Codes 3 to 7 have no record, so slots 1114 to 1118 must be zeroed by the memset alone.
  for (std::size_t slot = 1114; slot <= 1118; ++slot) {
    SCOPED_TRACE(testing::Message() << "slot " << slot);
    EXPECT_TRUE(std::all_of(bytes.begin() + SlotOffset(slot),
                            bytes.begin() + SlotOffset(slot + 1),
                            [](uint8_t b) { return b == 0; }));
  }
  // Nothing outside slots 1111 to 1121 changes.
  const auto untouched = [](uint8_t b) { return b == 0xEE; };
  EXPECT_TRUE(
      std::all_of(bytes.begin(), bytes.begin() + SlotOffset(1111), untouched));
  // Slot 1121 is written although the memset stops at 1120; everything from slot 1122 on must
  // still be 0xEE.
  EXPECT_TRUE(
      std::all_of(bytes.begin() + SlotOffset(1122), bytes.end(), untouched));
}

// Reads through the named field constants rather than raw offsets, so it checks that those fields
// match the offsets Build uses.
TEST(DeliverySystems, ReadBackThroughTheRecordFields) {
  std::vector<uint8_t> bytes(SettingsRecord::kSize);
  const SettingsRecordView<> settings(bytes.data());
  WriteDeliverySystemRecords(settings);
  // Slot 1113 is base 1111 plus code 2.
  const ConstDeliverySystem cable(settings.Satellites()[1113].data());
  EXPECT_EQ(cable.Get(delivery_system::kSystemType), 2);
  EXPECT_EQ(cable.Get(delivery_system::kFrequencyMin), 22);
  EXPECT_EQ(cable.Get(delivery_system::kFrequencyMax), 858);
  EXPECT_EQ(cable.Get(delivery_system::kFieldFlags), 0x427u);
}

}  // namespace
}  // namespace tovalu
