// TSatData, the satellite panel of the panel layout (8960 bytes): 20 choice
// groups and position records in two balanced columns on Columns A.
#ifndef TOVALU_EDITORINFO_SATELLITE_PANEL_H_
#define TOVALU_EDITORINFO_SATELLITE_PANEL_H_

#include <cstddef>
#include <string>
#include <vector>

#include "editorinfo/field_model.h"
#include "editorinfo/layout_records.h"
#include "records/field.h"

namespace tovalu {

struct TSatData {
  static constexpr std::size_t kSize = 8960;
  static constexpr GroupOffsets<20> kGroups = {
      148,  568,  988,  1408, 1828, 2248, 2684, 3104, 3524, 4008,
      4428, 4896, 5316, 5912, 6396, 6816, 7236, 7656, 8076, 8496};
  static_assert(GroupsFit(kGroups, kSize));
};

// Fills the satellite panel, which the caller has zeroed. The DiSEqC repeat
// groups, when described, are also appended to `lines` in their text form.
void BuildSatellitePanel(const FieldModel& model, std::vector<std::string>& lines,
                         RecordView<TSatData> part);

}  // namespace tovalu

#endif  // TOVALU_EDITORINFO_SATELLITE_PANEL_H_
