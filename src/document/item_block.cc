/*
 * Writes one channel's item block as document text: the start line, then a link body (url, title,
 * type, genres) or a service body (name, provider, genres, regional, details), then the lock lines
 * and the end tag. The item style of the set last read chooses between two start-line forms. It
 * also decides whether an empty provider or genre becomes a self-closing element. Texts come from
 * fixed-size record fields or the reader's lists, and numbers outside a list give empty text.
 */
#include "document/item_block.h"

#include <string_view>

#include "document/details_block.h"
#include "document/text_append.h"
#include "document/text_conversion.h"
#include "document/value_codes.h"
#include "support/helpers.h"

namespace tovalu {
namespace {

std::string_view ElementOf(DocumentKind kind) {
  switch (kind) {
    case DocumentKind::kTv:
      return "tvService";
    case DocumentKind::kRadio:
      return "radioService";
    case DocumentKind::kLinks:
      return "link";
  }
  // Reached only for a value outside the three kinds; the element name is then empty.
  return {};
}

// A record's text field as a view; conversion stops at its first zero byte.
template <std::size_t Size>
std::string_view FieldView(std::span<const uint8_t, Size> field) {
  return std::string_view(reinterpret_cast<const char*>(field.data()), Size);
}

// Entry `number` (1-based) of `list`; empty for 0 and beyond the list.
std::string_view ListEntry(const std::vector<std::string>& list,
                           uint16_t number) {
  // Record fields hold 1-based numbers with 0 meaning none: with a two-entry list, number 2 gives
  // list[1] and number 3 gives empty.
  return number >= 1 && number <= list.size()
             ? std::string_view(list[number - 1])
             : std::string_view();
}

// The styles differ in order and content: typed writes epgMarked before id, always adds a type and
// puts a space before '>'; plain writes id first, then hideURL for links or epgMarked otherwise,
// and adds a type only for Aprico items.
void AppendStartLine(std::string& out, ConstChannel channel, uint32_t id,
                     DocumentKind kind, bool typed_style) {
  const bool aprico =
      channel.Get(channel::kServiceElementType) == kApricoElement;
  // The mark is written as an unsigned 16-bit number, so a stored -1 appears as 65535.
  const auto epg = static_cast<uint16_t>(channel.Get(channel::kEpgMarked));
  out += "    <";
  out += ElementOf(kind);
  if (typed_style) {
    // Aprico items keep their type, so that a reopen knows them again.
    out += " epgMarked=\"";
    AppendDecimal(out, epg);
    out += "\" id=\"";
    AppendDecimal(out, id);
    out += aprico ? "\" type=\"aprico\" >\r\n" : "\" type=\"dvb\" >\r\n";
    return;
  }
  out += " id=\"";
  AppendDecimal(out, id);
  if (kind == DocumentKind::kLinks) {
    out += "\" hideURL=\"";
    out += BooleanText(channel.Get(channel::kHideUrl));
  } else {
    out += "\" epgMarked=\"";
    AppendDecimal(out, epg);
  }
  out += aprico ? "\" type=\"aprico\">\r\n" : "\">\r\n";
}

// Appends "<tag>" + the converted text + "</tag>"; in the plain style an
// empty text gives "<tag/>" instead.
void AppendTextElement(std::string& out, std::string_view tag,
                       std::string_view text, bool empty_element) {
  // Both positions are kept so that the opening tag can be undone: only after the conversion is it
  // known whether the text came out empty.
  const std::size_t line_start = out.size();
  out += "      <";
  out += tag;
  out += '>';
  const std::size_t content_start = out.size();
  AppendUtf8FromText(text, out);
  // Example: tag provider with no text first writes "<provider>", finds nothing appended,
  // truncates back to line_start and writes "<provider/>"; with empty_element false,
  // "<provider></provider>" stays.
  if (empty_element && out.size() == content_start) {
    out.resize(line_start);
    out += "      <";
    out += tag;
    out += "/>\r\n";
    return;
  }
  out += "</";
  out += tag;
  out += ">\r\n";
}

void AppendLocks(std::string& out, ConstChannel channel) {
  // Bits 0 to 3 stand for locks 1 to 4, each but the last followed by ';': 5 gives "1;3;", 10
  // gives "2;4", and higher bits are ignored.
  const uint8_t locks = channel.Get(channel::kChildLock);
  out += "      <childrenLock>";
  if (locks & 1) out += "1;";
  if (locks & 2) out += "2;";
  if (locks & 4) out += "3;";
  if (locks & 8) out += "4";
  out += "</childrenLock>\r\n";
  // Any nonzero parent lock is written as 1.
  out += channel.Get(channel::kParentLock) != 0
             ? "      <parentLock>1</parentLock>\r\n"
             : "      <parentLock>0</parentLock>\r\n";
}

void AppendLinkBody(std::string& out, const ItemSource& source,
                    ConstChannel channel, bool plain) {
  out += "      <url>";
  // A link's service-id field holds its 1-based URL number; the URL is appended as stored, without
  // the text conversion.
  out += ListEntry(source.lists.urls, channel.Get(channel::kServiceId));
  out += "</url>\r\n";
  AppendTextElement(out, "title", FieldView(channel.Bytes(channel::kName)),
                    /*empty_element=*/false);
  // Only the value 1 marks a website; any other value leaves the type line out.
  if (channel.Get(channel::kIsWebsite) == 1) {
    out += "      <type>website</type>\r\n";
  }
  AppendTextElement(
      out, "genres",
      ListEntry(source.lists.genres, channel.Get(channel::kGenreIndex)), plain);
}

void AppendServiceBody(std::string& out, const ItemSource& source,
                       ConstChannel channel, bool plain) {
  const std::string_view name = FieldView(channel.Bytes(channel::kName));
  AppendTextElement(out, "name", name, /*empty_element=*/false);

  std::string_view provider;
  const auto providers = source.settings.Providers();
  // Index 0 means no provider, and an index the provider table lacks (for example 1001) also gives
  // an empty provider instead of reading that entry.
  if (const uint16_t index = channel.Get(channel::kProviderIndex);
      index != 0 && providers.Contains(index)) {
    provider = FieldView(providers[index].Bytes(provider::kName));
  }
  AppendTextElement(out, "provider", provider, plain);

  AppendTextElement(
      out, "genres",
      ListEntry(source.lists.genres, channel.Get(channel::kGenreIndex)), plain);

  // Regional index 0 falls back to the channel's own name; a nonzero index outside the list gives
  // empty text, written as an open-close pair because regional is never self-closing.
  const uint16_t regional = channel.Get(channel::kRegionalIndex);
  AppendTextElement(
      out, "regional",
      regional == 0 ? name : ListEntry(source.lists.regionals, regional),
      /*empty_element=*/false);

  // Aprico items get an empty details element in place of AppendDetailsBlock's output.
  if (channel.Get(channel::kServiceElementType) == kApricoElement) {
    out += "      <details/>\r\n";
  } else {
    AppendDetailsBlock(out, source.settings, channel);
  }
}

}  // namespace

void AppendItemBlock(std::string& out, const ItemSource& source,
                     ConstChannel channel, uint32_t id, DocumentKind kind) {
  // In the plain style, provider and genres with empty text become self-closing; in the typed
  // style they stay open-close pairs.
  const bool plain = !source.lists.typed_style;
  AppendStartLine(out, channel, id, kind, source.lists.typed_style);
  if (kind == DocumentKind::kLinks) {
    AppendLinkBody(out, source, channel, plain);
  } else {
    AppendServiceBody(out, source, channel, plain);
  }
  AppendLocks(out, channel);
  out += "    </";
  out += ElementOf(kind);
  out += ">\r\n";
}

}  // namespace tovalu
