// Test helpers for the panel layout: reading host Strings out of record bytes
// and comparing a built part with the values its tables give.
#ifndef TOVALU_EDITORINFO_LAYOUT_TEST_SUPPORT_H_
#define TOVALU_EDITORINFO_LAYOUT_TEST_SUPPORT_H_

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "editorinfo/field_model.h"
#include "editorinfo/layout_records.h"
#include "editorinfo/previous_call.h"
#include "gtest/gtest.h"
#include "hostrt/host_address.h"
#include "hostrt/host_string.h"
#include "support/le.h"

namespace tovalu::layout_testing {

// The text of the host String whose address is stored at `offset`.
inline std::string HostStringAt(const uint8_t* bytes, std::size_t offset) {
  return std::string(hostrt::HostStringText(static_cast<const char*>(
      hostrt::ResolveHostAddress(LoadLe<uint32_t>(bytes + offset)))));
}

struct ExpectedPosition {
  std::size_t offset;
  uint8_t visible;
  int32_t left;
  int32_t top;
  uint8_t placed_by_grid;
};
struct ExpectedInt {
  std::size_t offset;
  int32_t value;
};
struct ExpectedByte {
  std::size_t offset;
  uint8_t value;
};
// A group shown (Visible 1) and made by a grid form (byte 416 = 1).
struct ExpectedGroup {
  std::size_t offset;
  int32_t left;
  int32_t top;
  int32_t nb_items;
  std::vector<std::string> items;  // items 1.. ; the rest must be empty
};
struct ExpectedPart {
  std::vector<ExpectedPosition> positions;
  std::vector<ExpectedInt> ints;
  std::vector<ExpectedByte> bytes;
  std::vector<ExpectedGroup> groups;
};

// A described model as the start-up makes it.
inline FieldModel DescribedModel() {
  FieldModel model;
  model.DescribeTransponderFields();
  model.DescribeChannelFields();
  model.DescribeSatelliteFields(26);
  model.RebuildReverseTables();
  return model;
}

// The facts of every call after the first: a plug-in name and the value set
// {0, 1}.
inline PreviousCallFacts LaterCall() {
  PreviousCallFacts facts;
  facts.has_plugin_name = true;
  facts.value_set.bits[0] = 0b11;
  return facts;
}

// Compares `part` byte for byte with the image `expected` describes (every
// other byte 0), item addresses aside, then compares the item texts of every
// group in `all_groups`.
template <std::size_t N>
void ExpectPartEquals(std::span<const uint8_t> part,
                      const GroupOffsets<N>& all_groups,
                      const ExpectedPart& expected) {
  std::vector<uint8_t> image(part.size(), 0);
  std::vector<uint8_t> actual(part.begin(), part.end());
  for (const ExpectedPosition& p : expected.positions) {
    image[p.offset] = p.visible;
    StoreLe<int32_t>(&image[p.offset + 4], p.left);
    StoreLe<int32_t>(&image[p.offset + 8], p.top);
    image[p.offset + 12] = p.placed_by_grid;
  }
  for (const ExpectedInt& i : expected.ints) {
    StoreLe<int32_t>(&image[i.offset], i.value);
  }
  for (const ExpectedByte& b : expected.bytes) image[b.offset] = b.value;
  for (const ExpectedGroup& g : expected.groups) {
    image[g.offset] = 1;
    StoreLe<int32_t>(&image[g.offset + 4], g.left);
    StoreLe<int32_t>(&image[g.offset + 8], g.top);
    StoreLe<int32_t>(&image[g.offset + 12], g.nb_items);
    image[g.offset + 416] = 1;
  }
  std::vector<std::vector<std::string>> texts;
  for (std::size_t group : all_groups) {
    std::vector<std::string> items;
    for (std::size_t i = 0; i < TCmbConfigGroup::kMaxItems; ++i) {
      const std::size_t at = group + 16 + 4 * i;
      items.push_back(HostStringAt(part.data(), at));
      StoreLe<uint32_t>(&actual[at], 0);
    }
    texts.push_back(items);
  }
  std::string differences;
  int shown = 0;
  for (std::size_t at = 0; at < part.size(); ++at) {
    if (actual[at] == image[at] || ++shown > 20) continue;
    differences += " [" + std::to_string(at) + "] " +
                   std::to_string(actual[at]) + " (want " +
                   std::to_string(image[at]) + ")";
  }
  EXPECT_TRUE(differences.empty()) << "bytes differ:" << differences;
  for (std::size_t g = 0; g < N; ++g) {
    std::vector<std::string> want(TCmbConfigGroup::kMaxItems);
    for (const ExpectedGroup& e : expected.groups) {
      if (e.offset != all_groups[g]) continue;
      for (std::size_t i = 0; i < e.items.size(); ++i) want[i] = e.items[i];
    }
    EXPECT_EQ(texts[g], want) << "items of the group at " << all_groups[g];
  }
}

}  // namespace tovalu::layout_testing

#endif  // TOVALU_EDITORINFO_LAYOUT_TEST_SUPPORT_H_
