/*
 * Reads a set's documents with the plug-in's own loader, reader and line matcher.
 * ReadDocumentTexts runs the full reader into a throwaway settings record and keeps only the text
 * lists the reader gathered. ReadSetDocuments sets the three expected file paths and overlays the
 * loader's findings on them. It then makes one pass over the loaded lines. Each item start records
 * the item's id and opens a name slot, and a name or title line fills the latest slot. A list-id
 * line sets the current list, and each ref to an id not yet seen is recorded as unresolved.
 */
#include "set_documents.h"

#include <algorithm>
#include <optional>
#include <unordered_set>

#include "document/decimal.h"
#include "document/document_reader.h"
#include "document/document_set.h"
#include "document/element_rules.h"
#include "document/element_scan.h"
#include "platform/system_platform.h"

namespace tovalu::stc {
namespace {

// Index order matches SetDocuments::files: TV, radio, links; slot 0 is the set path itself.
constexpr const char* kExtensions[] = {".tvtpp", ".rdtpp", ".lktpp"};
constexpr int32_t kMaxFavouriteLists = 100;  // ids 0 to 99

// Any fault value not listed here, including ones added later, is reported as "damaged".
const char* FaultText(FileFault fault) {
  switch (fault) {
    case FileFault::kCutShort:
      return "cut short";
    case FileFault::kNoDeclaration:
      return "without an XML declaration";
    case FileFault::kMissing:
      return "missing";
  }
  return "damaged";
}

// The list numbers (id + 1) in the order the documents first name them.
std::vector<uint16_t> ListOrder(const std::vector<std::string>& list_ids) {
  std::vector<uint16_t> order;
  for (const std::string& id : list_ids) {
    // Each id must parse as an integer, because std::stoi throws otherwise; the ids "0", "2", "0"
    // give the order 1, 3.
    const auto list = static_cast<uint16_t>(std::stoi(id) + 1);
    if (std::find(order.begin(), order.end(), list) == order.end())
      order.push_back(list);
  }
  return order;
}

}  // namespace

host::DocumentTexts ReadDocumentTexts(const std::string& set) {
  const DocumentSet lines = LoadDocumentFiles(SystemPlatform(), set);
  // The record exists only as the reader's target and is discarded; only the reader's text lists
  // are kept.
  std::vector<uint8_t> scratch(SettingsRecord::kSize);
  ReadOutcome outcome = ReadDocumentSet(
      lines.lines(), SettingsRecordView<>(scratch.data()), BackCopyFields{});
  ReaderLists& lists = outcome.walk.lists;
  host::DocumentTexts texts;
  // Moved rather than copied, since outcome is local and is dropped on return.
  texts.urls = std::move(lists.urls);
  texts.genres = std::move(lists.genres);
  texts.regionals = std::move(lists.regionals);
  texts.list_order = ListOrder(lists.list_ids);
  texts.typed_style = lists.typed_style;
  texts.xml_declaration = std::move(outcome.walk.xml_declaration);
  return texts;
}

SetDocuments ReadSetDocuments(const std::string& set) {
  Platform& platform = SystemPlatform();
  SetDocuments documents;
  for (std::size_t i = 0; i < documents.files.size(); ++i) {
    // Default paths before the loader reports anything; a finding below replaces the path with the
    // one the loader used.
    documents.files[i].path =
        i == 0 ? set : ChangeExtension(set, kExtensions[i]);
  }
  // The loader's own findings: what the open tells the user of these files.
  const DocumentSet lines = LoadDocumentFiles(platform, set);
  for (const FileFinding& finding : lines.findings()) {
    DocumentFile& file =
        documents.files[static_cast<std::size_t>(finding.kind)];
    file.path = finding.path;
    // Files without a finding keep an empty fault, which marks them as whole.
    file.fault = FaultText(finding.fault);
  }
  constexpr RuleSet kItemStart = RuleBit(ElementRule::kTvService) |
                                 RuleBit(ElementRule::kRadioService) |
                                 RuleBit(ElementRule::kLink);
  constexpr RuleSet kItemName =
      RuleBit(ElementRule::kName) | RuleBit(ElementRule::kTitle);
  std::unordered_set<std::string> item_ids;
  uint16_t list = 0;
  std::string list_id;
  for (const std::string_view line : lines.lines()) {
    ElementParts parts;
    const RuleSet rules = MatchRules(line, parts);
    if ((rules & kItemStart) != 0) {
      // Ids are gathered as the pass goes, so a ref that comes before its item's line is reported
      // as unresolved.
      item_ids.insert(AttributeValue(line, "id"));
      documents.item_names.emplace_back();
    }
    // A name or title line seen before any item start has no slot and is ignored.
    if ((rules & kItemName) != 0 && !documents.item_names.empty()) {
      documents.item_names.back() = std::string(parts.content);
    }
    if ((rules & RuleBit(ElementRule::kListId)) != 0) {
      list_id = AttributeValue(line, "id");
      const std::optional<int32_t> number = ParseDecimal(list_id);
      // An id of "5" gives list 6; "100", "-1" or a non-decimal id gives 0.
      list = number && *number >= 0 && *number < kMaxFavouriteLists
                 ? static_cast<uint16_t>(*number + 1)
                 : 0;
    }
    // list and list_id hold the last list line seen, so a ref before any list line gets list 0 and
    // an empty list_id.
    if ((rules & RuleBit(ElementRule::kRef)) != 0 &&
        item_ids.count(std::string(parts.content)) == 0) {
      documents.unresolved_members.push_back(
          {list, list_id, std::string(parts.content)});
    }
  }
  return documents;
}

}  // namespace tovalu::stc
