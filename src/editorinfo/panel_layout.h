// TPanelLayOut (20,256 bytes): the four panel parts the host shows for this
// receiver family, built from the field-description model.
//
// The editor information code calls, at each ExportEditorInformation:
//   1. make a new FieldModel; DescribeTransponderFields, DescribeChannelFields,
//      DescribeSatelliteFields(26), RebuildReverseTables;
//   2. ReleasePanelLayoutStrings on the record's layout bytes (offset 256),
//      then zero them with the rest of the record;
//   3. BuildPanelLayout with the facts of its previous copy (PreviousCallFacts
//      default-constructed on the first call) and the module's line list;
//   4. BuildMenus (menus.h) with the same facts;
//   5. set the Visible byte of config::kRecordHiddenByCaller (layout offset
//      272, record offset 528) to 0, and clear the menu bytes that menus.h
//      lists in kMenuBytesClearedByCaller.
#ifndef TOVALU_EDITORINFO_PANEL_LAYOUT_H_
#define TOVALU_EDITORINFO_PANEL_LAYOUT_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "editorinfo/channel_panel.h"
#include "editorinfo/config_panel.h"
#include "editorinfo/field_model.h"
#include "editorinfo/previous_call.h"
#include "editorinfo/satellite_panel.h"
#include "editorinfo/transponder_panel.h"
#include "records/field.h"

namespace tovalu {

struct TPanelLayOut {
  static constexpr std::size_t kSize = 20256;
};

namespace panel_layout {
inline constexpr ByteField<TPanelLayOut, 0, TConfig::kSize> kConfig{};
inline constexpr ByteField<TPanelLayOut, 828, TChData::kSize> kChannel{};
inline constexpr ByteField<TPanelLayOut, 8860, TTrData::kSize> kTransponder{};
inline constexpr ByteField<TPanelLayOut, 11216, TSatData::kSize> kSatellite{};
inline constexpr ByteField<TPanelLayOut, 20176, 76> kUnused{};
inline constexpr Field<TPanelLayOut, uint8_t, 20252> kEndFlag{};  // 1

static_assert(kConfig.kOffset + kConfig.kSize == kChannel.kOffset);
static_assert(kChannel.kOffset + kChannel.kSize == kTransponder.kOffset);
static_assert(kTransponder.kOffset + kTransponder.kSize == kSatellite.kOffset);
static_assert(kSatellite.kOffset + kSatellite.kSize == kUnused.kOffset);
static_assert(kUnused.kOffset + kUnused.kSize == kEndFlag.kOffset);
static_assert(kEndFlag.kOffset + 4 == TPanelLayOut::kSize);
}  // namespace panel_layout

// Fills the TPanelLayOut at `layout`, whose bytes the caller has zeroed (its
// strings released first). Writes only inside those 20,256 bytes; text lines
// go to `lines`, the module's line list, which the caller creates first
// when it does not exist yet.
void BuildPanelLayout(const FieldModel& model, const PreviousCallFacts& previous,
                      std::vector<std::string>& lines, uint8_t* layout);

// Releases every String field of the TPanelLayOut at `layout` (the items of
// every choice group and the 40 strings of the configuration area) and sets
// each to 0. Other bytes are left as they are.
void ReleasePanelLayoutStrings(uint8_t* layout);

}  // namespace tovalu

#endif  // TOVALU_EDITORINFO_PANEL_LAYOUT_H_
