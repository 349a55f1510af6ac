// A channel's favourite-list membership (its 202-byte ListPositions) in the
// two forms the host knows:
//  - direct: word 0 a flag, word L the position in list L (1 to 100), 0 when
//    the channel is not a member; the only form the reader and writer use;
//  - compact: word 0 = 1, word 1 the number of pairs (at most 49), then pairs
//    (list number, position) from word 2 on.
#ifndef TOVALU_RECORDS_LIST_POSITIONS_H_
#define TOVALU_RECORDS_LIST_POSITIONS_H_

#include <cstddef>
#include <cstdint>
#include <functional>

#include "records/table_records.h"

namespace tovalu {

enum class ListPositionForm { kDirect, kCompact };

inline constexpr uint16_t kHighestFavouriteList = 100;
// The pairs that fit behind the two leading words of the compact form.
inline constexpr std::size_t kMaxCompactPairs = 49;

// Rewrites the direct form as the compact form: pairs for lists 1 to 100 in
// ascending order. Only the first 49 memberships fit; the lists after the
// 49th are dropped.
void ListPositionsToCompact(Channel channel);

// Rewrites the compact form as the direct form: each pair whose list number is
// 1 to 100 stores its position in that list's word and sets word 0 to 1;
// other pairs are dropped. A pair count above 49 is read as 49.
void ListPositionsToDirect(Channel channel);

// Compact form. Without `append`, a pair that already has `list` takes the
// new position. Otherwise, or when there is no such pair, a pair is appended
// if fewer than 49 are there. Returns false when the pair was dropped.
bool AddListPosition(Channel channel, uint16_t list, uint16_t position,
                     bool append);

// Direct form: stores `position` as the channel's position in `list`. Returns
// false, changing nothing, when `list` is not 1 to 100.
bool SetDirectListPosition(Channel channel, uint16_t list, uint16_t position);

// Compact form: the list number of the first pair. Direct form: the lowest
// list with a non-zero position. 0 when there is none.
[[nodiscard]] uint16_t FirstListOf(ConstChannel channel, ListPositionForm form);

// The channel's position in `list`: in compact form that of the first pair
// with this list number. 0 when it is not a member.
[[nodiscard]] uint16_t ListPositionOf(ConstChannel channel, uint16_t list,
                                      ListPositionForm form);

// Zeroes all 202 bytes.
void ClearListPositions(Channel channel);

// Calls `visit(list, position, place)` for each membership in `form`, in
// stored order; `place` is the word that holds the position (for
// SetListPositionAt).
void ForEachListPosition(
    ConstChannel channel, ListPositionForm form,
    const std::function<void(uint16_t list, uint16_t position,
                             std::size_t place)>& visit);

// Stores `position` in the word ForEachListPosition named `place`.
void SetListPositionAt(Channel channel, std::size_t place, uint16_t position);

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

#endif  // TOVALU_RECORDS_LIST_POSITIONS_H_
