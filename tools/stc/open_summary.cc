#include "open_summary.h"

#include <array>
#include <string_view>
#include <vector>

#include "document/text_conversion.h"
#include "document/value_codes.h"
#include "records/fixed_text.h"
#include "records/list_positions.h"

namespace tovalu::stc {
namespace {

enum class Kind { kTv, kRadio, kLink };
constexpr const char* kKindNames[] = {"TV", "radio", "link"};
constexpr uint16_t kFixedSatellites = 4;

Kind KindOf(ConstChannel channel) {
  if (channel.Get(channel::kDeliverySystem) == kInternetLinkSystem) {
    return Kind::kLink;
  }
  return channel.Get(channel::kServiceType) == kRadioServiceType ? Kind::kRadio
                                                                 : Kind::kTv;
}

bool IsSatelliteSystem(uint8_t system) {
  return system == 0 || system == 3 || system == 8 || system == 9 ||
         system == 13 || system == 14;
}

// `text` followed by blanks up to `width` characters of UTF-8.
std::string Padded(std::string text, std::size_t width) {
  std::size_t characters = 0;
  for (char c : text) characters += (static_cast<uint8_t>(c) & 0xC0) != 0x80;
  if (characters < width) text.append(width - characters, ' ');
  return text;
}

std::string FrequencyText(ConstChannel channel) {
  const uint8_t system = channel.Get(channel::kDeliverySystem);
  if (system == kInternetLinkSystem) return "-";
  std::string text = std::to_string(channel.Get(channel::kFrequency));
  if (!IsSatelliteSystem(system)) {
    char fraction[8];
    std::snprintf(fraction, sizeof fraction, ".%03u",
                  channel.Get(channel::kFrequencyFraction) % 1000u);
    text += fraction;
  }
  return text;
}

std::string ListsText(ConstChannel channel, uint16_t list_count) {
  std::string text;
  for (uint16_t list = 1; list <= list_count; ++list) {
    if (ListPositionOf(channel, list, ListPositionForm::kDirect) == 0) continue;
    if (!text.empty()) text += ',';
    text += std::to_string(list);
  }
  return text.empty() ? "-" : text;
}

std::string SatelliteName(ConstSettingsRecordView settings, uint16_t index) {
  const auto satellites = settings.Satellites();
  if (index == 0 || !satellites.Contains(index)) return "-";
  return ReadFixedText(satellites[index].Bytes(satellite::kName));
}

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
    const auto kind = static_cast<std::size_t>(KindOf(channel));
    ++by_kind[kind];
    for (uint16_t list = 1; list <= list_count; ++list) {
      if (ListPositionOf(channel, list, ListPositionForm::kDirect) != 0) {
        ++members[list][kind];
      }
    }
  }

  const uint16_t satellite_count = settings.Satellites().Count();
  std::fprintf(out, "set:             %s\n", set_name.c_str());
  std::fprintf(out, "channels:        %zu (TV %zu, radio %zu, links %zu)\n",
               channel_count, by_kind[0], by_kind[1], by_kind[2]);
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
    if (total == 0 &&
        ReadFixedText(record.Bytes(favourite_list::kName)).empty()) {
      continue;  // a number no document used
    }
    std::fprintf(out,
                 "  list %u: TV \"%s\", radio \"%s\", %zu member%s (TV %zu, "
                 "radio %zu, links %zu)%s\n",
                 list, ListTvName(record).c_str(),
                 ListRadioName(record).c_str(), total, total == 1 ? "" : "s",
                 m[0], m[1], m[2],
                 record.Get(favourite_list::kLocked) == 1 ? ", locked" : "");
  }
  std::fprintf(out, "providers:       %u\n", settings.Providers().Count());
  std::fprintf(out, "regionals:       %u\n", settings.Regionals().Count());
}

void PrintChannels(std::FILE* out, ConstSettingsRecordView settings) {
  const auto channels = settings.Channels();
  const auto list_count =
      static_cast<uint16_t>(settings.FavouriteLists().ClampedCount());
  std::fprintf(out, "%5s  %s %-5s  %s %10s  %-3s %7s %6s  %s\n", "#",
               Padded("name", 28).c_str(), "kind",
               Padded("satellite", 16).c_str(), "freq/MHz", "pol", "symrate",
               "sid", "lists");
  for (std::size_t n = 1; n <= channels.ClampedCount(); ++n) {
    const ConstChannel channel = channels[n];
    const Kind kind = KindOf(channel);
    const bool satellite =
        IsSatelliteSystem(channel.Get(channel::kDeliverySystem));
    const std::string name =
        Utf8FromText(ReadFixedText(channel.Bytes(channel::kName)));
    const std::string symbol_rate =
        kind == Kind::kLink ? "-"
                            : std::to_string(channel.Get(channel::kSymbolRate));
    std::fprintf(
        out, "%5zu  %s %-5s  %s %10s  %-3s %7s %6u  %s\n", n,
        Padded(name, 28).c_str(), kKindNames[static_cast<int>(kind)],
        Padded(SatelliteName(settings, channel.Get(channel::kSatelliteIndex)),
               16)
            .c_str(),
        FrequencyText(channel).c_str(),
        !satellite || kind == Kind::kLink
            ? "-"
            : (channel.Get(channel::kPolarisation) == 0 ? "H" : "V"),
        symbol_rate.c_str(), channel.Get(channel::kServiceId),
        ListsText(channel, list_count).c_str());
  }
}

}  // namespace tovalu::stc
