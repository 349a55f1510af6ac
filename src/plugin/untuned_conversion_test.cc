// Internet links and the receiver's entries without tuning go through the
// conversion as they are: no satellite, no transponder, their own switches.
#include <string>

#include "plugin/conversion_test_fixture.h"

namespace tovalu {
namespace {

using testing_support::ConversionTest;

constexpr int32_t kApricoItem = 2;  // the element type of such an entry

TEST_F(ConversionTest, LinksAndEntriesWithoutTuningKeepWhatTheyAre) {
  const ConversionSettings plugin_values = conversion_;
  for (const int32_t option : {0x0000, 0x0001, 0x0004, 0x0010, 0x0020, 0x0040,
                               0x0080, 0x0200, 0x0400}) {
    SCOPED_TRACE(option);
    conversion_ = plugin_values;
    platform_.messages.clear();
    // Slots keep what the last round left in them.
    for (uint16_t k = 1; k <= 20; ++k) set_.channel(k).Clear();
    set_.settings().Channels().SetCount(0);
    set_.settings().Satellites().SetCount(0);
    set_.settings().Transponders().SetCount(0);
    AddTwoSatellites();
    set_.AddChannel("Das Erste", 1, 1);
    const uint16_t hidden = set_.AddChannel("Hidden stream", 0, 0);
    const uint16_t site = set_.AddChannel("Web site", 0, 0);
    for (const uint16_t link : {hidden, site}) {
      set_.channel(link).Set(channel::kDeliverySystem, 12);
      set_.channel(link).Set(channel::kServiceId, link);
    }
    set_.channel(hidden).Set(channel::kHideUrl, 1);
    set_.channel(site).Set(channel::kIsWebsite, 1);
    // An entry without tuning, on the empty transponder an open gives it.
    const uint16_t empty = set_.AddTransponder(0, 0, 0);
    const uint16_t entry = set_.AddChannel("Mediathek", 0, empty);
    set_.channel(entry).Set(channel::kServiceElementType, kApricoItem);
    // A tuned channel that a foreign set marks alike is still cleared.
    const uint16_t tuned = set_.AddChannel("Tuned", 1, 1);
    set_.channel(tuned).Set(channel::kServiceElementType, kApricoItem);
    Convert(option);

    EXPECT_EQ(platform_.messages, std::vector<std::string>{});
    ASSERT_GE(set_.settings().Channels().Count(), 5);
    struct Expected {
      uint16_t number;
      const char* name;
      uint8_t hide_url, website;
      int32_t element_type;
    } const expected[] = {
        {hidden, "Hidden stream", 1, 0, 0},
        {site, "Web site", 0, 1, 0},
        {entry, "Mediathek", 0, 0, kApricoItem},
    };
    for (const Expected& e : expected) {
      SCOPED_TRACE(e.name);
      // Sorting by satellite puts the channels on no satellite first.
      uint16_t n = 0;
      for (uint16_t k = 1; k <= set_.settings().Channels().Count(); ++k) {
        if (set_.ChannelName(k) == e.name) {
          n = k;
          break;
        }
      }
      ASSERT_NE(n, 0);
      const ConstChannel c = set_.channel(n);
      EXPECT_EQ(c.Get(channel::kSatelliteIndex), 0);
      EXPECT_EQ(c.Get(channel::kTransponderIndex), 0);
      EXPECT_EQ(c.Get(channel::kHideUrl), e.hide_url);
      EXPECT_EQ(c.Get(channel::kIsWebsite), e.website);
      EXPECT_EQ(c.Get(channel::kServiceElementType), e.element_type);
    }
    for (uint16_t k = 1; k <= set_.settings().Channels().Count(); ++k) {
      if (set_.ChannelName(k) != "Tuned") continue;
      EXPECT_EQ(set_.channel(k).Get(channel::kServiceElementType), 0);
      EXPECT_NE(set_.channel(k).Get(channel::kTransponderIndex), 0);
    }
  }
}

}  // namespace
}  // namespace tovalu
