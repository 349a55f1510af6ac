// Every pattern but the two separator lines starts with "<", so a line is
// matched by looking only behind each of its "<".
#include "document/element_rules.h"

#include <algorithm>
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

// The patterns as 16 bytes to compare with a line's 16 bytes after a "<",
// under a mask that covers the pattern's length.
struct PackedPattern {
  uint64_t bytes[2];
  uint64_t mask[2];
  std::size_t size;
  RuleSet rule;
};
static_assert(std::ranges::all_of(kPatterns, [](const Pattern& pattern) {
  return pattern.text.size() <= 16;
}));

constexpr auto kPackedPatterns = [] {
  std::array<PackedPattern, std::size(kPatterns)> packed{};
  for (std::size_t i = 0; i < std::size(kPatterns); ++i) {
    const std::string_view text = kPatterns[i].text;
    packed[i].size = text.size();
    packed[i].rule = RuleBit(kPatterns[i].rule);
    for (std::size_t k = 0; k < text.size(); ++k) {
      packed[i].bytes[k / 8] |= uint64_t{static_cast<uint8_t>(text[k])}
                                << (8 * (k % 8));
      packed[i].mask[k / 8] |= uint64_t{0xFF} << (8 * (k % 8));
    }
  }
  return packed;
}();

// For each byte, the patterns that start with it (indices into kPatterns).
constexpr auto kCandidates = [] {
  std::array<uint32_t, 256> candidates{};
  for (std::size_t i = 0; i < std::size(kPatterns); ++i) {
    candidates[static_cast<uint8_t>(kPatterns[i].text[0])] |= uint32_t{1} << i;
  }
  return candidates;
}();
static_assert(std::size(kPatterns) <= 32);

// The rules whose pattern follows the "<" at `open`.
RuleSet RulesAt(const char* open, const char* end) {
  const char* const after = open + 1;
  uint32_t candidates =
      after < end ? kCandidates[static_cast<uint8_t>(*after)] : 0;
  if (candidates == 0) return 0;
  const std::size_t size = static_cast<std::size_t>(end - after);
  uint64_t bytes[2] = {0, 0};
  std::memcpy(bytes, after, std::min<std::size_t>(size, sizeof bytes));
  RuleSet rules = 0;
  for (; candidates != 0; candidates &= candidates - 1) {
    const PackedPattern& pattern = kPackedPatterns[std::countr_zero(candidates)];
    if (pattern.size <= size &&
        ((bytes[0] ^ pattern.bytes[0]) & pattern.mask[0]) == 0 &&
        ((bytes[1] ^ pattern.bytes[1]) & pattern.mask[1]) == 0) {
      rules |= pattern.rule;
    }
  }
  return rules;
}

RuleSet SeparatorRules(std::string_view line) {
  if (line == kRadioFileLine) return RuleBit(ElementRule::kRadioFile);
  if (line == kIpFileLine) return RuleBit(ElementRule::kIpFile);
  return 0;
}

}  // namespace

RuleSet MatchRules(std::string_view line) {
  ElementParts parts;
  return MatchRules(line, parts);
}

RuleSet MatchRules(std::string_view line, ElementParts& parts) {
  RuleSet rules = SeparatorRules(line);
  const char* const end = line.data() + line.size();
  parts = ScanElement(line, [&rules, end](const char* open) {
    rules |= RulesAt(open, end);
    return true;
  });
  return rules;
}

}  // namespace tovalu
