// Every pattern but the two separator lines starts with "<", so a line is
// matched by looking only behind each of its "<".
#include "document/element_rules.h"

#include <array>
#include <bit>
#include <cstring>

#include "document/document_set.h"

namespace tovalu {
namespace {

struct Pattern {
  std::string_view text;  // after the "<"
  ElementRule rule;
};

constexpr Pattern kPatterns[] = {
    {"?xml", ElementRule::kXmlDeclaration},
    {"tvService", ElementRule::kTvService},
    {"link", ElementRule::kLink},
    {"radioService", ElementRule::kRadioService},
    {"name", ElementRule::kName},
    {"url", ElementRule::kUrl},
    {"title", ElementRule::kTitle},
    {"sid", ElementRule::kSid},
    {"msys", ElementRule::kMsys},
    {"symRate", ElementRule::kSymRate},
    {"plpid", ElementRule::kPlpId},
    {"type", ElementRule::kType},
    {"transponderFreq", ElementRule::kTransponderFreq},
    {"freq", ElementRule::kFreq},
    {"mod", ElementRule::kMod},
    {"p>", ElementRule::kPolarisation},
    {"childrenLock>", ElementRule::kChildrenLock},
    {"parentLock>", ElementRule::kParentLock},
    {"satellite", ElementRule::kSatellite},
    {"config", ElementRule::kConfig},
    {"list id", ElementRule::kListId},
    {"ref", ElementRule::kRef},
    {"provider", ElementRule::kProvider},
    {"regional", ElementRule::kRegional},
    {"genres", ElementRule::kGenres},
};

// For each byte, the patterns that start with it (indices into kPatterns).
constexpr auto kCandidates = [] {
  std::array<uint32_t, 256> candidates{};
  for (std::size_t i = 0; i < std::size(kPatterns); ++i) {
    candidates[static_cast<uint8_t>(kPatterns[i].text[0])] |= uint32_t{1} << i;
  }
  return candidates;
}();
static_assert(std::size(kPatterns) <= 32);

}  // namespace

RuleSet MatchRules(std::string_view line) {
  RuleSet rules = 0;
  if (line == kRadioFileLine) rules |= RuleBit(ElementRule::kRadioFile);
  if (line == kIpFileLine) rules |= RuleBit(ElementRule::kIpFile);
  const char* p = line.data();
  const char* const end = p + line.size();
  while (p < end) {
    const void* found = std::memchr(p, '<', static_cast<std::size_t>(end - p));
    if (found == nullptr) break;
    p = static_cast<const char*>(found) + 1;
    const std::string_view rest(p, static_cast<std::size_t>(end - p));
    if (rest.empty()) break;
    for (uint32_t candidates = kCandidates[static_cast<uint8_t>(rest[0])];
         candidates != 0; candidates &= candidates - 1) {
      const Pattern& pattern = kPatterns[std::countr_zero(candidates)];
      if (rest.starts_with(pattern.text)) rules |= RuleBit(pattern.rule);
    }
  }
  return rules;
}

}  // namespace tovalu
