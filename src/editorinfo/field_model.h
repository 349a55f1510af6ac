// The field-description model FieldModel: which fields the receiver's satellite,
// transponder and channel records have, the choices of the enumerated ones and
// the switches that turn panel and menu elements on.
#ifndef TOVALU_EDITORINFO_FIELD_MODEL_H_
#define TOVALU_EDITORINFO_FIELD_MODEL_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tovalu {

// Which receiver record a description belongs to.
enum class FieldKind : uint8_t {
  kSatellite = 0,
  kTransponder = 1,
  kChannel = 2
};

// One host field's place in the receiver's record. A field counts as present
// only when width > 0; 0 and negative widths show no control.
struct FieldDescription {
  uint16_t byte = 0;  // byte offset of the field in its receiver record
  uint16_t bit = 0;   // first bit
  int16_t width = 0;  // number of bits
  FieldKind kind = FieldKind::kSatellite;
  std::string text_1;  // the two texts and words this family leaves empty
  std::string text_2;
  uint16_t word_1 = 0;
  uint16_t word_2 = 0;
  uint16_t byte_again = 0;  // `byte` repeated

  bool IsPresent() const { return width > 0; }
};

// The host fields the model can describe. The filled ones come first, in the
// order this receiver family describes them; the rest stay at width 0 here.
enum class FieldSlot : uint8_t {
  // Transponder record.
  kTransponderWord4,
  kTransponderWord6,
  kTransponderByte8,
  kTransponderBit9,
  kTransponderDeliverySystem,
  kTransponderModulation,    // first modulation column
  kTransponderModulationS2,  // second modulation column
  // Channel record.
  kChannelWord0,
  kChannelWord2,
  kChannelBits5,
  kChannelBits7,
  kChannelWord8,
  kChannelByte112,
  kChannelServiceKind,  // its list names the data service
  kChannelBit24,
  kChannelBits24Low,
  kChannelBits24High,
  kChannelByte25,
  // Satellite record.
  kSatelliteWord0,
  kSatelliteWord6,
  kSatelliteByte22,
  kSatelliteDiseqcPort,    // "Off", "1" to "4"
  kSatelliteDiseqcPort16,  // "Off", "1" to "16"
  kSatelliteDiseqcMode,    // "None", "1.0", "1.1", "Motor", "Usals"
  kSatelliteToneSwitch,    // an Off/On control with no list of its own
  kSatelliteBit25High,
  kSatelliteBit25Next,
  // Fields this family never fills.
  kTransponderNetworkWord,
  kTransponderStreamWord,
  kChannelEncryptionSystem,  // its list captions the encryption submenu
  kSatelliteDiseqcRepeat1,
  kSatelliteDiseqcRepeat2,
  // The fields whose presence sets bytes 268, 269, 270 and 396 of the
  // special block.
  kSpecialField268,
  kSpecialField269,
  kSpecialField270,
  kSpecialField396,
  kCount,
};
inline constexpr std::size_t kFieldSlotCount =
    static_cast<std::size_t>(FieldSlot::kCount);

// A choice list: the texts shown, the code stored in the receiver record for
// each entry, and the entry index for each code.
struct ChoiceList {
  static constexpr std::size_t kEntries = 256;
  std::array<std::string, kEntries> items;
  std::array<uint8_t, kEntries> codes{};    // entry index -> stored code
  std::array<uint8_t, kEntries> reverse{};  // stored code -> entry index

  // The entries shown: the non-empty ones before the first empty one.
  std::size_t ShownCount() const;
  // Clears `reverse`, then maps each code to the lowest entry that stores it.
  void RebuildReverse();
};

// Bytes and words that turn layout and menu elements on, with the record
// sizes of the list limits and the name of the data service.
struct ModelSwitches {
  int32_t channel_switch = 0;
  uint8_t channel_switch_1 = 0;
  uint8_t channel_switch_2 = 0;
  std::string data_service_name;
  int32_t transponder_switch = 0;
  uint16_t satellite_option = 0;
  uint8_t satellite_switch = 0;
  uint16_t satellite_word = 0;
  int32_t satellite_record_size = 0;
  int32_t transponder_record_size = 0;
  int32_t channel_record_size = 0;
  // Further rows of the configuration stack; this family leaves them off.
  uint8_t config_extra_row_1 = 0;
  uint8_t config_extra_row_2 = 0;
};

// Switches that follow the host's build.
struct BuildSwitches {
  std::array<uint8_t, 5> above_89{};  // 1 when the build is above 89
  uint8_t above_91 = 0;               // 1 when the build is above 91
  uint8_t always_on = 1;
  std::array<uint8_t, 9> always_off{};
};

// A list-limit entry: where a table lies in the receiver buffer, how many
// entries it takes and how long each is.
struct ListLimit {
  int32_t offset;
  int32_t max_count;
  int32_t record_size;
};
// The entries that describing the transponder and the channel fields sets.
inline constexpr ListLimit kTransponderListLimit{19718, 3000, 10};
inline constexpr ListLimit kChannelListLimit{128366, 4500, 26};

class FieldModel {
 public:
  // The build the model assumes until SetBuildSwitches is called.
  static constexpr int kCreationBuild = 1000;

  // An empty model: no description present, empty lists, switches 0, build
  // switches for kCreationBuild.
  FieldModel();

  // Describe this family's fields of one record kind, in its order, with
  // their lists and switches. The caller stores kTransponderListLimit and
  // kChannelListLimit in its list limits alongside the first two.
  void DescribeTransponderFields();
  void DescribeChannelFields();
  // `record_size`: the satellite list limit's record size.
  void DescribeSatelliteFields(int32_t record_size);

  // Sets the build switches from the host's build number.
  void SetBuildSwitches(int host_build);
  // Rebuilds the reverse table of every choice list.
  void RebuildReverseTables();

  bool IsPresent(FieldSlot slot) const {
    return descriptions_[Index(slot)].IsPresent();
  }
  const FieldDescription& description(FieldSlot slot) const {
    return descriptions_[Index(slot)];
  }
  FieldDescription& mutable_description(FieldSlot slot) {
    return descriptions_[Index(slot)];
  }
  const ChoiceList& list(FieldSlot slot) const { return lists_[Index(slot)]; }
  ChoiceList& mutable_list(FieldSlot slot) { return lists_[Index(slot)]; }
  const ModelSwitches& switches() const { return switches_; }
  ModelSwitches& mutable_switches() { return switches_; }
  const BuildSwitches& build_switches() const { return build_switches_; }

 private:
  static std::size_t Index(FieldSlot slot) {
    return static_cast<std::size_t>(slot);
  }
  void Describe(FieldSlot slot, FieldKind kind, uint16_t byte, uint16_t bit,
                int16_t width);

  std::array<FieldDescription, kFieldSlotCount> descriptions_;
  std::vector<ChoiceList> lists_;  // one per slot; heap, as they are large
  ModelSwitches switches_;
  BuildSwitches build_switches_;
};

}  // namespace tovalu

#endif  // TOVALU_EDITORINFO_FIELD_MODEL_H_
