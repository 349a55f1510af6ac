/*
 * Builds the TV, radio and links texts of a base set from a DocumentTexts. BaseDocumentsFor picks
 * the declaration, cuts the regional texts at the first repeat, then writes the TV document with
 * one item per genre or regional and the favourite lists, an empty radio document, and a links
 * document with one link per URL. All three start with the same declaration and document opening
 * and end with the items close, then the document close.
 */
#include "host/base_documents.h"

#include <algorithm>
#include <string_view>
#include <unordered_set>

namespace tovalu::host {
namespace {

constexpr std::string_view kPlainDeclaration =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
constexpr std::string_view kDocumentStart = "\r\n<TDocument>\r\n  <items>\r\n";
constexpr std::string_view kItemsEnd = "  </items>\r\n";
constexpr std::string_view kDocumentEnd = "</TDocument>\r\n";

// The regional texts up to the first that repeats an earlier one.
std::size_t DistinctRegionals(const DocumentTexts& texts) {
  // The views point into `texts.regionals`, which outlives the set. For {"x", "y", "x"} the insert
  // of the second "x" fails and 2 is returned, so only "x" and "y" are written.
  std::unordered_set<std::string_view> seen;
  for (std::size_t i = 0; i < texts.regionals.size(); ++i) {
    if (!seen.insert(texts.regionals[i]).second) return i;
  }
  return texts.regionals.size();
}

// Item n carries genre n and regional n. Its name differs from its regional
// text, which an open would otherwise not list.
void AppendTextItems(std::string& out, const DocumentTexts& texts,
                     std::size_t regionals) {
  // The bool `typed_style` counts as 1, so a typed style with no genres or regionals still writes
  // one item to carry the type attribute; otherwise the count is the longer of genres and distinct
  // regionals.
  const std::size_t items =
      std::max({texts.genres.size(), regionals,
                static_cast<std::size_t>(texts.typed_style)});
  for (std::size_t i = 0; i < items; ++i) {
    out += "    <tvService id=\"" + std::to_string(i) + "\" epgMarked=\"0\"";
    out += texts.typed_style ? " type=\"dvb\">\r\n" : ">\r\n";
    // Only the regionals before the first repeat are compared, since later entries are not
    // written.
    const bool a = i < regionals && texts.regionals[i] == "a";
    out += a ? "      <name>b</name>\r\n" : "      <name>a</name>\r\n";
    if (i < texts.genres.size())
      out += "      <genres>" + texts.genres[i] + "</genres>\r\n";
    if (i < regionals)
      out += "      <regional>" + texts.regionals[i] + "</regional>\r\n";
    out += "    </tvService>\r\n";
  }
}

// A link per URL, in order, so that the open's URL list is `urls`.
void AppendLinks(std::string& out, const DocumentTexts& texts) {
  for (std::size_t i = 0; i < texts.urls.size(); ++i) {
    // Ids count from 1, matching entry n - 1 for ServiceId n.
    out += "    <link id=\"" + std::to_string(i + 1) +
           "\" hideURL=\"false\">\r\n      <url>";
    out += texts.urls[i];
    out +=
        "</url>\r\n      <title>URL</title>\r\n      <genres/>\r\n"
        "      <childrenLock></childrenLock>\r\n"
        "      <parentLock>0</parentLock>\r\n    </link>\r\n";
  }
}

void AppendLists(std::string& out, const DocumentTexts& texts) {
  // No lists element at all when no order is given.
  if (texts.list_order.empty()) return;
  out += "  <lists>\r\n";
  for (const uint16_t list : texts.list_order) {
    // The id is one below the list number: list 3 is written as id="2".
    out += "    <list id=\"" + std::to_string(list - 1) +
           "\" name=\"\" lock=\"false\"/>\r\n";
  }
  out += "  </lists>\r\n";
}

}  // namespace

BaseDocuments BaseDocumentsFor(const DocumentTexts& texts) {
  BaseDocuments documents;
  const std::string start =
      (texts.xml_declaration.empty() ? std::string(kPlainDeclaration)
                                     : texts.xml_declaration) +
      std::string(kDocumentStart);
  const std::size_t regionals = DistinctRegionals(texts);
  // Left unset when every regional text is distinct.
  if (regionals < texts.regionals.size())
    documents.repeated_regional = regionals;

  documents.tv = start;
  AppendTextItems(documents.tv, texts, regionals);
  documents.tv += kItemsEnd;
  AppendLists(documents.tv, texts);
  documents.tv += kDocumentEnd;

  // The radio document has no items, only the shared opening and closing lines.
  documents.radio = start + std::string(kItemsEnd) + std::string(kDocumentEnd);

  documents.links = start;
  AppendLinks(documents.links, texts);
  documents.links += kItemsEnd;
  documents.links += kDocumentEnd;
  return documents;
}

}  // namespace tovalu::host
