// The conversion's view of a channel's favourite-list memberships in the form
// it holds them at that moment (compact, or direct for wide regionals), on
// top of the list-position operations of the record model.
#ifndef TOVALU_CONVERT_MEMBERSHIPS_H_
#define TOVALU_CONVERT_MEMBERSHIPS_H_

#include <cstdint>
#include <functional>

#include "records/list_positions.h"
#include "records/table_records.h"

namespace tovalu {

// Calls `visit(list, position, place)` for each membership, in stored order;
// `place` is the word that holds the position (for SetPositionAt).
void ForEachMembership(
    ConstChannel channel, ListPositionForm form,
    const std::function<void(uint16_t list, uint16_t position,
                             std::size_t place)>& visit);

// Stores `position` in the word ForEachMembership named `place`.
void SetPositionAt(Channel channel, std::size_t place, uint16_t position);

// Joins `list` at `position`, or moves there when the channel is a member:
// AddListPosition in compact form, SetDirectListPosition in direct form.
void JoinList(Channel channel, ListPositionForm form, uint32_t list,
              uint16_t position);

// Leaves every list in which the channel's position is above `bound`.
void LeaveListsAbove(Channel channel, ListPositionForm form, int64_t bound);

// Moves every membership to the list `offset` higher; in direct form lists
// that would pass 100 are left.
void RaiseListNumbers(Channel channel, ListPositionForm form, uint16_t offset);

}  // namespace tovalu

#endif  // TOVALU_CONVERT_MEMBERSHIPS_H_
