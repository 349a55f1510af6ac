// Every pattern but the two separator lines starts with "<", so a line is
// matched by looking only behind each of its "<".
#include "document/element_rules.h"

#include <algorithm>
#include <array>
#include <bit>

#include "document/document_set.h"
#include "support/le.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

#if defined(__SSE2__)
// The lines of 16 to 64 bytes, most of the receiver's, are scanned in one
// pass: the places of every "<" and ">" become bits, and the element is read
// off them as ScanElement reads it (the first angle, the first ">", then each
// "<" in order).
constexpr std::size_t kShortestMarked = 16;
constexpr std::size_t kLongestMarked = 64;

struct AngleMarks {
  uint64_t opens = 0;   // bit n: byte n is "<"
  uint64_t closes = 0;  // bit n: byte n is ">"
};

// Only bytes of the line are loaded: the last load ends at the line's end and
// drops the bytes it shares with the one before.
AngleMarks MarkAngles(const char* begin, std::size_t size) {
  const __m128i open = _mm_set1_epi8('<');
  const __m128i close = _mm_set1_epi8('>');
  AngleMarks marks;
  for (std::size_t at = 0; at < size; at += 16) {
    const std::size_t load_at = std::min(at, size - 16);
    const __m128i bytes =
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(begin + load_at));
    const std::size_t seen = at - load_at;
    const uint64_t opens =
        static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, open)));
    const uint64_t closes =
        static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, close)));
    marks.opens |= opens >> seen << at;
    marks.closes |= closes >> seen << at;
  }
  return marks;
}

RuleSet MatchMarkedLine(std::string_view line, ElementParts& parts) {
  const AngleMarks marks = MarkAngles(line.data(), line.size());
  const char* const begin = line.data();
  const char* const end = begin + line.size();
  parts = {};
  // Without a ">" there is neither tag nor content; the tag needs a "<"
  // before the first ">".
  bool content_wanted = marks.closes != 0;
  const std::size_t close = content_wanted ? std::countr_zero(marks.closes) : 0;
  if (content_wanted && marks.opens != 0 &&
      static_cast<std::size_t>(std::countr_zero(marks.opens)) < close) {
    const std::size_t open = std::countr_zero(marks.opens);
    parts.tag = line.substr(open + 1, close - open - 1);
  }
  RuleSet rules = 0;
  for (uint64_t opens = marks.opens; opens != 0; opens &= opens - 1) {
    const std::size_t at = std::countr_zero(opens);
    rules |= RulesAt(begin + at, end);
    if (content_wanted && at > close &&
        element_scan_internal::IsEndTag(line, begin + at, parts.tag)) {
      parts.content = line.substr(close + 1, at - close - 1);
      content_wanted = false;
    }
  }
  return rules;
}
#endif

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
#if defined(__SSE2__)
  if (line.size() >= kShortestMarked && line.size() <= kLongestMarked) {
    return rules | MatchMarkedLine(line, parts);
  }
#endif
  const char* const end = line.data() + line.size();
  parts = ScanElement(line, [&rules, end](const char* open) {
    rules |= RulesAt(open, end);
    return true;
  });
  return rules;
}

}  // namespace tovalu
