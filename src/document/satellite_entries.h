// The satellite entries that the satellite load makes for terrestrial and
// cable channels. They stay remembered until the next open, so that a second
// load makes no second pair.
#ifndef TOVALU_DOCUMENT_SATELLITE_ENTRIES_H_
#define TOVALU_DOCUMENT_SATELLITE_ENTRIES_H_

#include <cstdint>

namespace tovalu {

struct SatelliteEntries {
  uint16_t terrestrial = 0;  // 0: none made yet
  uint16_t cable = 0;
};

}  // namespace tovalu

#endif  // TOVALU_DOCUMENT_SATELLITE_ENTRIES_H_
