// The field-description model and this receiver family's descriptions.
#include "editorinfo/field_model.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace tovalu {
namespace {

// One row of a description table, passed to Describe unchanged. Zero or negative widths are copied
// as they are, so those slots get a place but IsPresent reports false for them.
struct Placement {
  FieldSlot slot;
  uint16_t byte;
  uint16_t bit;
  int16_t width;
};

// This family's descriptions per record kind, in the order they are made.
constexpr Placement kTransponderFields[] = {
    {FieldSlot::kTransponderWord4, 4, 0, 16},
    {FieldSlot::kTransponderWord6, 6, 0, 16},
    {FieldSlot::kTransponderByte8, 8, 0, 8},
    {FieldSlot::kTransponderBit9, 9, 0, 1},
    {FieldSlot::kTransponderDeliverySystem, 21, 0, 8},
    {FieldSlot::kTransponderModulation, 9, 2, 7},
    {FieldSlot::kTransponderModulationS2, 25, 2, 7},
};
// Five of these eleven rows are present (width above 0). Bits5, Bits7, Byte112, Bits24Low,
// Bits24High and Byte25 are described with a width of 0 or less.
constexpr Placement kChannelFields[] = {
    {FieldSlot::kChannelWord0, 0, 0, 16},
    {FieldSlot::kChannelWord2, 2, 0, 16},
    {FieldSlot::kChannelBits5, 5, 6, -3},
    {FieldSlot::kChannelBits7, 7, 6, -3},
    {FieldSlot::kChannelWord8, 8, 0, 16},
    {FieldSlot::kChannelByte112, 112, 0, 0},
    {FieldSlot::kChannelServiceKind, 24, 3, 2},
    {FieldSlot::kChannelBit24, 24, 2, 1},
    {FieldSlot::kChannelBits24Low, 24, 5, -2},
    {FieldSlot::kChannelBits24High, 24, 7, -2},
    {FieldSlot::kChannelByte25, 25, 0, -8},
};
// Rows follow the FieldSlot order, as do the transponder and channel rows; the model test checks
// its own copy of these rows against that order. Bit25High has width -1, so it is not present.
constexpr Placement kSatelliteFields[] = {
    {FieldSlot::kSatelliteWord0, 0, 0, 16},
    {FieldSlot::kSatelliteWord6, 6, 0, 16},
    {FieldSlot::kSatelliteByte22, 22, 0, 8},
    {FieldSlot::kSatelliteDiseqcPort, 23, 0, 8},
    {FieldSlot::kSatelliteDiseqcPort16, 24, 0, 8},
    {FieldSlot::kSatelliteDiseqcMode, 25, 4, 3},
    {FieldSlot::kSatelliteToneSwitch, 25, 3, 1},
    {FieldSlot::kSatelliteBit25High, 25, 7, -1},
    {FieldSlot::kSatelliteBit25Next, 25, 8, 1},
};

// Writes the given codes into entries 0, 1, ... in turn and leaves the texts alone, so a list can
// carry codes while ShownCount stays 0. Entries after the last given code keep the codes they
// already held.
void SetCodes(ChoiceList& list, std::initializer_list<uint8_t> codes) {
  std::size_t index = 0;
  for (uint8_t code : codes) list.codes[index++] = code;
}

// Entries 0.. get `texts`, each stored as its own index.
void SetTexts(ChoiceList& list, std::initializer_list<std::string_view> texts) {
  // Each text gets its own index as its stored code: in a list given "Off", "1", "2", "3", "4",
  // the entry "4" is stored as code 4.
  std::size_t index = 0;
  for (std::string_view text : texts) {
    list.items[index] = std::string(text);
    list.codes[index] = static_cast<uint8_t>(index);
    ++index;
  }
}

}  // namespace

// Counting stops at the first empty text, so a gap hides every later entry: texts "a", "b", "",
// "d" give 2.
std::size_t ChoiceList::ShownCount() const {
  std::size_t count = 0;
  while (count < kEntries && !items[count].empty()) ++count;
  return count;
}

// Walks from entry 255 down to 0, so when several entries store the same code, the lowest entry is
// written last and wins. Codes that no entry stores keep the 0 from the fill. For the delivery
// list with codes 0 and 9, reverse[9] is 1; reverse[0] is 0 because entry 0 overwrites entries 2
// to 255, which also store 0.
void ChoiceList::RebuildReverse() {
  reverse.fill(0);
  for (std::size_t i = kEntries; i-- > 0;) {
    reverse[codes[i]] = static_cast<uint8_t>(i);
  }
}

// Makes one ChoiceList per slot. The build switches are then set as for build 1000, so above_89
// and above_91 start at 1.
FieldModel::FieldModel() : lists_(kFieldSlotCount) {
  SetBuildSwitches(kCreationBuild);
}

void FieldModel::Describe(FieldSlot slot, FieldKind kind, uint16_t byte,
                        uint16_t bit, int16_t width) {
  FieldDescription& description = descriptions_[Index(slot)];
  // Resets the whole description first, so texts and words from any earlier description of the
  // slot do not survive.
  description = FieldDescription{};
  description.byte = byte;
  description.bit = bit;
  description.width = width;
  description.kind = kind;
  description.byte_again = byte;
}

// Bit9 gets codes 0 and 1 with no texts. The delivery list shows "DVB-S" and "DVB-S2", stored as
// codes 0 and 9. Reverse tables are not touched here; RebuildReverseTables fills them.
void FieldModel::DescribeTransponderFields() {
  for (const Placement& field : kTransponderFields) {
    Describe(field.slot, FieldKind::kTransponder, field.byte, field.bit,
             field.width);
  }
  SetCodes(mutable_list(FieldSlot::kTransponderBit9), {0, 1});
  ChoiceList& delivery = mutable_list(FieldSlot::kTransponderDeliverySystem);
  delivery.items[0] = "DVB-S";
  delivery.items[1] = "DVB-S2";
  SetCodes(delivery, {0, 9});
  switches_.transponder_switch = 1;
  switches_.transponder_record_size = kTransponderListLimit.record_size;
}

// The service-kind list gets codes 0 to 2 and no texts. Bits24Low gets codes 0 to 3 even though
// its width of -2 leaves the field not present.
void FieldModel::DescribeChannelFields() {
  for (const Placement& field : kChannelFields) {
    Describe(field.slot, FieldKind::kChannel, field.byte, field.bit,
             field.width);
  }
  switches_.channel_switch = 1;
  switches_.channel_switch_1 = 1;
  switches_.channel_switch_2 = 1;
  SetCodes(mutable_list(FieldSlot::kChannelServiceKind), {0, 1, 2});
  switches_.data_service_name = "Data";
  SetCodes(mutable_list(FieldSlot::kChannelBits24Low), {0, 1, 2, 3});
  switches_.channel_record_size = kChannelListLimit.record_size;
}

void FieldModel::DescribeSatelliteFields(int32_t record_size) {
  // The record size comes from the caller rather than from a list-limit constant, unlike the
  // transponder and channel sizes.
  switches_.satellite_record_size = record_size;
  for (const Placement& field : kSatelliteFields) {
    Describe(field.slot, FieldKind::kSatellite, field.byte, field.bit,
             field.width);
  }
  SetTexts(mutable_list(FieldSlot::kSatelliteDiseqcPort),
           {"Off", "1", "2", "3", "4"});
  // Seventeen entries, "Off" as code 0 through "16" as code 16.
  SetTexts(mutable_list(FieldSlot::kSatelliteDiseqcPort16),
           {"Off", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11",
            "12", "13", "14", "15", "16"});
  SetTexts(mutable_list(FieldSlot::kSatelliteDiseqcMode),
           {"None", "1.0", "1.1", "Motor", "Usals"});
  switches_.satellite_option = 1;
  switches_.satellite_switch = 1;
  switches_.satellite_word = 300;
}

// Both comparisons are strict: build 89 turns everything off, 90 and 91 turn on only above_89, and
// 92 also turns on above_91. always_on and always_off are reset on every call, whatever the build.
void FieldModel::SetBuildSwitches(int host_build) {
  build_switches_.above_89.fill(host_build > 89 ? 1 : 0);
  build_switches_.above_91 = host_build > 91 ? 1 : 0;
  build_switches_.always_on = 1;
  build_switches_.always_off.fill(0);
}

// Covers every slot, unfilled ones included; their codes are all 0, so their reverse tables come
// out all 0.
void FieldModel::RebuildReverseTables() {
  for (ChoiceList& list : lists_) list.RebuildReverse();
}

}  // namespace tovalu
