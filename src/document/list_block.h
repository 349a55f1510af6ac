// The list blocks of a document: which favourite lists it carries in which
// order, and one list's block with the references to its members.
#ifndef TOVALU_DOCUMENT_LIST_BLOCK_H_
#define TOVALU_DOCUMENT_LIST_BLOCK_H_

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "document/channel_kinds.h"
#include "records/settings_layout.h"

namespace tovalu {

// Lists 1 to `list_count` (at most 100), each once: first those that the
// list-id order of the set last read names (list = id + 1), in the order of
// their first appearance, then the others in ascending number.
[[nodiscard]] std::vector<uint16_t> ListWritingOrder(
    uint16_t list_count, const std::vector<std::string>& list_ids);

// One list as a document writes it.
struct ListBlock {
  uint16_t number;    // L, 1 to 100; the block's id is L - 1
  std::size_t place;  // 1-based place in the writing order
  ConstFavouriteList list;
  // The members' channel numbers; the ref lines carry channel - 1.
  std::span<const uint32_t> members;
};

// Appends the block of `block` in `kind`'s document: the start line with the
// list's TV name, radio name or "Internet-Liste" naming, the ref lines and
// the end line; in the plain style a list without members is one
// self-closing line.
void AppendListBlock(std::string& out, const ListBlock& block,
                     DocumentKind kind, bool typed_style);

}  // namespace tovalu

#endif  // TOVALU_DOCUMENT_LIST_BLOCK_H_
