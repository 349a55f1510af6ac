// Filling the host's TEditorInformation record, and the plug-in's copy of it.
#ifndef TOVALU_EDITORINFO_EDITOR_INFORMATION_H_
#define TOVALU_EDITORINFO_EDITOR_INFORMATION_H_

#include <cstdint>
#include <span>
#include <vector>

#include "editorinfo/editor_information_layout.h"

namespace tovalu {

// The offset of every String field of the record, ascending: the plug-in's
// own, the panel layout's and TSpecial's. The capability-list pointer is no
// String and is not among them.
std::span<const uint32_t> EditorInformationStringOffsets();

// Releases every String field of the record, then zeroes all its bytes.
void ClearEditorInformation(uint8_t* record);

// Offsets 0 to 55: names, file type, version, family and the flags there.
void FillEditorInformationHead(uint8_t* record);

// Switches off the bytes of the built panel layout and menus that this family
// does not use (record offsets 528, 20515, 20516, 20529).
void SwitchOffUnusedPanelBytes(uint8_t* record);

// Offsets 22180 to the end, except the capability list: the product name,
// the reserved values, the release notes with the maker, the numbers and
// flags there.
void FillEditorInformationTail(uint8_t* record);

// Stores a new capability list with its two lines at offset 22836. The old
// list is left alone: the host may still hold it.
void StoreCapabilityList(uint8_t* record);

// The editor information copy: the finished record of the last start-up (all
// zero before the first one), holding its own reference on every string.
class EditorInformationCopy {
 public:
  EditorInformationCopy() : bytes_(TEditorInformation::kSize) {}
  ~EditorInformationCopy();
  EditorInformationCopy(const EditorInformationCopy&) = delete;
  EditorInformationCopy& operator=(const EditorInformationCopy&) = delete;

  // Becomes a copy of `record`, releasing the strings it held.
  void Assign(const uint8_t* record);

  const uint8_t* data() const { return bytes_.data(); }
  RecordView<TEditorInformation, const uint8_t> view() const {
    return RecordView<TEditorInformation, const uint8_t>(bytes_.data());
  }

 private:
  std::vector<uint8_t> bytes_;
};

}  // namespace tovalu

#endif  // TOVALU_EDITORINFO_EDITOR_INFORMATION_H_
