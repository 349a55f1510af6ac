// Building TSpecial. Group offsets: the first constant group lies at 404, the
// second at 472.
#include "editorinfo/special_block.h"

#include <array>
#include <cstring>
#include <initializer_list>

#include "editorinfo/editor_information_layout.h"
#include "editorinfo/string_fields.h"
#include "support/le.h"

namespace tovalu {
namespace {

// Windows code page numbers stored with each caption. The test decodes each caption through
// iconv's "CP" name for this number.
constexpr uint16_t kWestern = 1252;
constexpr uint16_t kCentralEuropean = 1250;
constexpr uint16_t kCyrillic = 1251;
constexpr uint16_t kGreek = 1253;
constexpr uint16_t kTurkish = 1254;

// Trailing blanks are part of the captions.
constexpr std::array<LnbCaption, special::kLanguages> kLnbCaptions = {{
    {kWestern, "LNB konfigurieren "},
    {kWestern, "Config LNB "},
    {kWestern, "Config LNB "},
    {kWestern, "Configureer LNB "},
    {kWestern, "Configuration LNB "},
    {kWestern, "Configurar LNB "},
    {kWestern, "Antennen konfigurieren "},
    {kGreek, "\xD1\xFD\xE8\xEC\xE9\xF3\xE7 LNB"},
    {kCentralEuropean,
     "Konfigur\xE1"
     "cia LNB"},
    {kCentralEuropean, "Konfigurace LNB"},
    {kWestern, "Configura\xE7\xE3o do LNB"},
    {kCyrillic, "\xCA\xEE\xED\xF4\xE8\xE3\xF3\xF0\xE0\xF6\xE8\xFF LNB"},
    {kCentralEuropean, "Konfiguracja LNB"},
    {kWestern, "Konfigurer LNB "},
    {kCentralEuropean,
     "LNB konfigur\xE1"
     "ci\xF3"},
    {kTurkish, "LNB konfig\xFCrasyonu"},
    {kWestern, "Konfigurer LNB "},
    {kCentralEuropean, "Configurare LNB"},
    {kWestern, "Konfiguroi LNB"},
    {kCentralEuropean, "Konfiguracija LNB-a"},
    {kCentralEuropean, "LNB konfiguracija"},
    {kWestern, "Configurar LNB "},
    {kWestern, "Config LNB "},
    {kWestern, "Config LNB "},
    {kWestern, "Config LNB "},
    {kWestern, "Config LNB "},
    {kWestern, "Config LNB "},
    {kWestern, "Config LNB "},
    {kWestern, "Config LNB "},
    {kWestern, "Config LNB "},
    {kWestern, "Config LNB "},
}};

// Any width other than 1 or 2 is stored as a little-endian i32 by the default branch of
// BuildSpecial.
struct SpecialValue {
  uint16_t offset;
  uint8_t width;  // 1: a byte, 2: a u16, 4: an i32
  int32_t value;
};

// The starts of the two constant groups. Their entries are written as the group start plus the
// field's offset inside the group.
constexpr uint16_t kGroup1 = 404;
constexpr uint16_t kGroup2 = 472;

// The constant values; listed zeros are switches that are off.
constexpr SpecialValue kSpecialValues[] = {
    {0, 1, 1},
    {1, 1, 1},
    {2, 1, 1},
    {3, 1, 1},
    {4, 1, 1},
    {8, 4, 32},
    {13, 1, 0},
    {14, 1, 0},
    {16, 4, 16},
    // the 100 bytes from 32
    {33, 1, 32},
    {34, 1, 2},
    {120, 1, 5},
    {121, 1, 7},
    {124, 1, 4},
    {128, 1, 3},
    {130, 1, 1},
    {131, 1, 1},
    {132, 1, 1},
    {136, 4, 103},
    {172, 1, 0},
    {188, 4, 101},
    {221, 1, 0},
    {224, 1, 1},
    {228, 4, 101},
    {232, 4, 106},
    {271, 1, 0},
    {272, 1, 0},
    {273, 1, 1},
    {276, 1, 1},
    {284, 4, 0},
    {288, 2, 0},
    {322, 1, 1},
    {324, 4, 0},
    {328, 4, 103},
    {369, 1, 1},
    {400, 1, 1},
    {kGroup1 + 0, 4, 101},
    {kGroup1 + 4, 4, 106},
    {kGroup1 + 40, 4, 0},
    {kGroup1 + 44, 4, 1500},
    {kGroup1 + 48, 4, 1500},
    {kGroup1 + 52, 1, 0},
    {kGroup1 + 53, 1, 0},
    {kGroup1 + 54, 1, 1},
    {kGroup1 + 55, 1, 0},
    {460, 1, 1},
    {461, 1, 1},
    {462, 1, 0},
    {463, 1, 0},
    {464, 1, 0},
    {465, 1, 1},
    {467, 1, 0},
    {468, 1, 0},
    {469, 1, 1},
    {kGroup2 + 0, 4, 0},
    {kGroup2 + 4, 4, 106},
    {kGroup2 + 40, 1, 0},
    {kGroup2 + 41, 1, 1},
    {kGroup2 + 44, 4, 5000},
    {kGroup2 + 48, 4, 255},
    {kGroup2 + 52, 4, 0},
    {kGroup2 + 56, 4, 20},
    {kGroup2 + 60, 1, 1},
    {kGroup2 + 61, 1, 1},
    {kGroup2 + 62, 1, 0},
    {kGroup2 + 63, 1, 0},
    {1156, 1, 1},
};

// 256-bit sets: value v is bit v mod 8 of byte v div 8.
struct SpecialSet {
  // The first of the set's 32 bytes. Member 103, for example, sets bit 103 % 8 = 7 of byte offset
  // + 103 / 8 = offset + 12. An empty list leaves all 32 bytes at 0.
  uint16_t offset;
  std::initializer_list<uint8_t> members;
};

// The set at 290 gets members 0 and 1. A copy of a record holding this block therefore has a
// non-empty value set for the next call's builders.
const SpecialSet kSpecialSets[] = {
    {140, {101, 103, 104}},
    {236, {101}},
    {special::kValueSet290.kOffset, {0, 1}},
    {332, {103, 106}},
    {kGroup1 + 8, {103, 106}},
    {kGroup2 + 8, {}},
};

// 536 + 5 * 31 * 4 = 1156, the byte just after the last caption String, where the final constant
// byte sits.
constexpr std::size_t kCaptionArraysEnd =
    special::kCaptionArraysOffset +
    special::kCaptionArrays * special::kLanguages * 4;

// Bytes inside the caption arrays hold String handles that StoreSpecial releases on the next
// store. A constant placed there would be released as a String, so such entries are rejected. An
// entry starting at 1156 passes, because it is not below the end.
constexpr bool ValuesFit() {
  for (const SpecialValue& v : kSpecialValues) {
    const bool overlaps_captions =
        v.offset < kCaptionArraysEnd &&
        v.offset + v.width > special::kCaptionArraysOffset;
    if (overlaps_captions || v.offset + v.width > TSpecial::kSize) return false;
  }
  return true;
}
static_assert(ValuesFit(), "every value lies in the block, off the captions");

// The flags of TSpecial at 268, 269, 270 and 396 report field descriptions
// that this receiver family never makes, so they stay 0.

void BuildSpecial(uint8_t* block, const TListLimits& limits,
                  bool satellite_switch) {
  // The constants go in first, then the set bits, then the fields that follow the limits and the
  // switch. A later step overwrites an earlier one on shared bytes.
  for (const SpecialValue& v : kSpecialValues) {
    switch (v.width) {
      case 1:
        block[v.offset] = static_cast<uint8_t>(v.value);
        break;
      case 2:
        StoreLe<uint16_t>(block + v.offset, static_cast<uint16_t>(v.value));
        break;
      default:
        StoreLe<int32_t>(block + v.offset, v.value);
    }
  }
  // The |= keeps the bits of other members that share a byte.
  for (const SpecialSet& set : kSpecialSets) {
    for (const uint8_t member : set.members) {
      block[set.offset + member / 8] |=
          static_cast<uint8_t>(1u << (member % 8));
    }
  }
  const RecordView<TSpecial> view(block);
  // One channel maximum is reported in three fields. The test sets 1234 and reads it back at 176,
  // 180 and 184.
  const int32_t max_channels = limits[kChannelLimit].max_count;
  view.Set(special::kMaxChannels1, max_channels);
  view.Set(special::kMaxChannels2, max_channels);
  view.Set(special::kMaxChannels3, max_channels);
  view.Set(special::kMaxTransponders, limits[kTransponderLimit].max_count);
  view.Set(special::kMaxSatellites, limits[kSatelliteLimit].max_count);
  // The bool is stored as byte 1 or 0 at both 368 and 466.
  view.Set(special::kSatelliteSwitch1, satellite_switch);
  view.Set(special::kSatelliteSwitch2, satellite_switch);
  // Only the first array receives captions. The other four arrays keep the zeros from
  // StoreSpecial's memset.
  for (std::size_t language = 0; language < special::kLanguages; ++language) {
    AssignStringField(block, special::kCaptionArraysOffset + 4 * language,
                      kLnbCaptions[language].bytes);
  }
}

}  // namespace

// at() throws std::out_of_range for an index of 31 or more.
LnbCaption LnbConfigurationCaption(std::size_t language_index) {
  return kLnbCaptions.at(language_index);
}

void StoreSpecial(uint8_t* editor_information, const TListLimits& limits,
                  bool satellite_switch) {
  uint8_t* block = editor_information + editor_information::kSpecialOffset;
  // The release must precede the memset. Zeroing first would drop the handles with their Strings
  // still referenced. All five arrays are released, including any String the host left in the
  // unused ones.
  for (std::size_t offset = special::kCaptionArraysOffset;
       offset < kCaptionArraysEnd; offset += 4) {
    ReleaseStringField(block, offset);
  }
  std::memset(block, 0, TSpecial::kSize);
  BuildSpecial(block, limits, satellite_switch);
}

}  // namespace tovalu
