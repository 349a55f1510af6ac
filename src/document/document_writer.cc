/*
 * Builds the text of one document of a set from the settings record. The constructor sorts
 * channels 1 to min(count, channel_limit) into document kinds and counts each kind. It also fixes
 * the list writing order from the list count and the reader's recorded ids. Build reserves a
 * generous size, then writes the declaration and skeleton, an item block for each channel of the
 * requested kind, and a list block for each list in that order, holding members of that kind.
 */
#include "document/document_writer.h"

#include <algorithm>

#include "document/item_block.h"
#include "document/list_block.h"

namespace tovalu {
namespace {

// Generous sizes of the blocks, for one reservation per document.
constexpr std::size_t kServiceItemBytes = 720;
constexpr std::size_t kLinkItemBytes = 320;
constexpr std::size_t kListBlockBytes = 120;
constexpr std::size_t kRefBytes = 24;
constexpr std::size_t kSkeletonBytes = 256;

}  // namespace

DocumentWriter::DocumentWriter(ConstSettingsRecordView settings,
                               const ReaderLists& lists,
                               std::string_view xml_declaration,
                               uint32_t channel_limit)
    : settings_(settings),
      lists_(lists),
      xml_declaration_(xml_declaration),
      members_(settings),
      list_order_(
          ListWritingOrder(settings.FavouriteLists().Count(), lists.list_ids)) {
  const auto channels = settings.Channels();
  const std::size_t items =
      std::min<std::size_t>(channels.ClampedCount(), channel_limit);
  // Sized items + 1 so that index n is channel n; entry 0 stays unused, and Build's loop starts at
  // 1.
  item_kinds_.resize(items + 1);
  for (std::size_t n = 1; n <= items; ++n) {
    item_kinds_[n] = DocumentKindOf(channels[static_cast<int64_t>(n)]);
    ++item_counts_[static_cast<std::size_t>(item_kinds_[n])];
  }
}

std::string DocumentWriter::Build(DocumentKind kind) const {
  std::size_t refs = 0;
  // Refs of this kind over all lists, summed only to size the reservation.
  for (const uint16_t list : list_order_)
    refs += members_.Of(list, kind).size();
  std::string out;
  out.reserve(
      kSkeletonBytes + xml_declaration_.size() +
      item_counts_[static_cast<std::size_t>(kind)] *
          (kind == DocumentKind::kLinks ? kLinkItemBytes : kServiceItemBytes) +
      list_order_.size() * kListBlockBytes + refs * kRefBytes);

  out += xml_declaration_;
  out += "\r\n<TDocument>\r\n  <items>\r\n";
  const ItemSource source{settings_, lists_};
  const auto channels = settings_.Channels();
  for (std::size_t n = 1; n < item_kinds_.size(); ++n) {
    if (item_kinds_[n] != kind) continue;
    // An item's id is its channel number minus one, so channel 6 is written as id 5.
    AppendItemBlock(out, source, channels[static_cast<int64_t>(n)],
                    static_cast<uint32_t>(n - 1), kind);
  }
  out += "  </items>\r\n  <lists>\r\n";
  const auto lists = settings_.FavouriteLists();
  for (std::size_t j = 0; j < list_order_.size(); ++j) {
    const uint16_t number = list_order_[j];
    // j + 1 is the list's place in the writing order, not its list number.
    AppendListBlock(
        out, ListBlock{number, j + 1, lists[number], members_.Of(number, kind)},
        kind, lists_.typed_style);
  }
  out += "  </lists>\r\n</TDocument>\r\n";
  return out;
}

}  // namespace tovalu
