#include "set_documents.h"

#include <string_view>
#include <unordered_set>

#include "document/document_set.h"
#include "document/element_rules.h"
#include "document/element_scan.h"
#include "platform/system_platform.h"

namespace tovalu::stc {
namespace {

constexpr const char* kExtensions[] = {".tvtpp", ".rdtpp", ".lktpp"};
constexpr std::string_view kDocumentEnd = "</TDocument>";

// Whether the text's last line (trailing blanks and line ends aside) closes
// the document.
bool EndsDocument(std::string_view text) {
  const std::size_t end = text.find_last_not_of(" \t\r\n");
  if (end == std::string_view::npos) return false;
  text = text.substr(0, end + 1);
  return text.ends_with(kDocumentEnd);
}

}  // namespace

SetDocuments ReadSetDocuments(const std::string& set) {
  Platform& platform = SystemPlatform();
  SetDocuments documents;
  for (std::size_t i = 0; i < documents.files.size(); ++i) {
    DocumentFile& file = documents.files[i];
    file.path = i == 0 ? set : ChangeExtension(set, kExtensions[i]);
    const std::optional<std::string> text = platform.ReadWholeFile(file.path);
    file.present = text.has_value();
    file.complete = file.present && EndsDocument(*text);
  }

  const DocumentSet lines = LoadDocumentFiles(platform, set);
  constexpr RuleSet kItemStart = RuleBit(ElementRule::kTvService) |
                                 RuleBit(ElementRule::kRadioService) |
                                 RuleBit(ElementRule::kLink);
  constexpr RuleSet kItemName =
      RuleBit(ElementRule::kName) | RuleBit(ElementRule::kTitle);
  std::unordered_set<std::string> item_ids;
  uint16_t list = 0;
  for (const std::string_view line : lines.lines()) {
    ElementParts parts;
    const RuleSet rules = MatchRules(line, parts);
    if ((rules & kItemStart) != 0) {
      item_ids.insert(AttributeValue(line, "id"));
      documents.item_names.emplace_back();
    }
    if ((rules & kItemName) != 0 && !documents.item_names.empty()) {
      documents.item_names.back() = std::string(parts.content);
    }
    if ((rules & RuleBit(ElementRule::kListId)) != 0) {
      const std::string id = AttributeValue(line, "id");
      list = static_cast<uint16_t>(std::strtoul(id.c_str(), nullptr, 10) + 1);
    }
    if ((rules & RuleBit(ElementRule::kRef)) != 0 &&
        item_ids.count(std::string(parts.content)) == 0) {
      documents.unresolved_members.push_back(
          {list, std::string(parts.content)});
    }
  }
  return documents;
}

}  // namespace tovalu::stc
