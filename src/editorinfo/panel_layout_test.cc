// Tests of the whole panel layout: placement of its parts, its bounds and
// the release of its strings.
#include "editorinfo/panel_layout.h"

#include <string>
#include <vector>

#include "editorinfo/layout_test_support.h"
#include "gtest/gtest.h"

namespace tovalu {
namespace {

using layout_testing::DescribedModel;
using layout_testing::HostStringAt;
using layout_testing::LaterCall;

constexpr uint8_t kCanary = 0xC3;
constexpr std::size_t kMargin = 64;

class PanelLayoutTest : public testing::Test {
 protected:
  ~PanelLayoutTest() override { ReleasePanelLayoutStrings(layout()); }

  uint8_t* layout() { return buffer_.data() + kMargin; }

  // The layout between canary margins.
  std::vector<uint8_t> buffer_ = [] {
    std::vector<uint8_t> b(TPanelLayOut::kSize + 2 * kMargin, kCanary);
    std::fill(b.begin() + kMargin, b.end() - kMargin, 0);
    return b;
  }();
  std::vector<std::string> lines_;
};

TEST_F(PanelLayoutTest, WritesOnlyInsideTheRecord) {
  BuildPanelLayout(DescribedModel(), LaterCall(), lines_, layout());
  for (std::size_t i = 0; i < kMargin; ++i) {
    EXPECT_EQ(buffer_[i], kCanary);
    EXPECT_EQ(buffer_[buffer_.size() - 1 - i], kCanary);
  }
  for (std::size_t at = 20176; at < TPanelLayOut::kSize; ++at) {
    EXPECT_EQ(layout()[at], at == 20252 ? 1 : 0) << "at " << at;
  }
  EXPECT_TRUE(lines_.empty());
}

TEST_F(PanelLayoutTest, PartsSitAtTheirOffsets) {
  BuildPanelLayout(DescribedModel(), LaterCall(), lines_, layout());
  struct Probe {
    std::size_t offset;
    int32_t value;
  };
  const Probe probes[] = {
      {0 + 820, 329},           // configuration: the stack end
      {828 + 6264, 288},        // channel panel width
      {8860 + 664 + 8, 168},    // delivery-system group Top
      {8860 + 2348, 218},       // transponder panel height
      {11216 + 7236 + 12, 17},  // satellite DiSEqC group NbItems
      {11216 + 8952, 211},      // satellite panel height
  };
  for (const Probe& probe : probes) {
    EXPECT_EQ(LoadLe<int32_t>(layout() + probe.offset), probe.value)
        << "at " << probe.offset;
  }
  EXPECT_EQ(HostStringAt(layout(), 8860 + 664 + 16 + 4), "DVB-S2");
}

TEST_F(PanelLayoutTest, ReleasingEmptiesEveryStringField) {
  BuildPanelLayout(DescribedModel(), LaterCall(), lines_, layout());
  // A configuration string, as a host may leave one there.
  StoreLe<uint32_t>(layout() + 388 + 4 * 39,
                    hostrt::HostAddressOf(hostrt::NewHostString("host")));
  const uint32_t item = LoadLe<uint32_t>(layout() + 11216 + 7236 + 16);
  const char* watched =
      static_cast<const char*>(hostrt::ResolveHostAddress(item));
  hostrt::AddRefHostString(watched);

  ReleasePanelLayoutStrings(layout());

  EXPECT_EQ(hostrt::HostStringRefCount(watched), 1);
  hostrt::ReleaseHostString(watched);
  EXPECT_EQ(LoadLe<uint32_t>(layout() + 388 + 4 * 39), 0u);
  auto expect_groups_empty = [&](std::size_t part, const auto& groups) {
    for (std::size_t group : groups) {
      for (std::size_t i = 0; i < TCmbConfigGroup::kMaxItems; ++i) {
        ASSERT_EQ(LoadLe<uint32_t>(layout() + part + group + 16 + 4 * i), 0u)
            << "group " << part + group << " item " << i + 1;
      }
    }
  };
  expect_groups_empty(828, TChData::kGroups);
  expect_groups_empty(8860, TTrData::kGroups);
  expect_groups_empty(11216, TSatData::kGroups);
  // Everything else stays: the group keeps its count.
  EXPECT_EQ(LoadLe<int32_t>(layout() + 11216 + 7236 + 12), 17);
}

}  // namespace
}  // namespace tovalu
