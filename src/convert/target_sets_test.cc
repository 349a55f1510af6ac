/*
 * Checks ParseTargetSets case by case: each case gives capability lines and the members both sets
 * must end with. The service types always end in 254 and 255, even when no line names them. The
 * delivery systems stay empty unless their own key appears.
 */
#include "convert/target_sets.h"

#include <string_view>
#include <vector>

#include "gtest/gtest.h"

namespace tovalu {
namespace {

// Lists the set bits from 0 to 255 in ascending order, so the result compares directly with a
// case's sorted vector.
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

}  // namespace
}  // namespace tovalu
