// The line scanners work on views of the line: the common lines are scanned
// without copying, and nothing outside the line is ever read.
#include "document/element_scan.h"

#include <algorithm>
#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tovalu {
namespace {

constexpr std::size_t kNone = std::string_view::npos;

// Where a value ends, or kNone; `has_close` when a ">" in it reads as a blank.
struct ValueEnd {
  std::size_t stop = kNone;
  bool has_close = false;
};

// True when a value ends at `at`: a '"' that the line read with "/>" and ">"
// as blanks shows followed by a blank.
bool IsValueEnd(std::string_view line, std::size_t at) {
  if (line[at] != '"' || at + 1 >= line.size()) return false;
  const char next = line[at + 1];
  return next == ' ' || next == '>' ||
         (next == '/' && at + 2 < line.size() && line[at + 2] == '>');
}

// True when the bytes at `at` are `name`; a plain loop, as names are a few
// bytes long.
bool NameAt(const char* at, std::string_view name) {
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (at[i] != name[i]) return false;
  }
  return true;
}

// FindFirstNameEquals for any line, a few bytes at a time.
std::size_t FindNameEquals(std::string_view line, std::string_view name) {
  const char* const begin = line.data();
  const char* const end = begin + line.size();
  // Each match ends in its own "=", so the first "=" that has `name` before
  // it and '"' after it ends the first match.
  for (const char* equals = FindByte(begin, end, '='); equals != end;
       equals = FindByte(equals + 1, end, '=')) {
    if (end - equals >= 2 && equals[1] == '"' &&
        static_cast<std::size_t>(equals - begin) >= name.size() &&
        NameAt(equals - name.size(), name)) {
      return static_cast<std::size_t>(equals - begin) - name.size();
    }
  }
  return kNone;
}

// The end of the value that starts at `start`: values are a few bytes long,
// and one pass finds both the end and any ">" before it.
ValueEnd FindValueEnd(std::string_view line, std::size_t start) {
  ValueEnd end;
  for (std::size_t at = start; at < line.size(); ++at) {
    if (IsValueEnd(line, at)) {
      end.stop = at;
      return end;
    }
    end.has_close |= line[at] == '>';
  }
  return {};
}

#if defined(__SSE2__)

inline __m128i Load16(const char* p) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

// FindFirstNameEquals for a line of at least `name.size() + 17` bytes and a
// name of one byte or more: sixteen starts at a time are tested for the name's
// first byte with `="` after the name, which leaves few to compare in full.
std::size_t FindNameEqualsWide(std::string_view line, std::string_view name) {
  const std::size_t n = name.size();
  const __m128i first = _mm_set1_epi8(name[0]);
  const __m128i equals = _mm_set1_epi8('=');
  const __m128i quote = _mm_set1_epi8('"');
  // The last window ends with a `="` that ends the line.
  const std::size_t last_base = line.size() - n - 17;
  for (std::size_t at = 0;; at += 16) {
    const std::size_t base = std::min(at, last_base);
    const char* const p = line.data() + base;
    const __m128i hits =
        _mm_and_si128(_mm_and_si128(_mm_cmpeq_epi8(Load16(p), first),
                                    _mm_cmpeq_epi8(Load16(p + n), equals)),
                      _mm_cmpeq_epi8(Load16(p + n + 1), quote));
    // The last window may overlap starts already tested.
    uint32_t starts = static_cast<uint32_t>(_mm_movemask_epi8(hits)) >>
                      (at - base) << (at - base);
    for (; starts != 0; starts &= starts - 1) {
      const std::size_t start = base + std::countr_zero(starts);
      if (NameAt(line.data() + start, name)) return start;
    }
    if (base == last_base) return kNone;
  }
}

#endif

// Where the first `name="` on `line` starts, or kNone. The blanks that stand
// in for "/>" and ">" cannot take part in a match, so it is the first in the
// read line too.
std::size_t FindFirstNameEquals(std::string_view line, std::string_view name) {
#if defined(__SSE2__)
  if (!name.empty() && line.size() >= name.size() + 17) {
    return FindNameEqualsWide(line, name);
  }
#endif
  return FindNameEquals(line, name);
}

}  // namespace

ElementParts ElementText(std::string_view line) {
  return ScanElement(line, [](const char*) { return false; });
}

std::string_view AttributeValueView(std::string_view line,
                                    std::string_view name,
                                    std::string& storage) {
  const std::size_t match = FindFirstNameEquals(line, name);
  if (match == kNone) return {};
  const std::size_t start = match + name.size() + 2;
  const ValueEnd end = FindValueEnd(line, start);
  if (end.stop == kNone) return {};
  const std::string_view value = line.substr(start, end.stop - start);
  if (!end.has_close) return value;
  storage.clear();
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (value[i] == '/' && i + 1 < value.size() && value[i + 1] == '>') {
      storage += ' ';
      ++i;
    } else {
      storage += value[i] == '>' ? ' ' : value[i];
    }
  }
  return storage;
}

std::string AttributeValue(std::string_view line, std::string_view name) {
  std::string storage;
  return std::string(AttributeValueView(line, name, storage));
}

}  // namespace tovalu
