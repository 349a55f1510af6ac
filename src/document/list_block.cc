/*
 * Writes the favourite-list blocks of a document. ListWritingOrder decides which lists, from 1 to
 * min(list_count, 100), are written and in what order. Lists named by the list ids of the set last
 * read come first, and the rest follow in ascending order. AppendListBlock then writes one list
 * element per list with its id, its name chosen by AppendListName for the document kind, its lock
 * flag and one ref line per member.
 */
#include "document/list_block.h"

#include <algorithm>
#include <array>
#include <optional>

#include "document/decimal.h"
#include "document/text_append.h"
#include "records/fixed_text.h"

namespace tovalu {
namespace {

// Caps list_count, and sizes the written table at 101 entries so a list number can index it
// directly; entry 0 is never used.
constexpr uint16_t kHighestList = 100;

// The links document names its first two lists alike.
constexpr std::size_t kPlainlyNamedInternetLists = 2;

void AppendListName(std::string& out, const ListBlock& block,
                    DocumentKind kind) {
  switch (kind) {
    case DocumentKind::kTv:
      out += ListTvName(block.list);
      return;
    case DocumentKind::kRadio:
      out += ListRadioName(block.list);
      return;
    case DocumentKind::kLinks:
      out += "Internet-Liste";
      // Places 1 and 2 both give "Internet-Liste"; place 3 gives "Internet-Liste 3".
      if (block.place > kPlainlyNamedInternetLists) {
        out += ' ';
        AppendDecimal(out, block.place);
      }
      return;
  }
}

}  // namespace

std::vector<uint16_t> ListWritingOrder(
    uint16_t list_count, const std::vector<std::string>& list_ids) {
  const uint16_t count = std::min(list_count, kHighestList);
  std::vector<uint16_t> order;
  order.reserve(count);
  std::array<bool, kHighestList + 1> written{};
  for (const std::string& id : list_ids) {
    const std::optional<int32_t> number = ParseDecimal(id);
    // Ids are 0-based, so with count 2 id "1" gives list 2, while id "5" and a non-numeric "x" are
    // skipped.
    if (!number || *number < 0 || *number >= count) continue;
    const auto list = static_cast<uint16_t>(*number + 1);
    // A repeated id keeps its first place: ids "1","0","1","0" give the order 2, 1.
    if (written[list]) continue;
    written[list] = true;
    order.push_back(list);
  }
  // Every list no id named is appended in ascending order, so each of 1..count appears exactly
  // once.
  for (uint16_t list = 1; list <= count; ++list) {
    if (!written[list]) order.push_back(list);
  }
  return order;
}

void AppendListBlock(std::string& out, const ListBlock& block,
                     DocumentKind kind, bool typed_style) {
  out += "    <list id=\"";
  // Block ids are 0-based: list 3 is written as id "2".
  AppendDecimal(out, block.number - 1u);
  out += "\" name=\"";
  AppendListName(out, block, kind);
  // Only the value 1 counts as locked; any other value, such as 2, writes false.
  out += block.list.Get(favourite_list::kLocked) == 1 ? "\" lock=\"true\""
                                                      : "\" lock=\"false\"";
  // The typed style writes start and end lines even when a list has no members.
  if (block.members.empty() && !typed_style) {
    out += "/>\r\n";
    return;
  }
  out += ">\r\n";
  for (const uint32_t channel : block.members) {
    out += "      <ref>";
    // Ref lines are 0-based: channel 7 is written as ref 6.
    AppendDecimal(out, channel - 1);
    out += "</ref>\r\n";
  }
  out += "    </list>\r\n";
}

}  // namespace tovalu
