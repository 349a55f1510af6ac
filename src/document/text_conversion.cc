// Both directions of the text conversion, byte by byte; runs of plain ASCII,
// the bulk of most texts, go through as blocks.
#include "document/text_conversion.h"

#include <bit>
#include <cstring>
#include <optional>

#include "document/stand_ins.h"
#include "support/le.h"

namespace tovalu {
namespace {

constexpr uint8_t Byte(char c) { return static_cast<uint8_t>(c); }

// The punctuation the records hold as single bytes, replaced before the walk.
struct Replacement {
  std::string_view from;
  std::string_view to;
};
constexpr Replacement kReplacements[] = {
    {"\xE2\x97\x8F", "\x95"},  // black circle: bullet
    {"\xE2\x80\xA2", "\x95"},  // bullet
    {"\xE2\x80\x94", "\x96"},  // em dash: dash
    {"\xE2\x80\x93", "-"},     // en dash
    {"\xC4\x8C", "C"},         // C with caron
};

// No replacement text can complete or start another pattern, so one pass
// over the text gives what replacing each pattern in turn gives.
std::string ReplacePunctuation(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    bool replaced = false;
    for (const Replacement& r : kReplacements) {
      if (text.substr(i).starts_with(r.from)) {
        out += r.to;
        i += r.from.size();
        replaced = true;
        break;
      }
    }
    if (!replaced) out += text[i++];
  }
  return out;
}

constexpr uint64_t kOnes = 0x0101010101010101;
constexpr uint64_t kHighs = 0x8080808080808080;

// The high bit of each byte of `word` that is not 0x01 to 0x7F. The lowest
// is exact: a zero byte sets its own in word - kOnes, and only it sends a
// borrow up to disturb the bytes above.
constexpr uint64_t NotPlainBits(uint64_t word) {
  return ((word - kOnes) | word) & kHighs;
}

// Nonzero when a byte of `word` is `c`.
constexpr uint64_t HasByte(uint64_t word, uint8_t c) {
  const uint64_t x = word ^ (kOnes * c);
  return (x - kOnes) & ~x & kHighs;
}

// True when a pattern's lead byte occurs, looked for a word at a time.
bool NeedsReplacement(std::string_view text) {
  auto has_lead = [&text](std::size_t at) {
    const uint64_t word = LoadLe<uint64_t>(text.data() + at);
    return (HasByte(word, 0xE2) | HasByte(word, 0xC4)) != 0;
  };
  std::size_t i = 0;
  for (; i + 8 <= text.size(); i += 8) {
    if (has_lead(i)) return true;
  }
  if (i == text.size()) return false;
  if (text.size() >= 8) return has_lead(text.size() - 8);  // overlaps
  for (; i < text.size(); ++i) {
    if (Byte(text[i]) == 0xE2 || Byte(text[i]) == 0xC4) return true;
  }
  return false;
}

// How many bytes from the start are 0x01 to 0x7F, which convert to
// themselves.
std::size_t PlainPrefix(std::string_view text) {
  std::size_t i = 0;
  for (; i + 8 <= text.size(); i += 8) {
    if (const uint64_t other =
            NotPlainBits(LoadLe<uint64_t>(text.data() + i))) {
      return i + std::countr_zero(other) / 8;
    }
  }
  if (i == text.size() || text.size() < 8) {
    while (i < text.size() && Byte(text[i]) - 1u < 0x7Fu) ++i;
    return i;
  }
  // The last word overlaps plain bytes, which set no bit and send no borrow.
  const std::size_t last = text.size() - 8;
  const uint64_t other = NotPlainBits(LoadLe<uint64_t>(text.data() + last));
  return other == 0 ? text.size() : last + std::countr_zero(other) / 8;
}

// Copies the plain bytes that lead the `size` bytes at `in` (the first is
// one) to `out`, eight at a time where there are eight, and returns how many
// it copied. Bytes past them may be written too: the output has room for
// `size` more, as no byte gives more than one.
std::size_t CopyPlainRun(const char* in, std::size_t size, char* out) {
  if (size < 8) {
    *out = *in;
    return 1;
  }
  const uint64_t word = LoadLe<uint64_t>(in);
  StoreLe(out, word);
  const uint64_t other = NotPlainBits(word);
  return other == 0 ? 8 : std::countr_zero(other) / 8;
}

// Writes what the pair (b1, b2) gives at `out` (one byte at most) and moves
// `out` past it. Returns false when b2 is not part of it and must be read
// again as the next byte.
bool PutPair(uint8_t b1, uint8_t b2, char*& out, uint8_t& marker) {
  auto put = [&out](unsigned value) {
    *out++ = static_cast<char>(static_cast<uint8_t>(value));
  };
  switch (b1) {
    case 0xC2:
      // The Latin-1 range comes through as itself; the no-break space reads
      // as the records' bullet.
      if (b2 == 0xA0) {
        put(0x95);
      } else if (b2 >= 0x80 && b2 <= 0xBF) {
        put(b2);
      } else if (b2 != 0xFF) {
        put(b2 + 0x40);
      }
      return true;
    case 0xC3:
      if (b2 != 0x98 && b2 != 0x99) put(b2 + 0x40);
      return true;
    case 0xC4:
      if (b2 == 0x9E) put('G');
      if (b2 == 0x9F) put('g');
      if (b2 == 0xB0) put('I');
      if (b2 == 0xB1) put('i');
      return true;
    case 0xC5:
      if (b2 == 0x9E || b2 == 0xA0) put('S');
      if (b2 == 0x9F || b2 == 0xA1) put('s');
      return true;
    case 0xCE:
      put(b2 + 0x30);
      marker = kGreekMarker;
      return true;
    case 0xCF:
      put(b2 + 0x70);
      marker = kGreekMarker;
      return true;
    case 0xD0:
      put(b2 + 0x30);
      marker = kCyrillicMarker;
      return true;
    case 0xD1:
      if (b2 == 0x91) {
        put(0xB8);
      } else if (b2 == 0x96) {
        put(0xB3);
      } else if (b2 == 0x97) {
        put(0xBF);
      } else {
        put(b2 + 0x70);
      }
      marker = kCyrillicMarker;
      return true;
    case 0xD8:
    case 0xD9:
      marker = kArabicMarker;
      return true;
    case 0xE2:
      return true;  // the sequence's third byte is read as a byte of its own
    default:
      put(b1);
      return false;
  }
}

}  // namespace

bool TextFromUtf8(std::string_view utf8, std::string& out) {
  const std::size_t plain = PlainPrefix(utf8);
  if (plain == utf8.size()) {
    out.assign(utf8);
    return false;
  }
  // What the byte walk below cannot hold gets its stand-in first.
  std::string stood_in;
  const bool changed = [&] {
    std::optional<std::string> rest = WithStandIns(utf8.substr(plain));
    if (!rest) return false;
    stood_in.reserve(plain + rest->size());
    stood_in.append(utf8.substr(0, plain));
    stood_in.append(*rest);
    utf8 = stood_in;
    return true;
  }();
  // The patterns start past the plain bytes and leave them where they are.
  std::string replaced;
  if (NeedsReplacement(utf8.substr(plain))) {
    replaced = ReplacePunctuation(utf8);
    utf8 = replaced;
  }
  // Every byte gives one byte at most, after the charset byte's place; the
  // common short text is converted on the stack.
  char small[256];
  std::string large;
  if (utf8.size() >= sizeof small) large.resize(utf8.size() + 1);
  char* const first = large.empty() ? small : large.data();
  std::memcpy(first + 1, utf8.data(), plain);
  char* o = first + 1 + plain;
  uint8_t marker = 0;
  const std::size_t n = utf8.size();
  for (std::size_t i = plain; i < n;) {
    const uint8_t b1 = Byte(utf8[i]);
    if (b1 - 1u < 0x7Fu) {  // the common run of plain bytes first
      const std::size_t run = CopyPlainRun(utf8.data() + i, n - i, o);
      o += run;
      i += run;
    } else if (b1 == 0x00 || b1 == 0xFF) {
      ++i;
    } else if (b1 <= 0x80 || i + 1 == n) {
      *o++ = utf8[i++];
    } else {
      i += PutPair(b1, Byte(utf8[i + 1]), o, marker) ? 2 : 1;
    }
  }
  first[0] = static_cast<char>(marker);
  const char* const start = marker == 0 ? first + 1 : first;
  out.assign(start, static_cast<std::size_t>(o - start));
  return changed;
}

std::string TextFromUtf8(std::string_view utf8) {
  std::string out;
  TextFromUtf8(utf8, out);
  return out;
}

void AppendUtf8FromText(std::string_view text, std::string& out) {
  text = text.substr(0, text.find('\0'));
  enum class Mapping { kLatin, kCyrillic, kGreek };
  Mapping mapping = Mapping::kLatin;
  if (!text.empty() && Byte(text[0]) == kCyrillicMarker) {
    mapping = Mapping::kCyrillic;
  }
  if (!text.empty() && Byte(text[0]) == kGreekMarker) mapping = Mapping::kGreek;
  // The first byte written is left out when it is 0x05 or lower (the charset
  // byte); control bytes before it are dropped anyway.
  std::size_t first = 0;
  while (first < text.size() && Byte(text[first]) >= 0x06 &&
         Byte(text[first]) < 0x20) {
    ++first;
  }
  if (first < text.size() && Byte(text[first]) <= 0x05) ++first;
  text.remove_prefix(first);

  auto put = [&out](unsigned lead, unsigned trail) {
    out += static_cast<char>(lead);
    out += static_cast<char>(static_cast<uint8_t>(trail));
  };
  for (char c : text) {
    const uint8_t b = Byte(c);
    if (b <= 0x05 || (b >= 0x20 && b < 0x80)) {
      out += c;
    } else if (b < 0x20) {
      continue;  // control bytes are dropped
    } else if (mapping != Mapping::kLatin && b < 0xB0) {
      // No letter of the alphabet lies here: its byte pair would not be
      // UTF-8.
      out += '?';
    } else if (mapping == Mapping::kCyrillic) {
      if (b == 0xB3) {
        put(0xD1, 0x96);
      } else if (b == 0xB8) {
        put(0xD1, 0x91);
      } else if (b == 0xBF) {
        put(0xD1, 0x97);
      } else if (b < 0xF0) {
        put(0xD0, b - 0x30);
      } else {
        put(0xD1, b - 0x70);
      }
    } else if (mapping == Mapping::kGreek) {
      if (b < 0xF0) {
        put(0xCE, b - 0x30);
      } else {
        put(0xCF, b - 0x70);
      }
    } else if (b == 0x95) {
      out += "\xE2\x80\xA2";  // bullet, which TextFromUtf8 reads as 0x95
    } else if (b == 0x96) {
      out += "\xE2\x80\x94";  // dash, which TextFromUtf8 reads as 0x96
    } else if (b <= 0xBF) {
      put(0xC2, b);
    } else {
      put(0xC3, b - 0x40);
    }
  }
}

std::string Utf8FromText(std::string_view text) {
  std::string out;
  out.reserve(text.size() * 2);
  AppendUtf8FromText(text, out);
  return out;
}

bool IsWellFormedUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<uint8_t>(text[i]);
    const std::size_t length = lead < 0x80                    ? 1
                               : lead >= 0xC2 && lead <= 0xDF ? 2
                               : lead >= 0xE0 && lead <= 0xEF ? 3
                               : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                              : 0;
    if (length == 0 || i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      if ((static_cast<uint8_t>(text[i + k]) & 0xC0) != 0x80) return false;
    }
    i += length;
  }
  return true;
}

}  // namespace tovalu
