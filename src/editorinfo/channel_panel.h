// TChData, the channel panel of the panel layout (8032 bytes): 17 choice
// groups (none filled for this family), position records and its size.
#ifndef TOVALU_EDITORINFO_CHANNEL_PANEL_H_
#define TOVALU_EDITORINFO_CHANNEL_PANEL_H_

#include <cstddef>

#include "editorinfo/field_model.h"
#include "editorinfo/layout_records.h"
#include "editorinfo/previous_call.h"
#include "records/field.h"

namespace tovalu {

struct TChData {
  static constexpr std::size_t kSize = 8032;
  static constexpr GroupOffsets<17> kGroups = {
      212,  1096, 1516, 1936, 2356, 2776, 3196, 3616, 4068,
      4512, 4956, 5376, 5796, 6336, 6756, 7176, 7596};
  static_assert(GroupsFit(kGroups, kSize));
};

// Fills the channel panel, which the caller has zeroed. It stays zero until
// the previous call left a plug-in name in the copy (the first call).
void BuildChannelPanel(const FieldModel& model, const PreviousCallFacts& previous,
                       RecordView<TChData> part);

}  // namespace tovalu

#endif  // TOVALU_EDITORINFO_CHANNEL_PANEL_H_
