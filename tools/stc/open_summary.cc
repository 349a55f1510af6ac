/*
 * Prints a text summary of a settings record. One pass over the channels counts them by kind, and
 * for each favourite list it counts the members of each kind. Then come the sizes of the
 * satellite, transponder, provider and regional tables, plus one line for each favourite list. A
 * list with no members and an empty name is skipped.
 */
#include "open_summary.h"

#include <array>
#include <string_view>
#include <vector>

#include "channel_rows.h"
#include "records/fixed_text.h"
#include "records/list_positions.h"
#include "terminal_text.h"

namespace tovalu::stc {
namespace {

// This many satellites come before the set's own; the summary subtracts them.
constexpr uint16_t kFixedSatellites = 4;

}  // namespace

void PrintSummary(std::FILE* out, const std::string& set_name,
                  ConstSettingsRecordView settings) {
  const auto channels = settings.Channels();
  const auto lists = settings.FavouriteLists();
  const std::size_t channel_count = channels.ClampedCount();
  const auto list_count = static_cast<uint16_t>(lists.ClampedCount());

  std::array<std::size_t, 3> by_kind{};
  // Members of each list by kind.
  std::vector<std::array<std::size_t, 3>> members(list_count + 1u);
  for (std::size_t n = 1; n <= channel_count; ++n) {
    const ConstChannel channel = channels[n];
    // The kind indexes the counts 0 to 2, which are printed as TV, radio and links.
    const auto kind = static_cast<std::size_t>(KindOf(channel));
    ++by_kind[kind];
    for (uint16_t list = 1; list <= list_count; ++list) {
      // A nonzero direct position makes the channel a member, and one channel can count in several
      // lists.
      if (ListPositionOf(channel, list, ListPositionForm::kDirect) != 0) {
        ++members[list][kind];
      }
    }
  }

  const uint16_t satellite_count = settings.Satellites().Count();
  std::fprintf(out, "set:             %s\n", Printable(set_name).c_str());
  std::fprintf(out, "channels:        %zu (TV %zu, radio %zu, links %zu)\n",
               channel_count, by_kind[0], by_kind[1], by_kind[2]);
  // With 6 satellites it prints 2 from the set. With 3 it prints 0 instead of letting the unsigned
  // subtraction wrap.
  std::fprintf(out, "satellites:      %d from the set, after the %d fixed\n",
               satellite_count > kFixedSatellites
                   ? satellite_count - kFixedSatellites
                   : 0,
               kFixedSatellites);
  std::fprintf(out, "transponders:    %u\n", settings.Transponders().Count());
  std::fprintf(out, "favourite lists: %u\n", list_count);
  for (uint16_t list = 1; list <= list_count; ++list) {
    const ConstFavouriteList record = lists[list];
    const auto& m = members[list];
    const std::size_t total = m[0] + m[1] + m[2];
    // An empty list can still be shown when it has a name.
    if (total == 0 &&
        ReadFixedText(record.Bytes(favourite_list::kName)).empty()) {
      continue;  // a number no document used
    }
    std::fprintf(out,
                 "  list %u: TV \"%s\", radio \"%s\", %zu member%s (TV %zu, "
                 "radio %zu, links %zu)%s\n",
                 list, Printable(ListTvName(record)).c_str(),
                 Printable(ListRadioName(record)).c_str(), total,
                 total == 1 ? "" : "s", m[0], m[1], m[2],
                 record.Get(favourite_list::kLocked) == 1 ? ", locked" : "");
  }
  std::fprintf(out, "providers:       %u\n", settings.Providers().Count());
  std::fprintf(out, "regionals:       %u\n", settings.Regionals().Count());
}

}  // namespace tovalu::stc
