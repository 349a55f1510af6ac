// TMyMenus (508 bytes): the menu switches the host reads, bytes only; the
// channel menu's caption lists at 60 stay empty for this family.
#ifndef TOVALU_EDITORINFO_MENUS_H_
#define TOVALU_EDITORINFO_MENUS_H_

#include <array>
#include <cstddef>
#include <cstdint>

#include "editorinfo/field_model.h"
#include "editorinfo/previous_call.h"
#include "records/field.h"

namespace tovalu {

struct TMyMenus {
  static constexpr std::size_t kSize = 508;
};

// Bytes BuildMenus sets to 1 that the editor information code then sets to 0
// (record offsets 20515, 20516 and 20529).
inline constexpr std::array<std::size_t, 3> kMenuBytesClearedByCaller = {3, 4,
                                                                         17};

// Fills the TMyMenus at `menus`, whose bytes the caller has zeroed. Byte 26
// follows the previous call's value set, so it is 0 on the first call.
void BuildMenus(const FieldModel& model, const PreviousCallFacts& previous,
                uint8_t* menus);

}  // namespace tovalu

#endif  // TOVALU_EDITORINFO_MENUS_H_
