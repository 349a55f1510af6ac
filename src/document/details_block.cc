/*
 * Builds the details block of one channel as text appended to the caller's string.
 * AppendDetailsBlock looks up the channel's transponder, sorts its delivery-system code into a
 * group with DeliveryGroupOf, and hands the channel and transponder to that group's appender. Each
 * appender opens a config element, writes the sid line first and then its group's tuning lines,
 * and closes the element. The satellite appender also reads the satellite table, while the
 * terrestrial and cable appenders take their frequency from KilohertzOf.
 */
#include "document/details_block.h"

#include <cstring>
#include <string_view>

#include "document/channel_kinds.h"
#include "document/text_append.h"

namespace tovalu {
namespace {

// The cable mod text of a transponder's Modulation on delivery code 2.
std::string_view CableModulationText(uint8_t modulation) {
  // Modulation 9 to 12 give 32 to 256; every other value, 0 among them, gives 16.
  switch (modulation) {
    case 9:
      return "32";
    case 10:
      return "64";
    case 11:
      return "128";
    case 12:
      return "256";
    default:
      return "16";
  }
}

// Appends `before`, `value` in decimal and `after`.
void AppendNumber(std::string& out, std::string_view before, uint64_t value,
                  std::string_view after) {
  out += before;
  AppendDecimal(out, value);
  out += after;
}

// The kHz part is the channel's own: channels whose frequencies differ only
// in it share one transponder, and the conversion uses the transponders' kHz
// field for its own ends.
uint64_t KilohertzOf(ConstTransponder transponder, ConstChannel channel) {
  // The cast turns a negative stored MHz value into a large unsigned one, and any uint32 times
  // 1000 fits in 64 bits. For example, 474 MHz with a channel fraction of 166 gives 474166.
  const auto megahertz =
      static_cast<uint32_t>(transponder.Get(transponder::kFrequency));
  return uint64_t{megahertz} * 1000 + channel.Get(channel::kFrequencyFraction);
}

void AppendSid(std::string& out, ConstChannel channel) {
  AppendNumber(out, "          <sid>", channel.Get(channel::kServiceId),
               "</sid>\r\n");
}

void AppendSatelliteConfig(std::string& out, ConstSettingsRecordView settings,
                           ConstChannel channel, ConstTransponder transponder,
                           uint8_t code) {
  out += "        <config type=\"satellite\">\r\n";
  AppendSid(out, channel);
  // Only code 9 is written as dvb-s2; the other satellite codes 0, 3, 8, 13 and 14 all give dvb-s.
  out += code == 9 ? "          <msys>dvb-s2</msys>\r\n"
                   : "          <msys>dvb-s</msys>\r\n";
  AppendNumber(out, "          <symRate>",
               static_cast<uint32_t>(transponder.Get(transponder::kSymbolRate)),
               "</symRate>\r\n");
  // Polarisation 0 is written h; any other value, 1 or 2 alike, is written v.
  out += transponder.Get(transponder::kPolarisation) == 0
             ? "          <p>h</p>\r\n"
             : "          <p>v</p>\r\n";
  AppendNumber(out, "          <transponderFreq>",
               static_cast<uint32_t>(transponder.Get(transponder::kFrequency)),
               "</transponderFreq>\r\n");

  const auto satellites = settings.Satellites();
  const uint16_t index = channel.Get(channel::kSatelliteIndex);
  uint16_t position = 0;
  std::string_view name;
  // A satellite index outside the table leaves position 0 and an empty name, and the satellite
  // line is still written.
  if (satellites.Contains(index)) {
    const ConstSatellite satellite = satellites[index];
    // The position is written as an unsigned 16-bit number, so a stored -50 appears as 65486.
    position = static_cast<uint16_t>(satellite.Get(satellite::kPosition));
    const auto field = satellite.Bytes(satellite::kName);
    const auto* bytes = reinterpret_cast<const char*>(field.data());
    // strnlen stops at the field's end, so a name that fills the whole field without a terminating
    // zero is taken whole, and nothing past the field is read.
    name = std::string_view(bytes, strnlen(bytes, field.size()));
  }
  AppendNumber(out, "          <satellite position=\"", position, "\">");
  out += name;
  out += "</satellite>\r\n        </config>\r\n";
}

void AppendTerrestrialConfig(std::string& out, ConstChannel channel,
                             ConstTransponder transponder, uint8_t code) {
  out += "        <config type=\"terrestrial\">\r\n";
  AppendSid(out, channel);
  // Code 10 is written dvb-t2 and code 1 dvb-t.
  out += code == 10 ? "          <msys>dvb-t2</msys>\r\n"
                    : "          <msys>dvb-t</msys>\r\n";
  AppendNumber(out, "          <freq>", KilohertzOf(transponder, channel),
               "</freq>\r\n");
  AppendNumber(out, "          <plpid>", transponder.Get(transponder::kPlpId),
               "</plpid>\r\n");
  out += "          <sisoMisoMode/>\r\n        </config>\r\n";
}

void AppendCableConfig(std::string& out, ConstChannel channel,
                       ConstTransponder transponder, uint8_t code) {
  out += "        <config type=\"cable\">\r\n";
  AppendSid(out, channel);
  AppendNumber(out, "          <freq>", KilohertzOf(transponder, channel),
               "</freq>\r\n");
  AppendNumber(out, "          <symRate>",
               static_cast<uint32_t>(transponder.Get(transponder::kSymbolRate)),
               "</symRate>\r\n");
  out += "          <mod>";
  // Codes 5 and 11 always write "16".
  out += code == kCableSystem
             ? CableModulationText(transponder.Get(transponder::kModulation))
             : std::string_view("16");
  out += "</mod>\r\n        </config>\r\n";
}

}  // namespace

void AppendDetailsBlock(std::string& out, ConstSettingsRecordView settings,
                        ConstChannel channel) {
  out += "      <details>\r\n";
  const auto transponders = settings.Transponders();
  const uint16_t index = channel.Get(channel::kTransponderIndex);
  // A transponder index outside the table skips the switch, which leaves only the opening and
  // closing lines.
  if (transponders.Contains(index)) {
    const ConstTransponder transponder = transponders[index];
    const uint8_t code = transponder.Get(transponder::kDeliverySystem);
    switch (DeliveryGroupOf(code)) {
      case DeliveryGroup::kSatellite:
        AppendSatelliteConfig(out, settings, channel, transponder, code);
        break;
      case DeliveryGroup::kTerrestrial:
        AppendTerrestrialConfig(out, channel, transponder, code);
        break;
      case DeliveryGroup::kCable:
        AppendCableConfig(out, channel, transponder, code);
        break;
      // Codes outside the three groups, internet links (12) among them, write no config.
      case DeliveryGroup::kNone:
        break;
    }
  }
  out += "      </details>\r\n";
}

}  // namespace tovalu
