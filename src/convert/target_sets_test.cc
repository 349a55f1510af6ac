#include "convert/target_sets.h"

#include <string_view>
#include <vector>

#include "convert/conversion_settings.h"
#include "editorinfo/editor_information.h"
#include "editorinfo/editor_information_layout.h"
#include "gtest/gtest.h"
#include "hostrt/host_address.h"
#include "hostrt/host_string_list.h"
#include "platform/fake/fake_platform.h"
#include "plugin/plugin.h"
#include "support/le.h"

namespace tovalu {
namespace {

std::vector<int> Members(const CodeSet& set) {
  std::vector<int> members;
  for (int v = 0; v < 256; ++v) {
    if (set.test(v)) members.push_back(v);
  }
  return members;
}

TEST(ParseTargetSets, ReadsDecimalAndDollarHexValues) {
  struct Case {
    std::vector<std::string_view> lines;
    std::vector<int> service_types;
    std::vector<int> delivery_systems;
  } const cases[] = {
      {{"PossibleServiceTypes=1, 2, $19", "PossibleDVBTypes=0, 9"},
       {1, 2, 25, 254, 255},
       {0, 9}},
      {{"PossibleDVBTypes=8,9,$a"}, {254, 255}, {8, 9, 10}},
      // Values that are no byte are skipped, the rest kept.
      {{"PossibleServiceTypes=1, 256, x, $1G, , 7"}, {1, 7, 254, 255}, {}},
      {{"OtherKey=3", "PossibleServiceTypesX=4"}, {254, 255}, {}},
      {{}, {254, 255}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines.empty() ? "no lines" : c.lines.front());
    const TargetSets sets = ParseTargetSets(c.lines);
    EXPECT_EQ(Members(sets.service_types), c.service_types);
    EXPECT_EQ(Members(sets.delivery_systems), c.delivery_systems);
  }
}

// The sets come from the lines the start-up gives the host.
TEST(ReadConversionSettings, TakesTheSetsFromTheCapabilityLines) {
  FakePlatform platform;
  Plugin plugin(platform);
  plugin.BaseVersion();
  std::vector<uint8_t> record(TEditorInformation::kSize);
  plugin.EditorInformation(record.data());

  const ConversionSettings settings =
      ReadConversionSettings(plugin.editor_information_copy().data());
  EXPECT_EQ(Members(settings.sets.service_types),
            (std::vector<int>{1, 2, 25, 254, 255}));
  EXPECT_EQ(Members(settings.sets.delivery_systems), (std::vector<int>{0, 9}));
  EXPECT_FALSE(MapsS2ToS(settings));
  EXPECT_EQ(settings.channel_bound, 4500);
  EXPECT_EQ(settings.list_count_bound, 16);
  EXPECT_EQ(settings.highest_free_slot, 254);

  hostrt::FreeHostStringList(static_cast<TovaluStringList*>(
      hostrt::ResolveHostAddress(LoadLe<uint32_t>(
          record.data() + editor_information::kCapabilityList.kOffset))));
  ClearEditorInformation(record.data());
}

}  // namespace
}  // namespace tovalu
