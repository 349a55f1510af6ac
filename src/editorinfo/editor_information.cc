// The values of TEditorInformation outside its option, panel, menu and
// special blocks.
#include "editorinfo/editor_information.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

#include "editorinfo/layout_records.h"
#include "editorinfo/panel_layout.h"
#include "editorinfo/special_block.h"
#include "editorinfo/string_fields.h"
#include "hostrt/host_address.h"
#include "hostrt/host_string_list.h"
#include "support/product.h"

namespace tovalu {
namespace {

namespace ei = editor_information;
using View = RecordView<TEditorInformation>;

// Texts copied into the record's String fields by the fill functions below.
constexpr std::string_view kReceiverName = "Technisat STC";
constexpr std::string_view kSettingsFileExtension = "tvtpp";
constexpr std::string_view kFileDialogFilter = " (*.tvtpp) |*.tvtpp|";
// The version stays 1.06 although the history runs to 1.10.
constexpr int32_t kVersionNumber = 106;
constexpr std::string_view kVersionText = "1.06";
// Written as-is into kFamilyNumber at offset 32.
constexpr int32_t kFamilyNumber = 203;
constexpr std::string_view kMaker = "Technisat";
// Stored at 22840 as the first satellite slot of the delivery-system records.
constexpr uint16_t kDeliverySystemSlotBase = 1111;

// Release notes 0 to 10; "#" separates the lines of an entry.
constexpr std::array<std::string_view, 11> kVersionHistory = {
    "Version 1.00#-First release#",
    "Version 1.01#-Fix for convert function#",
    "Version 1.02#-Fix for empty radio lists#",
    "Version 1.03#-Support for DVB-T2 transponders#",
    "Version 1.04#-Fix for DVB-C receivers#",
    "Version 1.05#-New built to avoid incorrect malware abuse#-Video help#",
    "Version 1.06#-Fix for convert function#",
    "Version 1.07#-Fix for checksum#",
    "Version 1.08#-Fix for satellite handling#",
    "Version 1.09#-Fix for checksum#",
    "Version 1.10#-Test for IconBit Movie HD#-Support for Xoro 8659#",
};
// The notes, indexes 0 to 10, must stay below the maker's element 99, so writing them never
// overwrites the maker.
static_assert(kVersionHistory.size() < ei::kMakerNote);

// Service types 1, 2 and 0x19 (advanced-codec HD television); delivery
// systems 0 (DVB-S) and 9 (DVB-S2).
constexpr std::array<std::string_view, 2> kCapabilityLines = {
    "PossibleServiceTypes=1, 2, $19",
    "PossibleDVBTypes=0, 9",
};

// The argument is used only for its type: each of its kCount element offsets, four bytes apart, is
// appended.
template <typename Array>
void AppendArray(std::vector<uint32_t>& offsets, Array) {
  for (std::size_t i = 0; i < Array::kCount; ++i) {
    offsets.push_back(static_cast<uint32_t>(Array::ElementOffset(i)));
  }
}

// PartOffset is the part's place inside TPanelLayOut, taken from the field's type; each group in
// Part::kGroups then adds kMaxItems item Strings, four bytes apart, from its kItems offset, all
// shifted into record offsets.
template <typename Part, std::size_t PartOffset, std::size_t PartSize>
void AppendGroupItems(std::vector<uint32_t>& offsets,
                      ByteField<TPanelLayOut, PartOffset, PartSize>) {
  for (const std::size_t group : Part::kGroups) {
    const std::size_t items = ei::kPanelLayoutOffset + PartOffset + group +
                              choice_group::kItems.kOffset;
    for (std::size_t i = 0; i < TCmbConfigGroup::kMaxItems; ++i) {
      offsets.push_back(static_cast<uint32_t>(items + 4 * i));
    }
  }
}

// Gathers every String offset of the record: its own, the configuration area's 40, the
// choice-group items, TSpecial's captions, the reserved and release-note arrays.
std::vector<uint32_t> AllStringOffsets() {
  std::vector<uint32_t> offsets = {
      ei::kPluginName.kOffset,           ei::kReceiverName.kOffset,
      ei::kSettingsFileBaseName.kOffset, ei::kSettingsFileExtension.kOffset,
      ei::kFileDialogFilter.kOffset,     ei::kVersionText.kOffset,
  };
  const std::size_t config_strings = ei::kPanelLayoutOffset +
                                     panel_layout::kConfig.kOffset +
                                     config::kStrings.kOffset;
  for (std::size_t i = 0; i < config::kStringCount; ++i) {
    offsets.push_back(static_cast<uint32_t>(config_strings + 4 * i));
  }
  AppendGroupItems<TChData>(offsets, panel_layout::kChannel);
  AppendGroupItems<TTrData>(offsets, panel_layout::kTransponder);
  AppendGroupItems<TSatData>(offsets, panel_layout::kSatellite);
  // The caption Strings lie in one contiguous run of kCaptionArrays × kLanguages fields.
  for (std::size_t i = 0; i < special::kCaptionArrays * special::kLanguages;
       ++i) {
    offsets.push_back(static_cast<uint32_t>(
        ei::kSpecialOffset + special::kCaptionArraysOffset + 4 * i));
  }
  AppendArray(offsets, ei::kReservedStrings1);
  offsets.push_back(ei::kProductName.kOffset);
  AppendArray(offsets, ei::kReservedStrings2);
  AppendArray(offsets, ei::kReleaseNotes);
  // Sorting makes the table ascending as the header promises; no duplicates are removed, so each
  // source must add an offset only once.
  std::sort(offsets.begin(), offsets.end());
  return offsets;
}

}  // namespace

// Built once on the first call and never freed, so the span stays valid for the rest of the
// program, including destructors that run at exit, such as EditorInformationCopy's.
std::span<const uint32_t> EditorInformationStringOffsets() {
  static const std::vector<uint32_t>* const offsets =
      new std::vector<uint32_t>(AllStringOffsets());
  return *offsets;
}

// Releasing must come first: zeroing would erase the addresses and leave the strings referenced
// forever.
void ClearEditorInformation(uint8_t* record) {
  ReleaseStringFields(record, EditorInformationStringOffsets());
  std::memset(record, 0, TEditorInformation::kSize);
}

// The settings file base name reuses the plug-in name; the numbers and flags are fixed values for
// this family.
void FillEditorInformationHead(uint8_t* record) {
  const View view(record);
  AssignStringField(record, ei::kPluginName, kPluginName);
  AssignStringField(record, ei::kReceiverName, kReceiverName);
  view.Set(ei::kFlag8, 1);
  AssignStringField(record, ei::kSettingsFileBaseName, kPluginName);
  AssignStringField(record, ei::kSettingsFileExtension,
                    kSettingsFileExtension);
  AssignStringField(record, ei::kFileDialogFilter, kFileDialogFilter);
  view.Set(ei::kVersionNumber, kVersionNumber);
  AssignStringField(record, ei::kVersionText, kVersionText);
  view.Set(ei::kFamilyNumber, kFamilyNumber);
  view.Set(ei::kFlag36, 0);
  view.Set(ei::kNumber40, 6);
  view.Set(ei::kNumber44, 12);
  view.Set(ei::kFlag48, 0);
  view.Set(ei::kFlag49, 1);
  view.Set(ei::kNumber50, 16);
  view.Set(ei::kNumber52, 16);
}

// Meant to run after the panel layout and menus are built; writing these bytes earlier would be
// overwritten by that building.
void SwitchOffUnusedPanelBytes(uint8_t* record) {
  const View view(record);
  view.Set(ei::kMenuByte17, 0);
  view.Set(ei::kMenuByte3, 0);
  view.Set(ei::kMenuByte4, 0);
  view.Set(ei::kConfigByte272, 0);
}

// Release notes 11 to 98 and 100 are not written and keep whatever the record held, zero after
// ClearEditorInformation.
void FillEditorInformationTail(uint8_t* record) {
  const View view(record);
  view.Set(ei::kFlag22820, 1);
  AssignStringField(record, ei::kProductName, kPluginName);
  view.Set(ei::kReservedNumber, 0);
  for (std::size_t i = 0; i < kVersionHistory.size(); ++i) {
    AssignStringField(record, ei::kReleaseNotes.ElementOffset(i),
                      kVersionHistory[i]);
  }
  // The maker goes into element 99, kMakerNote, at offset 22800.
  AssignStringField(record, ei::kReleaseNotes.ElementOffset(ei::kMakerNote),
                    kMaker);
  view.Set(ei::kNumber22808, 100);
  view.Set(ei::kNumber22812, 255);
  view.Set(ei::kNumber22816, 255);
  view.Set(ei::kDeliverySystemSlotBase, kDeliverySystemSlotBase);
  view.Set(ei::kNumber22842, 10);
  view.Set(ei::kFlag22844, 1);
}

// Each call creates a new host list and overwrites the stored address without touching the
// previous list.
void StoreCapabilityList(uint8_t* record) {
  TovaluStringList* list = hostrt::NewHostStringList();
  for (const std::string_view line : kCapabilityLines) {
    hostrt::AddHostStringListLine(list, line);
  }
  // Only the list's 32-bit host address is stored, so this field is not in the String table and is
  // never released with it.
  View(record).Set(ei::kCapabilityList, hostrt::HostAddressOf(list));
}

// Drops the copy's own reference on every String it holds; for an all-zero copy, this releases
// fields that hold no string.
EditorInformationCopy::~EditorInformationCopy() {
  ReleaseStringFields(bytes_.data(), EditorInformationStringOffsets());
}

// The new strings gain a reference before the old ones are released, so a string in both records
// never drops to zero in between; the test sees the maker's count go from 1 to 2.
void EditorInformationCopy::Assign(const uint8_t* record) {
  // Assigning its own bytes returns at once and leaves the copy and its references unchanged.
  if (record == bytes_.data()) return;
  const std::span<const uint32_t> strings = EditorInformationStringOffsets();
  AddRefStringFields(record, strings);
  ReleaseStringFields(bytes_.data(), strings);
  // The copied addresses now carry the references taken above, so the copy owns them independently
  // of `record`.
  std::memcpy(bytes_.data(), record, TEditorInformation::kSize);
}

}  // namespace tovalu
