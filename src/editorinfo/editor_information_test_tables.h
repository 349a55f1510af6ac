// For tests: what the host finds in TEditorInformation after a start-up,
// outside the panel layout and the menus, as record offsets.
#ifndef TOVALU_EDITORINFO_EDITOR_INFORMATION_TEST_TABLES_H_
#define TOVALU_EDITORINFO_EDITOR_INFORMATION_TEST_TABLES_H_

#include <cstdint>
#include <initializer_list>

namespace tovalu::testing_tables {

struct ExpectedValue {
  uint32_t offset;
  uint8_t width;  // 1 byte, 2 u16, 4 i32
  int32_t value;
};

struct ExpectedSet {
  uint32_t offset;
  std::initializer_list<uint8_t> members;
};

struct ExpectedString {
  uint32_t offset;
  const char* text;
};

// Bytes, words and integers; zeros are listed where a value is named.
inline constexpr ExpectedValue kValues[] = {
    // head
    {8, 1, 1},
    {24, 4, 106},
    {32, 4, 203},
    {36, 1, 0},
    {40, 4, 6},
    {44, 4, 12},
    {48, 1, 0},
    {49, 1, 1},
    {50, 1, 16},
    {51, 1, 0},
    {52, 4, 16},
    // TOptionBlock
    {56, 1, 1},
    {60, 4, 0},
    {64, 4, 1},
    {68, 4, 0},
    {72, 4, 6},
    {76, 1, 0},
    {84, 1, 1},
    {85, 1, 1},
    {88, 1, 0},
    {92, 4, 0},
    {96, 4, 2},
    {100, 4, 1},
    {108, 1, 0},
    {112, 4, 0},
    {120, 1, 1},
    {124, 4, 1},
    {128, 4, 1},
    {132, 4, 2},
    {136, 4, 1},
    {140, 1, 0},
    {144, 4, 0},
    {148, 1, 0},
    {149, 1, 1},
    {152, 1, 1},
    {156, 4, 1},
    {160, 4, 2},
    {164, 4, 0},
    {172, 1, 1},
    {176, 4, 8},
    {180, 1, 0},
    {181, 1, 1},
    {184, 1, 1},
    {188, 4, 0},
    {192, 4, 2},
    {196, 4, 0},
    {204, 1, 1},
    {208, 4, 8},
    {212, 1, 0},
    {213, 1, 1},
    {216, 1, 0},
    {248, 4, 101},
    {252, 1, 1},
    // switched off after the panel layout and menus are built
    {528, 1, 0},
    {20515, 1, 0},
    {20516, 1, 0},
    {20529, 1, 0},
    // TSpecial
    {21020, 1, 1},
    {21021, 1, 1},
    {21022, 1, 1},
    {21023, 1, 1},
    {21024, 1, 1},
    {21028, 4, 32},
    {21033, 1, 0},
    {21034, 1, 0},
    {21036, 4, 16},
    {21053, 1, 32},
    {21054, 1, 2},
    {21140, 1, 5},
    {21141, 1, 7},
    {21144, 1, 4},
    {21148, 1, 3},
    {21150, 1, 1},
    {21151, 1, 1},
    {21152, 1, 1},
    {21156, 4, 103},
    {21192, 1, 0},
    {21196, 4, 4500},
    {21200, 4, 4500},
    {21204, 4, 4500},
    {21208, 4, 101},
    {21241, 1, 0},
    {21244, 1, 1},
    {21248, 4, 101},
    {21252, 4, 106},
    {21288, 1, 0},
    {21289, 1, 0},
    {21290, 1, 0},
    {21291, 1, 0},
    {21292, 1, 0},
    {21293, 1, 1},
    {21296, 1, 1},
    {21300, 4, 3000},
    {21304, 4, 0},
    {21308, 2, 0},
    {21342, 1, 1},
    {21344, 4, 0},
    {21348, 4, 103},
    {21384, 4, 254},
    {21388, 1, 1},
    {21389, 1, 1},
    {21416, 1, 0},
    {21420, 1, 1},
    // first constant group at 21424
    {21424, 4, 101},
    {21428, 4, 106},
    {21464, 4, 0},
    {21468, 4, 1500},
    {21472, 4, 1500},
    {21476, 1, 0},
    {21477, 1, 0},
    {21478, 1, 1},
    {21479, 1, 0},
    {21480, 1, 1},
    {21481, 1, 1},
    {21482, 1, 0},
    {21483, 1, 0},
    {21484, 1, 0},
    {21485, 1, 1},
    {21486, 1, 1},
    {21487, 1, 0},
    {21488, 1, 0},
    {21489, 1, 1},
    // second constant group at 21492
    {21492, 4, 0},
    {21496, 4, 106},
    {21532, 1, 0},
    {21533, 1, 1},
    {21536, 4, 5000},
    {21540, 4, 255},
    {21544, 4, 0},
    {21548, 4, 20},
    {21552, 1, 1},
    {21553, 1, 1},
    {21554, 1, 0},
    {21555, 1, 0},
    {22176, 1, 1},
    // tail
    {22192, 4, 0},
    {22808, 4, 100},
    {22812, 4, 255},
    {22816, 4, 255},
    {22820, 1, 1},
    {22840, 2, 1111},
    {22842, 2, 10},
    {22844, 1, 1},
};

// 256-bit sets: value v is bit v mod 8 of byte v div 8.
inline const ExpectedSet kSets[] = {
    {21160, {101, 103, 104}}, {21256, {101}},      {21310, {0, 1}},
    {21352, {103, 106}},      {21432, {103, 106}}, {21500, {}},
};

inline constexpr ExpectedString kStrings[] = {
    {0, "TovaluSTC"},
    {4, "Technisat STC"},
    {12, "TovaluSTC"},
    {16, "tvtpp"},
    {20, " (*.tvtpp) |*.tvtpp|"},
    {28, "1.06"},
    {22188, "TovaluSTC"},
    {22404, "Version 1.00#-First release#"},
    {22408, "Version 1.01#-Fix for convert function#"},
    {22412, "Version 1.02#-Fix for empty radio lists#"},
    {22416, "Version 1.03#-Support for DVB-T2 transponders#"},
    {22420, "Version 1.04#-Fix for DVB-C receivers#"},
    {22424,
     "Version 1.05#-New built to avoid incorrect malware abuse#-Video help#"},
    {22428, "Version 1.06#-Fix for convert function#"},
    {22432, "Version 1.07#-Fix for checksum#"},
    {22436, "Version 1.08#-Fix for satellite handling#"},
    {22440, "Version 1.09#-Fix for checksum#"},
    {22444, "Version 1.10#-Test for IconBit Movie HD#-Support for Xoro 8659#"},
    {22800, "Technisat"},
};

// The LNB captions: 31 Strings from here, the four arrays after them empty.
inline constexpr uint32_t kCaptionsOffset = 21556;
inline constexpr uint32_t kCapabilityListOffset = 22836;

// The parts the panel-layout builders fill, compared on their own.
inline constexpr uint32_t kPanelsBegin = 256;
inline constexpr uint32_t kPanelsEnd = 21020;

}  // namespace tovalu::testing_tables

#endif  // TOVALU_EDITORINFO_EDITOR_INFORMATION_TEST_TABLES_H_
