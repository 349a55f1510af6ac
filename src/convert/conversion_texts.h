// What the conversion says to the user. Texts are 8-bit (Windows-1252) and
// English in every language, as the host's message form shows them.
#ifndef TOVALU_CONVERT_CONVERSION_TEXTS_H_
#define TOVALU_CONVERT_CONVERSION_TEXTS_H_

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

}  // namespace tovalu

#endif  // TOVALU_CONVERT_CONVERSION_TEXTS_H_
