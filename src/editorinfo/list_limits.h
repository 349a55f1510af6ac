// TListLimits: where the receiver buffer's tables lie and how many entries of
// what size each may hold. The writer clamps its counts to them and TSpecial
// reports the maxima to the host.
#ifndef TOVALU_EDITORINFO_LIST_LIMITS_H_
#define TOVALU_EDITORINFO_LIST_LIMITS_H_

#include <array>
#include <cstdint>

#include "editorinfo/field_model.h"  // ListLimit and the entries the model sets

namespace tovalu {

// The entries this receiver family uses.
inline constexpr int kSatelliteLimit = 0;
inline constexpr int kTransponderLimit = 1;
inline constexpr int kChannelLimit = 2;
inline constexpr int kLimit4 = 4;

inline constexpr ListLimit kSatelliteListLimit{10, 254, 26};
inline constexpr ListLimit kListLimit4{276860, 26, 17};

// 21 entries of three i32 (252 bytes), all zero after Clear().
struct TListLimits {
  static constexpr int kEntries = 21;

  std::array<ListLimit, kEntries> entries{};

  void Clear() { entries.fill(ListLimit{0, 0, 0}); }
  ListLimit& operator[](int index) { return entries[index]; }
  const ListLimit& operator[](int index) const { return entries[index]; }
};
static_assert(sizeof(ListLimit) == 12 && sizeof(TListLimits) == 252,
              "21 entries of three i32");

}  // namespace tovalu

#endif  // TOVALU_EDITORINFO_LIST_LIMITS_H_
