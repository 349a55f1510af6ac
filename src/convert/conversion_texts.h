// What the conversion says to the user. Texts are 8-bit (Windows-1252) and
// English in every language, as the host's message form shows them.
#ifndef TOVALU_CONVERT_CONVERSION_TEXTS_H_
#define TOVALU_CONVERT_CONVERSION_TEXTS_H_

#include <cstddef>
#include <string>
#include <string_view>

namespace tovalu {

// Shown in the message form, followed directly by the name of the satellite
// that took the channels of satellites the stored set does not have.
inline constexpr std::string_view kMissingSatellitesText =
    "Not all satellites could be found. The remaining channels are put to "
    "satellite ";

// Shown in a message box when DVB-S2 transponders were labelled 8PSK.
inline constexpr std::string_view kPsk8Note =
    "Note:Your receiver has different transponder settings for DVB-S2 8PSK "
    "and DVB-S2 QPSK\r\n"
    "The settings you convert don't distinguish between S2 8PSK and S2 QPSK. "
    "These DVB-S2 \r\n"
    "transponders are set to DVB-S2 8PSK. You have to correct them yourself "
    "if this is not correct";

// What a conversion left out of the user's set, counted where it happened.
struct ConversionLosses {
  std::size_t channel_limit = 0;           // the receiver's channel bound
  std::size_t channels_over_limit = 0;     // cut there
  std::size_t channels_filtered = 0;       // service types or systems
  std::size_t channels_marked = 0;         // marked by the set or an option
  std::size_t transponders_filtered = 0;   // systems
  std::size_t transponders_unmatched = 0;  // on satellites without a match
  std::size_t channels_without_transponder = 0;  // the table was full
  // Satellites with channels that found no satellite in the stored set:
  // those channels go to its last satellite.
  std::size_t satellites_unmatched = 0;
  // Tuned channels that named no satellite: they go to the last one too.
  std::size_t channels_without_satellite = 0;
  // Transponders no channel used, cut to the host's transponder table.
  std::size_t transponder_host_limit = 0;
  std::size_t transponders_over_host_limit = 0;
  // Favourite lists with channels that got no satellite of their own.
  std::size_t lists_without_satellite = 0;
  // Copies for favourite-list satellites that the channel table could not
  // take, and those that stayed on their source's satellite because the
  // transponder table could not take a copy of its transponder.
  std::size_t copies_over_channel_limit = 0;
  std::size_t copies_without_transponder = 0;
  // Providers above the receiver's bound, and favourite lists with channels
  // above the list count it keeps.
  std::size_t provider_limit = 0;
  std::size_t providers_over_limit = 0;
  std::size_t list_limit = 0;
  std::size_t lists_over_limit = 0;
};

// One text with a line for each count that is not 0; empty when nothing was
// left out. Shown in a message box.
[[nodiscard]] std::string LossesMessage(const ConversionLosses& losses);

}  // namespace tovalu

#endif  // TOVALU_CONVERT_CONVERSION_TEXTS_H_
