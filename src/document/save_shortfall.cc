/*
 * Counts what a save would leave out by replaying its regrouping: two passes over the channel
 * table, non-radio channels first, give each channel a place, and places past channel_limit are
 * dropped. Three Uses tables record, per provider, regional and satellite entry, whether a saved
 * or a dropped channel points at it, and only entries no saved channel uses are counted.
 */
#include "document/save_shortfall.h"

#include <vector>

#include "document/channel_kinds.h"
#include "document/fixed_satellites.h"

namespace tovalu {
namespace {

// For each entry of a table: whether a saved channel uses it, and whether a
// left-out channel does.
class Uses {
 public:
  // Entries 1 to `first_counted` - 1 are made anew by every open.
  explicit Uses(std::size_t capacity, std::size_t first_counted = 1)
      : first_counted_(first_counted),
        saved_(capacity + 1),
        dropped_(capacity + 1) {}
  // Entry 0 means none and indexes past the capacity are ignored, so the vectors are never indexed
  // out of range.
  void Note(uint16_t entry, bool saved) {
    if (entry == 0 || entry >= saved_.size()) return;
    (saved ? saved_ : dropped_)[entry] = true;
  }
  // Entries only left-out channels use.
  uint32_t OnlyDropped() const {
    uint32_t count = 0;
    for (std::size_t i = first_counted_; i < saved_.size(); ++i) {
      // Counted only when a dropped channel uses the entry and no saved one does.
      count += dropped_[i] && !saved_[i];
    }
    return count;
  }

 private:
  std::size_t first_counted_;
  std::vector<bool> saved_, dropped_;
};

}  // namespace

SaveShortfall CountWhatASaveDrops(ConstSettingsRecordView settings,
                                  uint32_t channel_limit) {
  SaveShortfall shortfall;
  const auto channels = settings.Channels();
  const std::size_t count = channels.ClampedCount();
  Uses providers(settings.Providers().Capacity());
  Uses regionals(settings.Regionals().Capacity());
  // Satellites 1 to kFixedSatelliteCount are made anew by every open, so they are never counted.
  Uses satellites(settings.Satellites().Capacity(), kFixedSatelliteCount + 1);
  // The regrouping's two passes give each channel its place.
  std::size_t place = 0;
  for (const bool radio_pass : {false, true}) {
    for (std::size_t n = 1; n <= count; ++n) {
      const ConstChannel channel = channels[n];
      if (IsRadioServiceType(channel.Get(channel::kServiceType)) !=
          radio_pass) {
        continue;
      }
      // place runs on across both passes: with limit 4500 and 4501 channels, a radio channel
      // anywhere in the table gets a place after every non-radio one.
      const bool saved = ++place <= channel_limit;
      providers.Note(channel.Get(channel::kProviderIndex), saved);
      regionals.Note(channel.Get(channel::kRegionalIndex), saved);
      satellites.Note(channel.Get(channel::kSatelliteIndex), saved);
      if (saved) continue;
      switch (DocumentKindOf(channel)) {
        case DocumentKind::kTv:
          ++shortfall.tv_channels;
          break;
        case DocumentKind::kRadio:
          ++shortfall.radio_channels;
          break;
        case DocumentKind::kLinks:
          ++shortfall.links;
          break;
      }
    }
  }
  const uint16_t lists = settings.FavouriteLists().Count();
  // For example, 103 lists give 3.
  if (lists > kHighestWrittenList) {
    shortfall.favourite_lists = lists - kHighestWrittenList;
  }
  shortfall.providers = providers.OnlyDropped();
  shortfall.regionals = regionals.OnlyDropped();
  shortfall.satellites = satellites.OnlyDropped();
  return shortfall;
}

}  // namespace tovalu
