/*
 * Turns each channel of a settings record into a ChannelRow of display texts, then prints the rows
 * as an aligned terminal table or as CSV. ChannelRows walks the channel table from 1. It derives
 * the kind, frequency, polarisation and symbol-rate texts through the helpers in the anonymous
 * namespace and collects the favourite lists the channel is in. For links it also picks the URL
 * that the service id names. The two printers only format rows that are already built: the table
 * escapes and measures texts, and the CSV writer quotes fields through CsvField.
 */
#include "channel_rows.h"

#include <algorithm>
#include <array>

#include "document/text_conversion.h"
#include "document/value_codes.h"
#include "records/fixed_text.h"
#include "records/list_positions.h"
#include "terminal_text.h"

namespace tovalu::stc {
namespace {

// True for the delivery-system codes this file treats as satellite. Only those codes get a
// whole-number frequency and an H/V polarisation; every other non-link code gets a three-digit
// fraction instead.
bool IsSatelliteSystem(uint8_t system) {
  return system == 0 || system == 3 || system == 8 || system == 9 ||
         system == 13 || system == 14;
}

// Links print "-". Satellite systems print the whole frequency only. Other systems append the
// fraction field modulo 1000, zero-padded to three digits: frequency 474 with fraction 5 gives
// "474.005", and a fraction of 1234 gives ".234".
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

// Index 0 and any index outside the satellite table both give "-" without a lookup.
std::string SatelliteName(ConstSettingsRecordView settings, uint16_t index) {
  const auto satellites = settings.Satellites();
  if (index == 0 || !satellites.Contains(index)) return "-";
  return ReadFixedText(satellites[index].Bytes(satellite::kName));
}

// A CSV field: quoted when it holds a comma, a quote or a line break, quotes
// doubled; other control characters escaped.
std::string CsvField(const std::string& text) {
  const std::string safe = Printable(text, /*keep_line_breaks=*/true);
  if (safe.find_first_of(",\"\r\n") == std::string::npos) return safe;
  std::string quoted = "\"";
  for (const char c : safe) {
    // Each quote is doubled inside the surrounding quotes: the name a,"b" is written as "a,""b""".
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

}  // namespace

// Indexed by the enum's underlying value, so this array must keep ChannelKind's declaration order:
// kTv, kRadio, kLink.
const char* KindName(ChannelKind kind) {
  constexpr const char* kNames[] = {"TV", "radio", "link"};
  return kNames[static_cast<int>(kind)];
}

// The internet-link delivery system decides first, whatever the service type. Among the rest, only
// kRadioServiceType makes radio; every other service type counts as TV.
ChannelKind KindOf(ConstChannel channel) {
  if (channel.Get(channel::kDeliverySystem) == kInternetLinkSystem) {
    return ChannelKind::kLink;
  }
  return channel.Get(channel::kServiceType) == kRadioServiceType
             ? ChannelKind::kRadio
             : ChannelKind::kTv;
}

std::vector<ChannelRow> ChannelRows(ConstSettingsRecordView settings,
                                    const std::vector<std::string>& urls) {
  const auto channels = settings.Channels();
  // Lists are examined only up to kHighestFavouriteList, even when the record holds more. List
  // numbers run from 1 to list_count.
  const auto list_count = static_cast<uint16_t>(std::min<std::size_t>(
      settings.FavouriteLists().ClampedCount(), kHighestFavouriteList));
  // One row per channel up to the clamped count. Channels are indexed from 1, so channel n fills
  // rows[n - 1].
  std::vector<ChannelRow> rows(channels.ClampedCount());
  for (std::size_t n = 1; n <= rows.size(); ++n) {
    const ConstChannel channel = channels[n];
    ChannelRow& row = rows[n - 1];
    row.number = n;
    row.kind = KindOf(channel);
    const bool link = row.kind == ChannelKind::kLink;
    row.name = Utf8FromText(ReadFixedText(channel.Bytes(channel::kName)));
    row.satellite =
        SatelliteName(settings, channel.Get(channel::kSatelliteIndex));
    row.frequency = FrequencyText(channel);
    const bool satellite =
        IsSatelliteSystem(channel.Get(channel::kDeliverySystem));
    // Links and non-satellite systems get "-". Otherwise a polarisation field of 0 gives H, and
    // any other value gives V.
    const char polarisation = !satellite || link                         ? '-'
                              : channel.Get(channel::kPolarisation) == 0 ? 'H'
                                                                         : 'V';
    row.polarisation.assign(1, polarisation);
    row.symbol_rate =
        link ? "-" : std::to_string(channel.Get(channel::kSymbolRate));
    row.service_id = channel.Get(channel::kServiceId);
    for (uint16_t list = 1; list <= list_count; ++list) {
      // A channel counts as a member when its direct-form position in that list is non-zero.
      // Because the loop runs upward, lists ends up in ascending list number.
      if (ListPositionOf(channel, list, ListPositionForm::kDirect) != 0) {
        row.lists.push_back(list);
      }
    }
    // Only links take a URL, and service id 1 names urls[0]. With three URLs, id 3 takes urls[2],
    // while id 0 or id 4 leaves url empty.
    if (link && row.service_id >= 1 && row.service_id <= urls.size()) {
      row.url = urls[row.service_id - 1];
    }
  }
  return rows;
}

std::string ListsText(const std::vector<uint16_t>& lists) {
  std::string text;
  for (const uint16_t list : lists) {
    if (!text.empty()) text += ',';
    text += std::to_string(list);
  }
  return text.empty() ? "-" : text;
}

void PrintChannelTable(std::FILE* out, const std::vector<ChannelRow>& rows) {
  // The name and satellite columns take the widest entry (at least their
  // heading); the other columns are numbers of known widths.
  std::size_t name_width = 28, satellite_width = 16;
  // The escaped texts are built once and kept, so the width pass and the print pass pad exactly
  // the same strings.
  std::vector<std::array<std::string, 2>> texts;
  texts.reserve(rows.size());
  for (const ChannelRow& row : rows) {
    texts.push_back({Printable(row.name), Printable(row.satellite)});
    // Widths come from DisplayWidth of the escaped text, the same text PadToWidth pads later. The
    // starting values 28 and 16 keep the headings "name" and "satellite" as the minimum widths.
    name_width = std::max(name_width, DisplayWidth(texts.back()[0]));
    satellite_width = std::max(satellite_width, DisplayWidth(texts.back()[1]));
  }
  // The heading line uses the same widths and fixed field sizes as the rows below it, so each
  // heading sits over its column.
  std::fprintf(out, "%5s  %s %-5s  %s %10s  %-3s %7s %6s  %s\n", "#",
               PadToWidth("name", name_width).c_str(), "kind",
               PadToWidth("satellite", satellite_width).c_str(), "freq/MHz",
               "pol", "symrate", "sid", "lists");
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const ChannelRow& row = rows[i];
    std::fprintf(
        out, "%5zu  %s %-5s  %s %10s  %-3s %7s %6u  %s\n", row.number,
        PadToWidth(texts[i][0], name_width).c_str(), KindName(row.kind),
        PadToWidth(texts[i][1], satellite_width).c_str(), row.frequency.c_str(),
        row.polarisation.c_str(), row.symbol_rate.c_str(), row.service_id,
        ListsText(row.lists).c_str());
  }
}

// Every line ends in CR LF, the header included. Lists go through CsvField because "1,3" holds a
// comma and must be quoted. Channels in no list get an empty field here, not the table's "-".
void PrintChannelCsv(std::FILE* out, const std::vector<ChannelRow>& rows) {
  std::fprintf(out,
               "number,name,kind,satellite,frequency_mhz,polarisation,"
               "symbol_rate,service_id,lists,url\r\n");
  for (const ChannelRow& row : rows) {
    std::fprintf(
        out, "%zu,%s,%s,%s,%s,%s,%s,%u,%s,%s\r\n", row.number,
        CsvField(row.name).c_str(), KindName(row.kind),
        CsvField(row.satellite).c_str(), row.frequency.c_str(),
        row.polarisation.c_str(), row.symbol_rate.c_str(), row.service_id,
        CsvField(row.lists.empty() ? "" : ListsText(row.lists)).c_str(),
        CsvField(row.url).c_str());
  }
}

}  // namespace tovalu::stc
