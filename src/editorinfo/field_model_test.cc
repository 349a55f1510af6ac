// Tests of the field-description model.
#include "editorinfo/field_model.h"

#include <string>
#include <vector>

#include "editorinfo/layout_test_support.h"
#include "gtest/gtest.h"

namespace tovalu {
namespace {

using layout_testing::DescribedModel;

// One expected row, matched against the description the model holds for `slot`.
struct ExpectedDescription {
  FieldSlot slot;
  FieldKind kind;
  uint16_t byte;
  uint16_t bit;
  int16_t width;
};

// The family's descriptions in the order they are made.
constexpr ExpectedDescription kFamily[] = {
    {FieldSlot::kTransponderWord4, FieldKind::kTransponder, 4, 0, 16},
    {FieldSlot::kTransponderWord6, FieldKind::kTransponder, 6, 0, 16},
    {FieldSlot::kTransponderByte8, FieldKind::kTransponder, 8, 0, 8},
    {FieldSlot::kTransponderBit9, FieldKind::kTransponder, 9, 0, 1},
    {FieldSlot::kTransponderDeliverySystem, FieldKind::kTransponder, 21, 0, 8},
    {FieldSlot::kTransponderModulation, FieldKind::kTransponder, 9, 2, 7},
    {FieldSlot::kTransponderModulationS2, FieldKind::kTransponder, 25, 2, 7},
    {FieldSlot::kChannelWord0, FieldKind::kChannel, 0, 0, 16},
    {FieldSlot::kChannelWord2, FieldKind::kChannel, 2, 0, 16},
    {FieldSlot::kChannelBits5, FieldKind::kChannel, 5, 6, -3},
    {FieldSlot::kChannelBits7, FieldKind::kChannel, 7, 6, -3},
    {FieldSlot::kChannelWord8, FieldKind::kChannel, 8, 0, 16},
    {FieldSlot::kChannelByte112, FieldKind::kChannel, 112, 0, 0},
    {FieldSlot::kChannelServiceKind, FieldKind::kChannel, 24, 3, 2},
    {FieldSlot::kChannelBit24, FieldKind::kChannel, 24, 2, 1},
    {FieldSlot::kChannelBits24Low, FieldKind::kChannel, 24, 5, -2},
    {FieldSlot::kChannelBits24High, FieldKind::kChannel, 24, 7, -2},
    {FieldSlot::kChannelByte25, FieldKind::kChannel, 25, 0, -8},
    {FieldSlot::kSatelliteWord0, FieldKind::kSatellite, 0, 0, 16},
    {FieldSlot::kSatelliteWord6, FieldKind::kSatellite, 6, 0, 16},
    {FieldSlot::kSatelliteByte22, FieldKind::kSatellite, 22, 0, 8},
    {FieldSlot::kSatelliteDiseqcPort, FieldKind::kSatellite, 23, 0, 8},
    {FieldSlot::kSatelliteDiseqcPort16, FieldKind::kSatellite, 24, 0, 8},
    {FieldSlot::kSatelliteDiseqcMode, FieldKind::kSatellite, 25, 4, 3},
    {FieldSlot::kSatelliteToneSwitch, FieldKind::kSatellite, 25, 3, 1},
    {FieldSlot::kSatelliteBit25High, FieldKind::kSatellite, 25, 7, -1},
    {FieldSlot::kSatelliteBit25Next, FieldKind::kSatellite, 25, 8, 1},
};

// Each kFamily row must sit at the slot index equal to its row number, so the described slots are
// the first 27 in FieldSlot order. Every slot after them must stay at width 0.
TEST(FieldModel, DescribesTheFamilyFieldsInOrder) {
  const FieldModel model = DescribedModel();
  std::size_t slot = 0;
  for (const ExpectedDescription& want : kFamily) {
    SCOPED_TRACE(testing::Message() << "row " << slot);
    // Post-increment: row 0 expects slot index 0, row 1 expects index 1, and so on.
    EXPECT_EQ(static_cast<std::size_t>(want.slot), slot++);  // made in order
    const FieldDescription& got = model.description(want.slot);
    EXPECT_EQ(got.kind, want.kind);
    EXPECT_EQ(got.byte, want.byte);
    EXPECT_EQ(got.bit, want.bit);
    EXPECT_EQ(got.width, want.width);
    // Every described field repeats its byte in byte_again and leaves both texts and both words
    // empty.
    EXPECT_EQ(got.byte_again, want.byte);
    EXPECT_EQ(got.text_1, "");
    EXPECT_EQ(got.text_2, "");
    EXPECT_EQ(got.word_1, 0);
    EXPECT_EQ(got.word_2, 0);
    // Present exactly when the width is above 0: Byte112 (width 0) and Bits5 (width -3) both
    // report false.
    EXPECT_EQ(model.IsPresent(want.slot), want.width > 0);
  }
  // Continues from where the first loop stopped, index 27, up to the last slot.
  for (; slot < kFieldSlotCount; ++slot) {
    SCOPED_TRACE(testing::Message() << "unfilled slot " << slot);
    EXPECT_EQ(model.description(static_cast<FieldSlot>(slot)).width, 0);
    EXPECT_FALSE(model.IsPresent(static_cast<FieldSlot>(slot)));
  }
}

// A default-built model has no present slot and no shown entries. Its build switches are those of
// build 1000, so above_89 and above_91 are both 1.
TEST(FieldModel, ANewModelDescribesNothing) {
  const FieldModel model;
  for (std::size_t slot = 0; slot < kFieldSlotCount; ++slot) {
    EXPECT_FALSE(model.IsPresent(static_cast<FieldSlot>(slot)));
    EXPECT_EQ(model.list(static_cast<FieldSlot>(slot)).ShownCount(), 0u);
  }
  EXPECT_EQ(model.switches().satellite_switch, 0);
  EXPECT_EQ(model.switches().data_service_name, "");
  // Made for build 1000.
  EXPECT_EQ(model.build_switches().above_89[4], 1);
  EXPECT_EQ(model.build_switches().above_91, 1);
}

TEST(FieldModel, DescribingSetsTheSwitchesAndRecordSizes) {
  const ModelSwitches s = DescribedModel().switches();
  EXPECT_EQ(s.channel_switch, 1);
  EXPECT_EQ(s.channel_switch_1, 1);
  EXPECT_EQ(s.channel_switch_2, 1);
  EXPECT_EQ(s.data_service_name, "Data");
  EXPECT_EQ(s.transponder_switch, 1);
  EXPECT_EQ(s.satellite_option, 1);
  EXPECT_EQ(s.satellite_switch, 1);
  EXPECT_EQ(s.satellite_word, 300);
  // 26 is the record size DescribedModel passes to DescribeSatelliteFields. The transponder size
  // 10 and the channel size 26 come from the list-limit constants.
  EXPECT_EQ(s.satellite_record_size, 26);
  EXPECT_EQ(s.transponder_record_size, 10);
  EXPECT_EQ(s.channel_record_size, 26);
  EXPECT_EQ(s.config_extra_row_1, 0);
  EXPECT_EQ(s.config_extra_row_2, 0);
}

// Copies only the leading non-empty texts that ShownCount counts.
std::vector<std::string> Shown(const ChoiceList& list) {
  return {list.items.begin(), list.items.begin() + list.ShownCount()};
}

TEST(FieldModel, ChoiceListsHoldTheFamilyTextsAndCodes) {
  const FieldModel model = DescribedModel();
  const ChoiceList& delivery =
      model.list(FieldSlot::kTransponderDeliverySystem);
  EXPECT_EQ(Shown(delivery), (std::vector<std::string>{"DVB-S", "DVB-S2"}));
  EXPECT_EQ(delivery.codes[0], 0);
  EXPECT_EQ(delivery.codes[1], 9);
  EXPECT_EQ(Shown(model.list(FieldSlot::kSatelliteDiseqcPort)),
            (std::vector<std::string>{"Off", "1", "2", "3", "4"}));
  EXPECT_EQ(model.list(FieldSlot::kSatelliteDiseqcPort16).ShownCount(), 17u);
  EXPECT_EQ(model.list(FieldSlot::kSatelliteDiseqcPort16).items[16], "16");
  EXPECT_EQ(Shown(model.list(FieldSlot::kSatelliteDiseqcMode)),
            (std::vector<std::string>{"None", "1.0", "1.1", "Motor", "Usals"}));
  const ChoiceList& kinds = model.list(FieldSlot::kChannelServiceKind);
  // This list has codes but no texts, so nothing is shown.
  EXPECT_EQ(kinds.ShownCount(), 0u);  // codes only
  EXPECT_EQ((std::vector<int>{kinds.codes[0], kinds.codes[1], kinds.codes[2]}),
            (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(model.list(FieldSlot::kChannelBits24Low).codes[3], 3);
  EXPECT_EQ(model.list(FieldSlot::kTransponderBit9).codes[1], 1);
  // A slot this family never fills keeps an empty list.
  EXPECT_EQ(model.list(FieldSlot::kChannelEncryptionSystem).ShownCount(), 0u);
}

TEST(FieldModel, BuildSwitchesFollowTheHostBuild) {
  struct Case {
    int build;
    uint8_t above_89;
    uint8_t above_91;
  };
  // The cases sit on both sides of each threshold. One model is reused across them, so each call
  // must overwrite the values left by the one before: 92 after 91 must turn above_91 on.
  const Case cases[] = {{89, 0, 0}, {90, 1, 0}, {91, 1, 0}, {92, 1, 1}};
  FieldModel model;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.build);
    model.SetBuildSwitches(c.build);
    const BuildSwitches& b = model.build_switches();
    for (uint8_t v : b.above_89) EXPECT_EQ(v, c.above_89);
    EXPECT_EQ(b.above_91, c.above_91);
    EXPECT_EQ(b.always_on, 1);
    for (uint8_t v : b.always_off) EXPECT_EQ(v, 0);
  }
}

TEST(FieldModel, ReverseTablesMapCodesToTheLowestEntry) {
  FieldModel model = DescribedModel();
  const ChoiceList& delivery =
      model.list(FieldSlot::kTransponderDeliverySystem);
  EXPECT_EQ(delivery.reverse[9], 1);
  EXPECT_EQ(delivery.reverse[0], 0);
  // Code 5 is stored by no entry, so it keeps the 0 from the clearing fill.
  EXPECT_EQ(delivery.reverse[5], 0);  // unused code

  // Expected: code 42 maps to 3, because the lower of entries 3 and 200 wins. Code 7 maps to entry
  // 0, the lowest entry storing it. Code 255 maps to entry 255. The stale value at 100 is cleared
  // to 0. Code 0 is stored by no entry, so it also reads 0.
  ChoiceList& list = model.mutable_list(FieldSlot::kChannelByte25);
  list.codes.fill(7);  // every entry shares code 7 except these
  list.codes[3] = 42;
  list.codes[200] = 42;
  list.codes[255] = 255;
  list.reverse[100] = 9;  // left over from before
  model.RebuildReverseTables();
  EXPECT_EQ(list.reverse[42], 3);
  EXPECT_EQ(list.reverse[7], 0);
  EXPECT_EQ(list.reverse[255], 255);
  EXPECT_EQ(list.reverse[100], 0);
  EXPECT_EQ(list.reverse[0], 0);
}

// The gap at index 2 stops the count at 2 although index 3 is set; with every text filled the
// count is all 256.
TEST(FieldModel, ShownCountStopsAtTheFirstEmptyEntry) {
  ChoiceList list;
  list.items[0] = "a";
  list.items[1] = "b";
  list.items[3] = "d";
  EXPECT_EQ(list.ShownCount(), 2u);
  list.items.fill("x");
  EXPECT_EQ(list.ShownCount(), 256u);
}

}  // namespace
}  // namespace tovalu
