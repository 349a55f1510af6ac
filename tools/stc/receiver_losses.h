// What a save or a write to the receiver would lose of an opened set, counted
// from the settings record the open filled: the one place stc check counts
// what the writer drops (with the writer's own regrouping, and the limits the
// plug-in reports), so that it follows the writer in a single spot.
#ifndef TOVALU_TOOLS_STC_RECEIVER_LOSSES_H_
#define TOVALU_TOOLS_STC_RECEIVER_LOSSES_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "channel_rows.h"
#include "records/settings_layout.h"

namespace tovalu::stc {

// The receiver's limits, as the plug-in reports them to the editor.
struct ReceiverLimits {
  std::size_t channels = 0;
  std::size_t transponders = 0;
  std::size_t satellites = 0;
};

struct ListMembership {
  uint16_t list = 0;
  std::size_t channel = 0;  // number in the channel table
};

struct ReceiverLosses {
  // Channels the save does not write: those after the limit once the TV
  // group is put ahead of the radio group, by kind.
  std::vector<std::size_t> channels_over_limit;
  std::array<std::size_t, 3> over_limit_by_kind{};  // TV, radio, link
  // The list memberships of the channels not saved.
  std::vector<ListMembership> memberships_lost;
  // Transponders beyond the limit, and the channels on them (which lose
  // their tuning data).
  std::size_t transponders_over_limit = 0;
  std::vector<std::size_t> channels_on_lost_transponders;
  // Satellites of the set beyond the limit.
  std::size_t satellites_over_limit = 0;
};

ReceiverLosses CountReceiverLosses(ConstSettingsRecordView settings,
                                   const ReceiverLimits& limits);

}  // namespace tovalu::stc

#endif  // TOVALU_TOOLS_STC_RECEIVER_LOSSES_H_
