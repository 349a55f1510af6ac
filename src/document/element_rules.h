// The element rules of the reader, in the order they apply, and the matching
// of a line against their patterns: a plain, case-sensitive substring test,
// so one line may match several rules.
#ifndef TOVALU_DOCUMENT_ELEMENT_RULES_H_
#define TOVALU_DOCUMENT_ELEMENT_RULES_H_

#include <cstdint>
#include <string_view>

#include "document/element_scan.h"

namespace tovalu {

enum class ElementRule : uint8_t {
  kXmlDeclaration,   // "<?xml"
  kTvService,        // "<tvService"
  kLink,             // "<link"
  kRadioFile,        // the whole line is "RadioFile"
  kIpFile,           // the whole line is "IpFile"
  kRadioService,     // "<radioService"
  kName,             // "<name"
  kUrl,              // "<url"
  kTitle,            // "<title"
  kSid,              // "<sid"
  kMsys,             // "<msys"
  kSymRate,          // "<symRate"
  kPlpId,            // "<plpid"
  kType,             // "<type"
  kTransponderFreq,  // "<transponderFreq"
  kFreq,             // "<freq"
  kMod,              // "<mod"
  kPolarisation,     // "<p>"
  kChildrenLock,     // "<childrenLock>"
  kParentLock,       // "<parentLock>"
  kSatellite,        // "<satellite"
  kConfig,           // "<config"
  kListId,           // "<list id"
  kRef,              // "<ref"
  kProvider,         // "<provider"
  kRegional,         // "<regional"
  kGenres,           // "<genres"
  kCount,
};

// A set of rules; bit n stands for rule n, so rising bits are table order.
using RuleSet = uint32_t;
static_assert(static_cast<int>(ElementRule::kCount) <= 32);

constexpr RuleSet RuleBit(ElementRule rule) {
  return RuleSet{1} << static_cast<int>(rule);
}

// The rules whose pattern occurs in `line`.
[[nodiscard]] RuleSet MatchRules(std::string_view line);
// The same, and the line's ElementText, in one pass over the line.
[[nodiscard]] RuleSet MatchRules(std::string_view line, ElementParts& parts);

}  // namespace tovalu

#endif  // TOVALU_DOCUMENT_ELEMENT_RULES_H_
