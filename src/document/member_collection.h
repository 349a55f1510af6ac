// The members of each favourite list, per document: the channels that list
// blocks refer to with their ref lines.
#ifndef TOVALU_DOCUMENT_MEMBER_COLLECTION_H_
#define TOVALU_DOCUMENT_MEMBER_COLLECTION_H_

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "document/channel_kinds.h"
#include "records/settings_layout.h"

namespace tovalu {

class ListMembers {
 public:
  // The lists whose positions a channel record holds.
  static constexpr uint16_t kLists = 100;

  // Collects the members of lists 1 to 100 among channels 1 to
  // min(ChannelCount, 20000): a channel is a member of list L when its
  // position there is non-zero.
  explicit ListMembers(ConstSettingsRecordView settings);

  // The channel numbers of the members of `list` (1 to 100) that `kind`'s
  // document carries, ordered by their position in the list, then by
  // channel number (both as numbers).
  [[nodiscard]] std::span<const uint32_t> Of(uint16_t list,
                                             DocumentKind kind) const;

 private:
  static std::size_t Bucket(uint16_t list, DocumentKind kind) {
    return (list - 1u) * kDocumentCount + static_cast<std::size_t>(kind);
  }

  // The members of every (list, document) bucket one after the other; bucket
  // b holds members_[starts_[b] .. starts_[b + 1]).
  std::vector<uint32_t> members_;
  std::array<uint32_t, kLists * kDocumentCount + 1> starts_{};
};

}  // namespace tovalu

#endif  // TOVALU_DOCUMENT_MEMBER_COLLECTION_H_
