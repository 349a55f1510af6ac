// Two passes over the channels' list positions (count, then place), so that
// all members sit in one array; each bucket is then sorted by position. The
// buckets start in channel order, which after a read is mostly position order
// already.
#include "document/member_collection.h"

#include <algorithm>
#include <cstring>

#include "support/le.h"

namespace tovalu {
namespace {

// Where the position in list 1 lies in a channel record; list L follows at
// 2 (L - 1) bytes after it.
constexpr std::size_t kFirstPosition = channel::kListPositions.kOffset + 2;
constexpr std::size_t kPositionBytes = 2 * ListMembers::kLists;
static_assert(kFirstPosition + kPositionBytes ==
              channel::kListPositions.kOffset + channel::kListPositions.kSize);
static_assert(kPositionBytes % 8 == 0);

// Calls visit(list, position) for every non-zero position of `record`,
// skipping eight zero bytes at a time: most channels are in few lists.
template <typename Visit>
void ForEachPosition(const uint8_t* record, Visit&& visit) {
  const uint8_t* const positions = record + kFirstPosition;
  for (std::size_t chunk = 0; chunk < kPositionBytes; chunk += 8) {
    uint64_t word;
    std::memcpy(&word, positions + chunk, sizeof word);
    if (word == 0) continue;
    for (std::size_t at = chunk; at < chunk + 8; at += 2) {
      const uint16_t position = LoadLe<uint16_t>(positions + at);
      if (position != 0) {
        visit(static_cast<uint16_t>(at / 2 + 1), position);
      }
    }
  }
}

}  // namespace

ListMembers::ListMembers(ConstSettingsRecordView settings) {
  const auto channels = settings.Channels();
  const std::size_t count = channels.ClampedCount();
  std::vector<DocumentKind> kinds(count + 1);
  for (std::size_t n = 1; n <= count; ++n) {
    const ConstChannel channel = channels[static_cast<int64_t>(n)];
    kinds[n] = DocumentKindOf(channel);
    ForEachPosition(channel.data(), [&](uint16_t list, uint16_t) {
      ++starts_[Bucket(list, kinds[n]) + 1];
    });
  }
  for (std::size_t b = 1; b < starts_.size(); ++b) starts_[b] += starts_[b - 1];

  // A member's sort key: its position, then its channel number (at most
  // 20000, so 16 bits).
  members_.resize(starts_.back());
  std::array<uint32_t, kLists * kDocumentCount> next;
  std::copy(starts_.begin(), starts_.end() - 1, next.begin());
  for (std::size_t n = 1; n <= count; ++n) {
    ForEachPosition(channels[static_cast<int64_t>(n)].data(),
                    [&](uint16_t list, uint16_t position) {
                      members_[next[Bucket(list, kinds[n])]++] =
                          uint32_t{position} << 16 | static_cast<uint32_t>(n);
                    });
  }
  for (std::size_t b = 0; b + 1 < starts_.size(); ++b) {
    const auto first = members_.begin() + starts_[b];
    const auto last = members_.begin() + starts_[b + 1];
    if (!std::is_sorted(first, last)) std::sort(first, last);
    for (auto it = first; it != last; ++it) *it &= 0xFFFF;
  }
}

std::span<const uint32_t> ListMembers::Of(uint16_t list,
                                          DocumentKind kind) const {
  if (list < 1 || list > kLists) return {};
  const std::size_t b = Bucket(list, kind);
  return std::span<const uint32_t>(members_).subspan(
      starts_[b], starts_[b + 1] - starts_[b]);
}

}  // namespace tovalu
