// TSpecial: the block of special values at offset 21020 of the editor
// information record, with the LNB-configuration caption in 31 languages.
#ifndef TOVALU_EDITORINFO_SPECIAL_BLOCK_H_
#define TOVALU_EDITORINFO_SPECIAL_BLOCK_H_

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "editorinfo/list_limits.h"
#include "records/field.h"

namespace tovalu {

struct TSpecial {
  static constexpr std::size_t kSize = 1160;
};

namespace special {

template <typename T, std::size_t Offset>
using FieldAt = Field<TSpecial, T, Offset>;

// The maxima the host enforces, from the list limits.
inline constexpr FieldAt<int32_t, 176> kMaxChannels1{};
inline constexpr FieldAt<int32_t, 180> kMaxChannels2{};
inline constexpr FieldAt<int32_t, 184> kMaxChannels3{};
inline constexpr FieldAt<int32_t, 280> kMaxTransponders{};
inline constexpr FieldAt<int32_t, 364> kMaxSatellites{};
// The model's satellite switch, reported twice.
inline constexpr FieldAt<uint8_t, 368> kSatelliteSwitch1{};
inline constexpr FieldAt<uint8_t, 466> kSatelliteSwitch2{};
// A 256-bit set the panel builders test for emptiness.
inline constexpr ByteField<TSpecial, 290, 32> kValueSet290{};

// Five arrays of one String per language; the first holds the captions.
inline constexpr std::size_t kLanguages = 31;
inline constexpr std::size_t kCaptionArraysOffset = 536;
inline constexpr std::size_t kCaptionArrays = 5;
static_assert(kCaptionArraysOffset + kCaptionArrays * kLanguages * 4 == 1156);

}  // namespace special

// A caption as 8-bit bytes in the Windows code page of its language.
struct LnbCaption {
  uint16_t code_page;
  std::string_view bytes;
};

// The LNB-configuration caption of language index 0 to 30.
LnbCaption LnbConfigurationCaption(std::size_t language_index);

// Replaces the TSpecial block of `editor_information` by a new one: every
// String it held is released, the block zeroed and refilled, the maxima taken
// from `limits` (entries 2, 1 and 0).
void StoreSpecial(uint8_t* editor_information, const TListLimits& limits,
                  bool satellite_switch);

}  // namespace tovalu

#endif  // TOVALU_EDITORINFO_SPECIAL_BLOCK_H_
