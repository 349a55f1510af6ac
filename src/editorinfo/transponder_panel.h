// TTrData, the transponder panel of the panel layout (2356 bytes): five
// choice groups, position records on Columns B and the panel's size.
#ifndef TOVALU_EDITORINFO_TRANSPONDER_PANEL_H_
#define TOVALU_EDITORINFO_TRANSPONDER_PANEL_H_

#include <cstddef>

#include "editorinfo/field_model.h"
#include "editorinfo/layout_records.h"
#include "editorinfo/previous_call.h"
#include "records/field.h"

namespace tovalu {

struct TTrData {
  static constexpr std::size_t kSize = 2356;
  static constexpr GroupOffsets<5> kGroups = {180, 664, 1084, 1504, 1924};
  static_assert(GroupsFit(kGroups, kSize));
};

// Fills the transponder panel, which the caller has zeroed. The row at 16
// and the number at 32 appear once the previous call left a value set.
void BuildTransponderPanel(const FieldModel& model,
                           const PreviousCallFacts& previous,
                           RecordView<TTrData> part);

}  // namespace tovalu

#endif  // TOVALU_EDITORINFO_TRANSPONDER_PANEL_H_
