// The clean copy of a channel that the host asks for when it takes a channel
// over from another receiver (SetDefaultChannelParams), and the name cleaning
// that the conversion's transponder rebuild shares with it.
#ifndef TOVALU_CONVERT_CHANNEL_DEFAULTS_H_
#define TOVALU_CONVERT_CHANNEL_DEFAULTS_H_

#include <cstdint>
#include <string>
#include <string_view>

#include "records/table_records.h"

namespace tovalu {

// Leaves out the broadcast emphasis codes 134 and 135 and, when at least two
// characters remain, a leading character-table selector (a byte below 32)
// other than the record's own script marks 1, 2 and 3.
// Reads up to the first byte 0.
[[nodiscard]] std::string ConvertChannelName(std::string_view name);

// Rewrites the 60 name bytes of `channel` with ConvertChannelName of its name,
// zero padded.
void CleanChannelName(Channel channel);

// `destination` becomes `source` with a clean name, Int76 set by the symbol
// rate, the fields this receiver does not keep cleared and DefaultsApplied 1.
// The two may be the same record, or overlap.
void SetDefaultChannelParams(const uint8_t* source, uint8_t* destination);

}  // namespace tovalu

#endif  // TOVALU_CONVERT_CHANNEL_DEFAULTS_H_
