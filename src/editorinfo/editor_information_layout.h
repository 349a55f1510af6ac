// TEditorInformation: the record the host allocates and the plug-in fills at
// start-up to describe the receiver family. Its fields and its parts.
#ifndef TOVALU_EDITORINFO_EDITOR_INFORMATION_LAYOUT_H_
#define TOVALU_EDITORINFO_EDITOR_INFORMATION_LAYOUT_H_

#include <cstddef>
#include <cstdint>

#include "editorinfo/string_fields.h"
#include "records/field.h"

namespace tovalu {

struct TEditorInformation {
  static constexpr std::size_t kSize = 22848;
};

namespace editor_information {

template <typename T, std::size_t Offset>
using FieldAt = Field<TEditorInformation, T, Offset>;
// A String field: the 32-bit host address of a reference-counted string.
template <std::size_t Offset>
using StringAt = StringField<TEditorInformation, Offset>;
// `Count` String fields in a row from `Offset`.
template <std::size_t Offset, std::size_t Count>
struct StringArrayAt {
  static_assert(Offset + 4 * Count <= TEditorInformation::kSize);
  static constexpr std::size_t kOffset = Offset;
  static constexpr std::size_t kCount = Count;
  static constexpr std::size_t ElementOffset(std::size_t i) {
    return Offset + 4 * i;
  }
};

inline constexpr StringAt<0> kPluginName{};
inline constexpr StringAt<4> kReceiverName{};
inline constexpr FieldAt<uint8_t, 8> kFlag8{};
inline constexpr StringAt<12> kSettingsFileBaseName{};
inline constexpr StringAt<16> kSettingsFileExtension{};  // without the dot
inline constexpr StringAt<20> kFileDialogFilter{};
inline constexpr FieldAt<int32_t, 24> kVersionNumber{};
inline constexpr StringAt<28> kVersionText{};
inline constexpr FieldAt<int32_t, 32> kFamilyNumber{};
inline constexpr FieldAt<uint8_t, 36> kFlag36{};
inline constexpr FieldAt<int32_t, 40> kNumber40{};
inline constexpr FieldAt<int32_t, 44> kNumber44{};
inline constexpr FieldAt<uint8_t, 48> kFlag48{};  // the conversion reads it
inline constexpr FieldAt<uint8_t, 49> kFlag49{};
inline constexpr FieldAt<uint8_t, 50> kNumber50{};
inline constexpr FieldAt<int32_t, 52> kNumber52{};

// The parts: offset and size of each.
inline constexpr std::size_t kOptionBlockOffset = 56;
inline constexpr std::size_t kOptionBlockSize = 200;
inline constexpr std::size_t kPanelLayoutOffset = 256;
inline constexpr std::size_t kPanelLayoutSize = 20256;
inline constexpr std::size_t kMenusOffset = 20512;
inline constexpr std::size_t kMenusSize = 508;
inline constexpr std::size_t kSpecialOffset = 21020;
inline constexpr std::size_t kSpecialSize = 1160;
static_assert(kOptionBlockOffset + kOptionBlockSize == kPanelLayoutOffset);
static_assert(kPanelLayoutOffset + kPanelLayoutSize == kMenusOffset);
static_assert(kMenusOffset + kMenusSize == kSpecialOffset);

// Bytes of the panel layout and the menus that the plug-in switches off after
// they are built.
inline constexpr FieldAt<uint8_t, 528> kConfigByte272{};  // inside TConfig
inline constexpr FieldAt<uint8_t, 20515> kMenuByte3{};
inline constexpr FieldAt<uint8_t, 20516> kMenuByte4{};
inline constexpr FieldAt<uint8_t, 20529> kMenuByte17{};
static_assert(kConfigByte272.kOffset == kPanelLayoutOffset + 272);
static_assert(kMenuByte17.kOffset == kMenusOffset + 17);

inline constexpr StringArrayAt<22180, 2> kReservedStrings1{};
static_assert(kSpecialOffset + kSpecialSize == kReservedStrings1.kOffset);
// The update check receives it.
inline constexpr StringAt<22188> kProductName{};
inline constexpr FieldAt<int32_t, 22192> kReservedNumber{};
inline constexpr StringArrayAt<22196, 52> kReservedStrings2{};
// Elements 0 to 10: the version history; element 99: the receiver maker.
inline constexpr StringArrayAt<22404, 101> kReleaseNotes{};
inline constexpr std::size_t kMakerNote = 99;
static_assert(kReleaseNotes.ElementOffset(kMakerNote) == 22800);
inline constexpr FieldAt<int32_t, 22808> kNumber22808{};
inline constexpr FieldAt<int32_t, 22812> kNumber22812{};
inline constexpr FieldAt<int32_t, 22816> kNumber22816{};
inline constexpr FieldAt<uint8_t, 22820> kFlag22820{};
// The 32-bit host address of a string-list object (not a String).
inline constexpr FieldAt<uint32_t, 22836> kCapabilityList{};
// The first satellite slot of the settings record holding the delivery-system
// records; the conversion uses it.
inline constexpr FieldAt<uint16_t, 22840> kDeliverySystemSlotBase{};
inline constexpr FieldAt<uint16_t, 22842> kNumber22842{};
inline constexpr FieldAt<uint8_t, 22844> kFlag22844{};

}  // namespace editor_information
}  // namespace tovalu

#endif  // TOVALU_EDITORINFO_EDITOR_INFORMATION_LAYOUT_H_
