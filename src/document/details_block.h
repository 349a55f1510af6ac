// The details block of a TV or radio item: the tuning of the channel's
// transponder in the form of its delivery-system group.
#ifndef TOVALU_DOCUMENT_DETAILS_BLOCK_H_
#define TOVALU_DOCUMENT_DETAILS_BLOCK_H_

#include <string>

#include "records/settings_layout.h"

namespace tovalu {

// Appends "<details>", the config lines of the group that the DeliverySystem
// of Transponders[TransponderIndex] selects, and "</details>" (indent 6, each
// line ended by CR LF). The tuning is the transponder's but for the kHz part
// of a frequency, which is the channel's. A transponder number outside the
// table, or a code in none of the groups, gives the two lines alone; a
// satellite number outside the table gives an empty name at position 0.
void AppendDetailsBlock(std::string& out, ConstSettingsRecordView settings,
                        ConstChannel channel);

}  // namespace tovalu

#endif  // TOVALU_DOCUMENT_DETAILS_BLOCK_H_
