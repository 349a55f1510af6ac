// The channels of a settings record as rows of texts: what stc open --channels
// and --csv print, and what stc diff compares.
#ifndef TOVALU_TOOLS_STC_CHANNEL_ROWS_H_
#define TOVALU_TOOLS_STC_CHANNEL_ROWS_H_

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "records/settings_layout.h"

namespace tovalu::stc {

enum class ChannelKind { kTv, kRadio, kLink };
const char* KindName(ChannelKind kind);  // "TV", "radio", "link"
ChannelKind KindOf(ConstChannel channel);

struct ChannelRow {
  std::size_t number = 0;  // 1-based, in the channel table
  std::string name;        // UTF-8, as the receiver gets it
  ChannelKind kind = ChannelKind::kTv;
  std::string satellite;     // the satellite's name; "-" for none
  std::string frequency;     // MHz (with kHz for terrestrial and cable); "-"
  std::string polarisation;  // "H", "V" or "-"
  std::string symbol_rate;   // "-" for links
  uint16_t service_id = 0;
  std::vector<uint16_t> lists;  // the favourite lists it is a member of
  std::string url;              // links: the URL its service id names
};

// One row per channel, in table order. `urls` is the URL list the open handed
// over (the links' service ids number it from 1).
std::vector<ChannelRow> ChannelRows(ConstSettingsRecordView settings,
                                    const std::vector<std::string>& urls);

// The lists as "1,3", "-" for none.
std::string ListsText(const std::vector<uint16_t>& lists);

// The table of stc open --channels: columns aligned for any name, every text
// with its control characters escaped.
void PrintChannelTable(std::FILE* out, const std::vector<ChannelRow>& rows);

// The same columns, plus the link URL, as CSV (RFC 4180: a header row, fields
// quoted where they hold a comma, quote or line break, CR LF after each row).
void PrintChannelCsv(std::FILE* out, const std::vector<ChannelRow>& rows);

}  // namespace tovalu::stc

#endif  // TOVALU_TOOLS_STC_CHANNEL_ROWS_H_
