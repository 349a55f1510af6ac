// Every pattern but the two separator lines starts with "<", so a line is
// matched by looking only behind each of its "<".
#include "document/element_rules.h"

#include <algorithm>
#include <array>
#include <bit>

#include "document/document_set.h"
#include "support/le.h"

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

// For each byte, the patterns whose byte `k` it is (bits for indices into
// kPatterns). Every pattern has at least two bytes.
template <std::size_t k>
constexpr auto kPatternsWithByte = [] {
  std::array<uint32_t, 256> patterns{};
  for (std::size_t i = 0; i < std::size(kPatterns); ++i) {
    static_assert(k < 2);
    patterns[static_cast<uint8_t>(kPatterns[i].text[k])] |= uint32_t{1} << i;
  }
  return patterns;
}();
static_assert(std::size(kPatterns) <= 32);
static_assert(std::ranges::all_of(kPatterns, [](const Pattern& pattern) {
  return pattern.text.size() >= 2;
}));

// The rules among `candidates` whose pattern is the start of the `size`
// bytes at `after`.
RuleSet RulesOf(uint32_t candidates, const char* after, std::size_t size) {
  const char* const end = after + size;
  // The bytes, zero beyond the line, as two words.
  uint64_t bytes[2] = {0, 0};
  if (size >= 16) {
    bytes[0] = LoadLe<uint64_t>(after);
    bytes[1] = LoadLe<uint64_t>(after + 8);
  } else if (size >= 8) {
    bytes[0] = LoadLe<uint64_t>(after);
    // The line's last word without the bytes that are in the first.
    if (size > 8) bytes[1] = LoadLe<uint64_t>(end - 8) >> (8 * (16 - size));
  } else {
    for (std::size_t i = 0; i < size; ++i) {
      bytes[0] |= uint64_t{static_cast<uint8_t>(after[i])} << (8 * i);
    }
  }
  RuleSet rules = 0;
  for (; candidates != 0; candidates &= candidates - 1) {
    const PackedPattern& pattern =
        kPackedPatterns[std::countr_zero(candidates)];
    if (pattern.size <= size &&
        ((bytes[0] ^ pattern.bytes[0]) & pattern.mask[0]) == 0 &&
        ((bytes[1] ^ pattern.bytes[1]) & pattern.mask[1]) == 0) {
      rules |= pattern.rule;
    }
  }
  return rules;
}

// The rules whose pattern follows the "<" at `open`. Most "<" start no
// pattern, which their first two bytes show.
inline RuleSet RulesAt(const char* open, const char* end) {
  const char* const after = open + 1;
  if (end - after < 2) return 0;
  const uint32_t candidates =
      kPatternsWithByte<0>[static_cast<uint8_t>(after[0])] &
      kPatternsWithByte<1>[static_cast<uint8_t>(after[1])];
  if (candidates == 0) return 0;
  return RulesOf(candidates, after, static_cast<std::size_t>(end - after));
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
