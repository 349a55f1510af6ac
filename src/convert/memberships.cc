/*
 * Reads and rewrites the little-endian 16-bit words of a channel's list-position block in either
 * form. In direct form, word n is the position in list n and zero means no membership. In compact
 * form, a count word is followed by (list, position) pairs. ForEachMembership reports each
 * position's word index so that SetPositionAt can rewrite it in place.
 */
#include "convert/memberships.h"

#include <algorithm>
#include <array>

#include "support/le.h"

namespace tovalu {
namespace {

// The compact form: word 1 the pair count, pairs (list, position) from word 2.
constexpr std::size_t kPairCountWord = 1;
constexpr std::size_t kFirstPairWord = 2;

// Word `word` lies at byte 2 * word of the block; the template lets const and mutable channel
// views share one reader.
template <typename Byte>
uint16_t Word(RecordView<ChannelRecord, Byte> channel, std::size_t word) {
  return LoadLe<uint16_t>(channel.Bytes(channel::kListPositions).data() +
                          2 * word);
}

void SetWord(Channel channel, std::size_t word, uint16_t value) {
  StoreLe<uint16_t>(channel.Bytes(channel::kListPositions).data() + 2 * word,
                    value);
}

// A stored count above kMaxCompactPairs is read as kMaxCompactPairs, which keeps every read inside
// the pair area.
std::size_t PairCount(ConstChannel channel) {
  return std::min<std::size_t>(Word(channel, kPairCountWord), kMaxCompactPairs);
}

}  // namespace

void ForEachMembership(
    ConstChannel channel, ListPositionForm form,
    const std::function<void(uint16_t, uint16_t, std::size_t)>& visit) {
  if (form == ListPositionForm::kDirect) {
    for (uint16_t list = 1; list <= kHighestFavouriteList; ++list) {
      // In direct form the place is the list number itself, since that word holds the position.
      if (const uint16_t position = Word(channel, list); position != 0)
        visit(list, position, list);
    }
    return;
  }
  const std::size_t count = PairCount(channel);
  for (std::size_t k = 0; k < count; ++k) {
    const std::size_t word = kFirstPairWord + 2 * k;
    // The place is word + 1, the pair's position word.
    visit(Word(channel, word), Word(channel, word + 1), word + 1);
  }
}

void SetPositionAt(Channel channel, std::size_t place, uint16_t position) {
  SetWord(channel, place, position);
}

void JoinList(Channel channel, ListPositionForm form, uint32_t list,
              uint16_t position) {
  if (list > UINT16_MAX) return;  // no list number can name it
  const auto number = static_cast<uint16_t>(list);
  if (form == ListPositionForm::kCompact) {
    AddListPosition(channel, number, position, /*append=*/false);
  } else {
    SetDirectListPosition(channel, number, position);
  }
}

void LeaveListsAbove(Channel channel, ListPositionForm form, int64_t bound) {
  if (form == ListPositionForm::kDirect) {
    for (uint16_t list = 1; list <= kHighestFavouriteList; ++list) {
      if (Word(channel, list) > bound) SetWord(channel, list, 0);
    }
    return;
  }
  const std::size_t count = PairCount(channel);
  std::size_t kept = 0;
  // Kept pairs slide to the front in stored order. With bound 10, the pairs (3,5), (4,12), (7,2)
  // become (3,5), (7,2).
  for (std::size_t k = 0; k < count; ++k) {
    const std::size_t from = kFirstPairWord + 2 * k;
    if (Word(channel, from + 1) > bound) continue;
    const std::size_t to = kFirstPairWord + 2 * kept++;
    SetWord(channel, to, Word(channel, from));
    SetWord(channel, to + 1, Word(channel, from + 1));
  }
  // Vacated pairs at the tail are zeroed.
  for (std::size_t k = kept; k < count; ++k) {
    SetWord(channel, kFirstPairWord + 2 * k, 0);
    SetWord(channel, kFirstPairWord + 2 * k + 1, 0);
  }
  if (kept != count)
    SetWord(channel, kPairCountWord, static_cast<uint16_t>(kept));
}

void RaiseListNumbers(Channel channel, ListPositionForm form, uint16_t offset) {
  if (offset == 0) return;
  // Only the list words change; positions stay where they are.
  if (form == ListPositionForm::kCompact) {
    const std::size_t count = PairCount(channel);
    for (std::size_t k = 0; k < count; ++k) {
      const std::size_t word = kFirstPairWord + 2 * k;
      SetWord(channel, word,
              static_cast<uint16_t>(Word(channel, word) + offset));
    }
    return;
  }
  // A snapshot is needed because writing word `list` reads word list - offset, which an in-place
  // ascending pass would already have overwritten.
  std::array<uint16_t, kHighestFavouriteList + 1> positions{};
  for (uint16_t list = 1; list <= kHighestFavouriteList; ++list)
    positions[list] = Word(channel, list);
  for (uint16_t list = 1; list <= kHighestFavouriteList; ++list) {
    // With offset 2, the position in list 1 moves to list 3, and lists 1 and 2 end up empty.
    SetWord(channel, list,
            list > offset ? positions[list - offset] : uint16_t{0});
  }
}

}  // namespace tovalu
