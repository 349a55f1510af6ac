// Memory an open needs, kept from one open to the next so that it is not
// found anew each time.
#ifndef TOVALU_DOCUMENT_OPEN_SCRATCH_H_
#define TOVALU_DOCUMENT_OPEN_SCRATCH_H_

#include <cstdint>
#include <vector>

#include "document/line_matches.h"

namespace tovalu {

struct OpenScratch {
  std::vector<uint8_t> settings_backup;  // the record as it was
  std::vector<LineMatch> line_matches;
};

}  // namespace tovalu

#endif  // TOVALU_DOCUMENT_OPEN_SCRATCH_H_
