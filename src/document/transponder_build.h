// The transponder table derived from the channels after a read: channels with
// equal tuning share one transponder, and each channel then takes its tuning
// back from its transponder.
#ifndef TOVALU_DOCUMENT_TRANSPONDER_BUILD_H_
#define TOVALU_DOCUMENT_TRANSPONDER_BUILD_H_

#include <string>
#include <vector>

#include "document/first_match_index.h"
#include "records/settings_layout.h"

namespace tovalu {

// The key that tells transponders apart: "%0.3d%0.2d%0.5d%0.5d%0.2d%0.2d
// %0.4x%0.4x" of SatelliteIndex, KeyValue, Frequency, SymbolRate,
// Modulation, Polarisation, NetworkWord and StreamWord.
[[nodiscard]] std::string TransponderKey(ConstChannel channel);

// Gives every channel but the internet links a transponder: the first channel
// with a new key makes one (stored in slot min(10000, number)). Returns the
// keys in transponder order.
std::vector<std::string> BuildTransponders(SettingsRecordView<> settings);

// Gives each transponder 1 to 10000 the FrequencyFraction of the last channel
// that refers to it.
void CopyFrequencyFractions(SettingsRecordView<> settings);

// Which transponder fields the host's panels show, and so which the
// back-copy takes.
struct BackCopyFields {
  bool stream_word = false;
  bool network_word = false;
  bool modulation = false;
  bool delivery_system = false;  // host build 124 on: also SystemExtra
};

// Copies each channel's transponder data back into it. Returns the problem
// text for the last channel whose transponder number lies outside the table,
// empty when there is none.
std::string CopyTransponderData(SettingsRecordView<> settings,
                                const BackCopyFields& fields);

}  // namespace tovalu

#endif  // TOVALU_DOCUMENT_TRANSPONDER_BUILD_H_
