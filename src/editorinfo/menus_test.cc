// Tests of the menu switches.
#include "editorinfo/menus.h"

#include <set>
#include <vector>

#include "editorinfo/layout_test_support.h"
#include "gtest/gtest.h"

namespace tovalu {
namespace {

using layout_testing::DescribedModel;
using layout_testing::LaterCall;

// The bytes that are 1 once the editor information code has applied its
// overrides, on every call but the first (which lacks byte 26).
const std::set<std::size_t> kFinalOnes = {
    0,  1,  2,  7,  8,  9,  10, 11,  12,  13,  14,  15,  16,  18,  22,
    23, 24, 25, 26, 27, 28, 29, 31,  32,  33,  34,  35,  36,  37,  39,
    40, 44, 45, 54, 55, 56, 61, 200, 208, 210, 211, 212, 501, 503, 504};

std::vector<uint8_t> Image(std::set<std::size_t> ones) {
  std::vector<uint8_t> image(TMyMenus::kSize, 0);
  for (std::size_t at : ones) image[at] = 1;
  return image;
}

std::vector<uint8_t> BuildWithOverrides(const PreviousCallFacts& previous) {
  std::vector<uint8_t> menus(TMyMenus::kSize, 0);
  BuildMenus(DescribedModel(), previous, menus.data());
  for (std::size_t at : kMenuBytesClearedByCaller) menus[at] = 0;
  return menus;
}

TEST(Menus, LaterCallsGiveTheFamilyByteMap) {
  EXPECT_EQ(BuildWithOverrides(LaterCall()), Image(kFinalOnes));
}

TEST(Menus, FirstCallLacksByte26) {
  std::set<std::size_t> ones = kFinalOnes;
  ones.erase(26);
  EXPECT_EQ(BuildWithOverrides(PreviousCallFacts{}), Image(ones));
}

TEST(Menus, BuilderSetsTheBytesTheCallerClears) {
  std::vector<uint8_t> menus(TMyMenus::kSize, 0);
  BuildMenus(DescribedModel(), LaterCall(), menus.data());
  for (std::size_t at : kMenuBytesClearedByCaller) EXPECT_EQ(menus[at], 1);
  EXPECT_EQ(LoadLe<int16_t>(&menus[55]), 257);
}

TEST(Menus, ModelDependentBytesFollowTheModel) {
  FieldModel model;  // nothing described: no satellite size, switch or field
  model.mutable_list(FieldSlot::kChannelEncryptionSystem).items[0] = "CI";
  std::vector<uint8_t> menus(TMyMenus::kSize, 0);
  BuildMenus(model, LaterCall(), menus.data());
  for (std::size_t at : {8, 12, 13, 14, 15, 16, 61}) {
    SCOPED_TRACE(at);
    EXPECT_EQ(menus[at], 0);
  }
  EXPECT_EQ(menus[0], 1);
}

}  // namespace
}  // namespace tovalu
