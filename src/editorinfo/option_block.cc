// The option values. The block is six 32-byte groups (a byte switch at +0,
// integers at +4 to +16, a byte at +20, an integer at +24, bytes at +28 and
// +29), then an integer and a byte.
#include "editorinfo/option_block.h"

#include "support/le.h"

namespace tovalu {
namespace {

struct OptionValue {
  uint8_t offset;
  uint8_t width;  // 1: a byte, 4: an i32
  int32_t value;
};

// Values of 0 are listed too: they are options that are off, not gaps.
constexpr OptionValue kOptionValues[] = {
    {0, 1, 1},     {4, 4, 0},   {8, 4, 1},   {12, 4, 0},  {16, 4, 6},
    {20, 1, 0},    {28, 1, 1},  {29, 1, 1},  {32, 1, 0},  {36, 4, 0},
    {40, 4, 2},    {44, 4, 1},  {52, 1, 0},  {56, 4, 0},  {64, 1, 1},
    {68, 4, 1},    {72, 4, 1},  {76, 4, 2},  {80, 4, 1},  {84, 1, 0},
    {88, 4, 0},    {92, 1, 0},  {93, 1, 1},  {96, 1, 1},  {100, 4, 1},
    {104, 4, 2},   {108, 4, 0}, {116, 1, 1}, {120, 4, 8}, {124, 1, 0},
    {125, 1, 1},   {128, 1, 1}, {132, 4, 0}, {136, 4, 2}, {140, 4, 0},
    {148, 1, 1},   {152, 4, 8}, {156, 1, 0}, {157, 1, 1}, {160, 1, 0},
    {192, 4, 101}, {196, 1, 1},
};

constexpr bool ValuesFit() {
  for (const OptionValue& v : kOptionValues) {
    if (v.offset + v.width > TOptionBlock::kSize) return false;
  }
  return true;
}
static_assert(ValuesFit(), "every option lies inside the block");

}  // namespace

void FillOptionBlock(uint8_t* block) {
  for (const OptionValue& v : kOptionValues) {
    if (v.width == 1) {
      block[v.offset] = static_cast<uint8_t>(v.value);
    } else {
      StoreLe<int32_t>(block + v.offset, v.value);
    }
  }
}

}  // namespace tovalu
