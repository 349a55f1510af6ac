/*
 * Reads and rewrites a channel's favourite-list memberships inside its ListPositions bytes,
 * treating them as 101 little-endian words in either the direct or the compact form. Word and
 * SetWord are the only accessors of those bytes, and PairCount, PairAt and SetPair lay the compact
 * pairs over them. Every operation takes the form from its caller and none reads word 0 to detect
 * it. A caller that names the wrong form therefore reads the words under the other layout.
 */
#include "records/list_positions.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "support/le.h"

namespace tovalu {
namespace {

// 101 words: the 202-byte field read as 16-bit words. Word L of the direct form belongs to list L,
// so list 100 needs word 100.
constexpr std::size_t kWords = channel::kListPositions.kSize / 2;
constexpr std::size_t kFlagWord = 0;
constexpr std::size_t kPairCountWord = 1;
constexpr std::size_t kFirstPairWord = 2;
// Pair k sits in words 2+2k (list) and 3+2k (position). The 49th pair ends at word 99, inside the
// 101 words.
static_assert(kFirstPairWord + 2 * kMaxCompactPairs <= kWords,
              "the compact pairs fit in the field");
static_assert(kHighestFavouriteList < kWords);

struct Pair {
  uint16_t list;
  uint16_t position;
};

// Templated on the byte type so that one reader serves both Channel and ConstChannel. `word` is
// not checked against kWords, so callers keep it below 101.
template <typename Byte>
uint16_t Word(RecordView<ChannelRecord, Byte> channel, std::size_t word) {
  return LoadLe<uint16_t>(channel.Bytes(channel::kListPositions).data() +
                          2 * word);
}

void SetWord(Channel channel, std::size_t word, uint16_t value) {
  StoreLe<uint16_t>(channel.Bytes(channel::kListPositions).data() + 2 * word,
                    value);
}

// The compact pair count, cut to what the field can hold.
std::size_t PairCount(ConstChannel channel) {
  return std::min<std::size_t>(Word(channel, kPairCountWord), kMaxCompactPairs);
}

Pair PairAt(ConstChannel channel, std::size_t k) {
  return {Word(channel, kFirstPairWord + 2 * k),
          Word(channel, kFirstPairWord + 2 * k + 1)};
}

void SetPair(Channel channel, std::size_t k, Pair pair) {
  SetWord(channel, kFirstPairWord + 2 * k, pair.list);
  SetWord(channel, kFirstPairWord + 2 * k + 1, pair.position);
}

}  // namespace

// Collects the pairs before clearing because the compact words overwrite the direct words being
// read. Lists past the 49th member are never visited.
void ListPositionsToCompact(Channel channel) {
  std::array<Pair, kMaxCompactPairs> pairs;
  std::size_t count = 0;
  for (uint16_t list = 1;
       list <= kHighestFavouriteList && count < kMaxCompactPairs; ++list) {
    if (const uint16_t position = Word(channel, list); position != 0)
      pairs[count++] = {list, position};
  }
  ClearListPositions(channel);
  // Word 0 becomes 1 even with no members, so an empty channel yields words {1, 0}.
  SetWord(channel, kFlagWord, 1);
  SetWord(channel, kPairCountWord, static_cast<uint16_t>(count));
  for (std::size_t k = 0; k < count; ++k) SetPair(channel, k, pairs[k]);
}

void ListPositionsToDirect(Channel channel) {
  std::array<Pair, kMaxCompactPairs> pairs;
  // Reads at most 49 pairs even when the stored count is larger. The pairs are copied out first
  // because the direct words overlap them.
  const std::size_t count = PairCount(channel);
  for (std::size_t k = 0; k < count; ++k) pairs[k] = PairAt(channel, k);
  ClearListPositions(channel);
  for (std::size_t k = 0; k < count; ++k) {
    // Word 0 is set only when some pair lands. A channel whose pairs all name lists outside 1 to
    // 100 therefore ends fully zeroed.
    if (SetDirectListPosition(channel, pairs[k].list, pairs[k].position))
      SetWord(channel, kFlagWord, 1);
  }
}

bool AddListPosition(Channel channel, uint16_t list, uint16_t position,
                     bool append) {
  const std::size_t count = PairCount(channel);
  // Only the first matching pair is updated. With `append` a repeated list number gets a second
  // pair, and ListPositionOf still returns the first.
  if (!append) {
    for (std::size_t k = 0; k < count; ++k) {
      if (PairAt(channel, k).list == list) {
        SetPair(channel, k, {list, position});
        return true;
      }
    }
  }
  // A stored count above 49 is no room either.
  if (Word(channel, kPairCountWord) >= kMaxCompactPairs) return false;
  // count is below 49 here, so the new pair's words are at most 98 and 99.
  SetPair(channel, count, {list, position});
  SetWord(channel, kFlagWord, 1);
  SetWord(channel, kPairCountWord, static_cast<uint16_t>(count + 1));
  return true;
}

bool SetDirectListPosition(Channel channel, uint16_t list, uint16_t position) {
  if (list < 1 || list > kHighestFavouriteList) return false;
  SetWord(channel, list, position);
  return true;
}

uint16_t FirstListOf(ConstChannel channel, ListPositionForm form) {
  if (form == ListPositionForm::kCompact)
    return PairCount(channel) == 0 ? 0 : PairAt(channel, 0).list;
  for (uint16_t list = 1; list <= kHighestFavouriteList; ++list) {
    if (Word(channel, list) != 0) return list;
  }
  return 0;
}

uint16_t ListPositionOf(ConstChannel channel, uint16_t list,
                        ListPositionForm form) {
  if (form == ListPositionForm::kDirect) {
    return list >= 1 && list <= kHighestFavouriteList ? Word(channel, list) : 0;
  }
  const std::size_t count = PairCount(channel);
  for (std::size_t k = 0; k < count; ++k) {
    if (const Pair pair = PairAt(channel, k); pair.list == list)
      return pair.position;
  }
  return 0;
}

void ClearListPositions(Channel channel) {
  const auto bytes = channel.Bytes(channel::kListPositions);
  std::memset(bytes.data(), 0, bytes.size());
}

void ForEachListPosition(
    ConstChannel channel, ListPositionForm form,
    const std::function<void(uint16_t, uint16_t, std::size_t)>& visit) {
  if (form == ListPositionForm::kDirect) {
    for (uint16_t list = 1; list <= kHighestFavouriteList; ++list) {
      if (const uint16_t position = Word(channel, list); position != 0)
        visit(list, position, list);
    }
    return;
  }
  const std::size_t count = PairCount(channel);
  for (std::size_t k = 0; k < count; ++k) {
    const Pair pair = PairAt(channel, k);
    // In compact form the place is the pair's position word, 3+2k; in direct form it is the list
    // number itself.
    visit(pair.list, pair.position, kFirstPairWord + 2 * k + 1);
  }
}

// No range check is made: `place` must be a word index below 101, as ForEachListPosition reports.
void SetListPositionAt(Channel channel, std::size_t place, uint16_t position) {
  SetWord(channel, place, position);
}

void JoinList(Channel channel, ListPositionForm form, uint32_t list,
              uint16_t position) {
  if (list > UINT16_MAX) return;  // no list number can name it
  const auto number = static_cast<uint16_t>(list);
  if (form == ListPositionForm::kCompact) {
    // Without append, an existing pair for the list is moved. When the compact form is full, a new
    // membership is dropped without notice.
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
  for (std::size_t k = 0; k < count; ++k) {
    const Pair pair = PairAt(channel, k);
    // Pairs are shifted down in place, so their order is kept. `kept` never passes `k`, so no
    // unread pair is overwritten.
    if (pair.position > bound) continue;
    SetPair(channel, kept++, pair);
  }
  for (std::size_t k = kept; k < count; ++k) SetPair(channel, k, {0, 0});
  // The count is rewritten only when some pair left. Otherwise a stored count above 49 stays as it
  // was.
  if (kept != count)
    SetWord(channel, kPairCountWord, static_cast<uint16_t>(kept));
}

void RaiseListNumbers(Channel channel, ListPositionForm form, uint16_t offset) {
  if (offset == 0) return;
  // Compact pairs keep their slots and only their list numbers grow, with no check against 100.
  if (form == ListPositionForm::kCompact) {
    const std::size_t count = PairCount(channel);
    for (std::size_t k = 0; k < count; ++k) {
      const Pair pair = PairAt(channel, k);
      SetPair(channel, k,
              {static_cast<uint16_t>(pair.list + offset), pair.position});
    }
    return;
  }
  // Takes a snapshot first because shifting upward in place would read words already overwritten.
  // Example: with offset 3, list 1's position moves to list 4 and lists 1 to 3 become 0; list 98's
  // position would need list 101 and is lost.
  std::array<uint16_t, kHighestFavouriteList + 1> positions{};
  for (uint16_t list = 1; list <= kHighestFavouriteList; ++list)
    positions[list] = Word(channel, list);
  for (uint16_t list = 1; list <= kHighestFavouriteList; ++list) {
    SetWord(channel, list,
            list > offset ? positions[list - offset] : uint16_t{0});
  }
}

}  // namespace tovalu
