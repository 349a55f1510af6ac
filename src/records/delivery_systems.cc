/*
 * Writes the host's six delivery-system records into the settings record's satellite slots, at
 * slot kDeliverySystemBaseSlot plus each system's code. The kRecords table holds the values that
 * differ between systems, while the symbol-rate range and the allowed symbol-rate characters are
 * the same for all six. WriteDeliverySystemRecords first zeroes a run of slots and then, for each
 * table row, clears its slot, sets the typed fields and fills the two allowed-character sets.
 */
#include "records/delivery_systems.h"

#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>

namespace tovalu {
namespace {

namespace ds = delivery_system;

// One record's values; system_type is both the code stored in the record and the slot offset from
// kDeliverySystemBaseSlot.
struct DeliverySystemValues {
  uint8_t system_type;
  uint16_t frequency_min;
  uint16_t frequency_max;
  uint16_t system_word17;
  uint32_t field_flags;
  bool decimal_point_in_frequency;  // frequencies with a kHz part
  // An empty caption copies nothing, so the cleared field stays all zero.
  std::string_view caption;         // blank-padded to 20 bytes
  uint8_t system_byte171;
  int32_t system_value172;
};

constexpr std::string_view kTerrestrialCaption = "SFi Tr.             ";
static_assert(kTerrestrialCaption.size() == ds::kCaption.kSize);

constexpr uint16_t kSymbolRateMin = 1000;
constexpr uint16_t kSymbolRateMax = 35000;

constexpr DeliverySystemValues kRecords[] = {
    {0, 3000, 13000, 0, 0x106, false, "", 0, 0},
    {8, 3000, 13000, 0, 0x306, false, "", 0, 63},
    {9, 3000, 13000, 0, 0x106, false, "", 0, 0},
    {1, 170, 858, 0, 0x403, true, kTerrestrialCaption, 3, 0},
    {10, 170, 858, 0, 0x403, true, kTerrestrialCaption, 3, 0},
    {2, 22, 858, 7937, 0x427, true, "", 3, 0},
};
// The type-10 record lands in slot 1121, outside this run, and is zeroed only by its own Clear.
constexpr std::size_t kClearedSlots = 10;  // slots 1111 to 1120

// Sets the bit of every character of `characters` in a 32-byte set.
void AllowCharacters(std::span<uint8_t, 32> set, std::string_view characters) {
  for (const char c : characters) {
    const auto code = static_cast<uint8_t>(c);
    // Byte code/8 and bit code%8: '.' (46) is byte 5 bit 6, '0' (48) byte 6 bit 0, '9' (57) byte 7
    // bit 1. Bits are ORed in, so the set must be zero beforehand.
    set[code / 8] |= static_cast<uint8_t>(1u << (code % 8));
  }
}

}  // namespace

void WriteDeliverySystemRecords(SettingsRecordView<> settings) {
  auto satellites = settings.Satellites();
  // One memset over ten consecutive slots, which relies on slot 1111 being followed directly by
  // the next nine records of SatelliteRecord::kSize each.
  std::memset(satellites[kDeliverySystemBaseSlot].data(), 0,
              kClearedSlots * SatelliteRecord::kSize);
  for (const DeliverySystemValues& values : kRecords) {
    const DeliverySystem record(
        satellites[kDeliverySystemBaseSlot + values.system_type].data());
    // Needed before AllowCharacters, which only sets bits, and for slot 1121, which the memset
    // above does not reach.
    record.Clear();
    record.Set(ds::kSystemType, values.system_type);
    record.Set(ds::kFrequencyMin, values.frequency_min);
    record.Set(ds::kFrequencyMax, values.frequency_max);
    record.Set(ds::kSymbolRateMin, kSymbolRateMin);
    record.Set(ds::kSymbolRateMax, kSymbolRateMax);
    record.Set(ds::kSystemWord17, values.system_word17);
    record.Set(ds::kFieldFlags, values.field_flags);
    // The terrestrial caption is asserted to be exactly the field's size, so it fills the field
    // with no overrun.
    std::memcpy(record.Bytes(ds::kCaption).data(), values.caption.data(),
                values.caption.size());
    AllowCharacters(
        record.Bytes(ds::kFrequencyChars),
        values.decimal_point_in_frequency ? ".0123456789" : "0123456789");
    AllowCharacters(record.Bytes(ds::kSymbolRateChars), "0123456789");
    record.Set(ds::kSystemByte171, values.system_byte171);
    record.Set(ds::kSystemValue172, values.system_value172);
  }
}

}  // namespace tovalu
