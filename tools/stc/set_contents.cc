/*
 * Builds the view of an opened set used for comparison. Channel rows come from ChannelRows, and
 * each gets a place key (service id and satellite, or a link's URL or name) and an identity key
 * (the place plus the transponder). Both keys are numbered per repeat occurrence. Each favourite
 * list is then given its members as those same identity strings, ordered by position, so lists
 * compare by the same keys as channels. Satellites and transponders are rendered as plain
 * description lines.
 */
#include "set_contents.h"

#include <algorithm>
#include <map>
#include <utility>

#include "records/fixed_text.h"
#include "records/list_positions.h"

namespace tovalu::stc {
namespace {

// Channel identities: a second channel of the same identity gets "#2".
std::string Numbered(std::map<std::string, int>& seen, std::string key) {
  // The map's operator[] starts a new key at 0: the first "X" stays "X", the second becomes "X
  // #2", and the third "X #3".
  const int count = ++seen[key];
  if (count > 1) key += " #" + std::to_string(count);
  return key;
}

}  // namespace

std::string TransponderText(const ChannelRow& row) {
  return row.frequency + " " + row.polarisation;
}

SetContents ReadSetContents(ConstSettingsRecordView settings,
                            const std::vector<std::string>& urls) {
  SetContents set;
  set.channels = ChannelRows(settings, urls);
  std::map<std::string, int> seen_identities, seen_places;
  for (const ChannelRow& row : set.channels) {
    std::string place, identity;
    if (row.kind == ChannelKind::kLink) {
      // A link has no transponder, so its place and its identity are the same text: the URL when
      // there is one, else the name.
      place = "link " + (row.url.empty() ? row.name : row.url);
      identity = place;
    } else {
      place = "sid " + std::to_string(row.service_id) + " on " + row.satellite;
      // For service id 100 on satellite S at transponder "11494 H", the place is "sid 100 on S"
      // and the identity is "sid 100 on S 11494 H".
      identity = place + " " + TransponderText(row);
    }
    // Each key kind has its own count, so two channels on different transponders of one place keep
    // distinct identities while the second place still gets "#2".
    set.identities.push_back(Numbered(seen_identities, identity));
    set.places.push_back(Numbered(seen_places, place));
  }

  const auto lists = settings.FavouriteLists();
  const auto list_count = static_cast<uint16_t>(
      std::min<std::size_t>(lists.ClampedCount(), kHighestFavouriteList));
  const auto channels = settings.Channels();
  for (uint16_t list = 1; list <= list_count; ++list) {
    ListContents contents{list, ListTvName(lists[list]), {}};
    std::vector<std::pair<uint16_t, std::size_t>> members;  // position, row
    // Takes the row count as the channel count and row n - 1 as channel n, so identities[n - 1]
    // names the same channel as channels[n].
    for (std::size_t n = 1; n <= set.channels.size(); ++n) {
      const uint16_t position =
          ListPositionOf(channels[n], list, ListPositionForm::kDirect);
      if (position != 0) members.emplace_back(position, n - 1);
    }
    // The pairs sort by position first and by row second, so members sharing a position keep table
    // order.
    std::stable_sort(members.begin(), members.end());
    for (const auto& [position, row] : members) {
      contents.members.push_back(set.identities[row]);
    }
    set.lists.push_back(std::move(contents));
  }

  const auto satellites = settings.Satellites();
  for (std::size_t n = 1; n <= satellites.ClampedCount(); ++n) {
    const ConstSatellite satellite = satellites[n];
    set.satellites.push_back(
        ReadFixedText(satellite.Bytes(satellite::kName)) + " (" +
        std::to_string(satellite.Get(satellite::kPosition)) + ")");
  }
  const auto transponders = settings.Transponders();
  for (std::size_t n = 1; n <= transponders.ClampedCount(); ++n) {
    const ConstTransponder transponder = transponders[n];
    const uint16_t index = transponder.Get(transponder::kSatelliteIndex);
    // A satellite index of 0, or one outside the satellite table, is shown as "-".
    const std::string satellite =
        index != 0 && satellites.Contains(index)
            ? ReadFixedText(satellites[index].Bytes(satellite::kName))
            : "-";
    set.transponders.push_back(
        satellite + " " +
        std::to_string(transponder.Get(transponder::kFrequency)) + " " +
        (transponder.Get(transponder::kPolarisation) == 0 ? "H" : "V") + " " +
        std::to_string(transponder.Get(transponder::kSymbolRate)));
  }
  return set;
}

}  // namespace tovalu::stc
