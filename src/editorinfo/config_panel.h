// TConfig, the configuration area of the panel layout (828 bytes): ordinal
// records, grid records, a stack of directly placed records and five numbers.
#ifndef TOVALU_EDITORINFO_CONFIG_PANEL_H_
#define TOVALU_EDITORINFO_CONFIG_PANEL_H_

#include <cstddef>
#include <cstdint>

#include "editorinfo/field_model.h"
#include "editorinfo/layout_records.h"
#include "records/field.h"

namespace tovalu {

struct TConfig {
  static constexpr std::size_t kSize = 828;
  static constexpr GroupOffsets<0> kGroups{};
};

namespace config {
// 40 host Strings the plug-in leaves empty; the caller releases them when it
// clears the record.
inline constexpr std::size_t kStringCount = 40;
inline constexpr ByteField<TConfig, 388, 4 * kStringCount> kStrings{};
// The record placed visible here and hidden by the editor information code
// afterwards (its Visible byte set to 0).
inline constexpr PositionAt<TConfig, 272> kRecordHiddenByCaller{};
}  // namespace config

// Fills the configuration area, which the caller has zeroed.
void BuildConfigPanel(const FieldModel& model, RecordView<TConfig> part);

}  // namespace tovalu

#endif  // TOVALU_EDITORINFO_CONFIG_PANEL_H_
