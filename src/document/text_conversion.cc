// Both directions of the text conversion, byte by byte.
#include "document/text_conversion.h"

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

bool NeedsReplacement(std::string_view text) {
  for (char c : text) {
    if (Byte(c) == 0xE2 || Byte(c) == 0xC4) return true;
  }
  return false;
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

// True when every byte is 0x01 to 0x7F: the text converts to itself.
bool IsPlainAscii(std::string_view text) {
  constexpr uint64_t kOnes = 0x0101010101010101;
  constexpr uint64_t kHighs = 0x8080808080808080;
  std::size_t i = 0;
  // A zero byte sets its high bit in word - kOnes (and may disturb the bytes
  // above it, which no longer matter); without one, each byte is exact.
  for (; i + 8 <= text.size(); i += 8) {
    const uint64_t word = LoadLe<uint64_t>(text.data() + i);
    if (((word - kOnes) | word) & kHighs) return false;
  }
  for (; i < text.size(); ++i) {
    if (Byte(text[i]) - 1u >= 0x7Fu) return false;
  }
  return true;
}

void TextFromUtf8(std::string_view utf8, std::string& out) {
  if (IsPlainAscii(utf8)) {
    out.assign(utf8);
    return;
  }
  std::string replaced;
  if (NeedsReplacement(utf8)) {
    replaced = ReplacePunctuation(utf8);
    utf8 = replaced;
  }
  // Every byte gives one byte at most, after the charset byte's place; the
  // common short text is converted on the stack.
  char small[256];
  std::string large;
  if (utf8.size() >= sizeof small) large.resize(utf8.size() + 1);
  char* const first = large.empty() ? small : large.data();
  char* o = first + 1;
  uint8_t marker = 0;
  const std::size_t n = utf8.size();
  for (std::size_t i = 0; i < n;) {
    const uint8_t b1 = Byte(utf8[i]);
    if (b1 - 1u < 0x7Fu) {  // the common byte first
      *o++ = utf8[i++];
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
    if (b <= 0x05 || (b >= 0x20 && b <= 0x80)) {
      out += c;
    } else if (b < 0x20) {
      continue;  // control bytes are dropped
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

}  // namespace tovalu
