#include "document/stand_ins.h"

#include <algorithm>
#include <array>

namespace tovalu {
namespace {

constexpr std::string_view kUnknown = "?";

// Latin Extended-A, U+0100 to U+017F, by code point; empty where the byte
// conversion decides (Č, Ğ, ğ, İ, ı, Ş, ş, Š, š). Hungarian's double acutes
// become the umlauts that Latin-1 has.
constexpr std::array<std::string_view, 0x80> kLatinExtendedA = {
    "A",  "a",  "A", "a", "A", "a", "C", "c", "C", "c", "C", "c", "",  "c",
    "D",  "d",  "D", "d", "E", "e", "E", "e", "E", "e", "E", "e", "E", "e",
    "G",  "g",  "",  "",  "G", "g", "G", "g", "H", "h", "H", "h", "I", "i",
    "I",  "i",  "I", "i", "I", "i", "",  "",  "IJ", "ij", "J", "j", "K", "k",
    "k",  "L",  "l", "L", "l", "L", "l", "L", "l", "L", "l", "N", "n", "N",
    "n",  "N",  "n", "'n", "N", "n", "O", "o", "O", "o", "\xC3\x96", "\xC3\xB6",
    "OE", "oe", "R", "r", "R", "r", "R", "r", "S", "s", "S", "s", "",  "",
    "",   "",   "T", "t", "T", "t", "T", "t", "U", "u", "U", "u", "U", "u",
    "U",  "u",  "\xC3\x9C", "\xC3\xBC", "U", "u", "W", "w", "Y", "y", "Y",
    "Z",  "z",  "Z", "z", "Z", "z", "s"};

struct StandIn {
  char32_t code_point;
  std::string_view text;
};

// Everything else that has a stand-in, in code-point order.
constexpr StandIn kStandIns[] = {
    {0x018F, "E"},          {0x01CD, "A"},  {0x01CE, "a"},
    {0x01CF, "I"},          {0x01D0, "i"},  {0x01D1, "O"},
    {0x01D2, "o"},          {0x01D3, "U"},  {0x01D4, "u"},
    {0x0218, "S"},          {0x0219, "s"},  {0x021A, "T"},
    {0x021B, "t"},          {0x0259, "e"},  {0x02BC, "'"},
    {0x02C6, "^"},          {0x02DC, "~"},
    // Cyrillic letters the Windows-1251 arrangement of the records mixes up
    // with і, ё and ї, or has no place for: the nearest Russian letters.
    {0x0403, "\xD0\x93"},   // Ѓ → Г
    {0x0408, "J"},          // Ј
    {0x040F, "\xD0\x94\xD0\xB6"},  // Џ → Дж
    {0x0450, "\xD0\xB5"},   // ѐ → е
    {0x0452, "\xD0\xB4"},   // ђ → д
    {0x0453, "\xD0\xB3"},   // ѓ → г
    {0x0454, "\xD0\xB5"},   // є → е
    {0x0455, "s"},          // ѕ
    {0x0458, "j"},          // ј
    {0x0459, "\xD0\xBB\xD1\x8C"},  // љ → ль
    {0x045A, "\xD0\xBD\xD1\x8C"},  // њ → нь
    {0x045B, "\xD1\x87"},   // ћ → ч
    {0x045C, "\xD0\xBA"},   // ќ → к
    {0x045D, "\xD0\xB8"},   // ѝ → и
    {0x045E, "\xD1\x83"},   // ў → у
    {0x045F, "\xD0\xB4\xD0\xB6"},  // џ → дж
    {0x0490, "\xD0\x93"},   // Ґ → Г
    {0x0491, "\xD0\xB3"},   // ґ → г
    {0x0492, "\xD0\x93"},   // Ғ → Г
    {0x0493, "\xD0\xB3"},   // ғ → г
    {0x049A, "\xD0\x9A"},   // Қ → К
    {0x049B, "\xD0\xBA"},   // қ → к
    {0x04A2, "\xD0\x9D"},   // Ң → Н
    {0x04A3, "\xD0\xBD"},   // ң → н
    {0x04AE, "\xD0\xA3"},   // Ү → У
    {0x04AF, "\xD1\x83"},   // ү → у
    {0x04B0, "\xD0\xA3"},   // Ұ → У
    {0x04B1, "\xD1\x83"},   // ұ → у
    {0x04BA, "\xD0\xA5"},   // Һ → Х
    {0x04BB, "\xD1\x85"},   // һ → х
    {0x04D8, "\xD0\x90"},   // Ә → А
    {0x04D9, "\xD0\xB0"},   // ә → а
    {0x04E8, "\xD0\x9E"},   // Ө → О
    {0x04E9, "\xD0\xBE"},   // ө → о
    {0x2010, "-"},          {0x2011, "-"},  {0x2012, "-"},
    {0x2015, "-"},          {0x2016, "||"}, {0x2018, "'"},
    {0x2019, "'"},          {0x201A, "'"},  {0x201B, "'"},
    {0x201C, "\""},         {0x201D, "\""}, {0x201E, "\""},
    {0x201F, "\""},         {0x2020, "+"},  {0x2021, "+"},
    {0x2026, "..."},        {0x2030, "%o"}, {0x2032, "'"},
    {0x2033, "\""},         {0x2039, "<"},  {0x203A, ">"},
    {0x2044, "/"},          {0x20A4, "L"},  {0x20AC, "EUR"},
    {0x20B4, "UAH"},        {0x20BA, "TL"}, {0x20BD, "RUB"},
    {0x2116, "No"},         {0x2122, "TM"}, {0x2212, "-"},
    {0xFEFF, ""},
};

constexpr bool Sorted() {
  for (std::size_t i = 1; i < std::size(kStandIns); ++i) {
    if (kStandIns[i - 1].code_point >= kStandIns[i].code_point) return false;
  }
  return true;
}
static_assert(Sorted(), "binary search needs the table in code-point order");

// Code points the byte conversion holds as they are.
bool ByteConversionHolds(char32_t c) {
  if (c < 0x100) return true;  // ASCII and the Latin-1 range
  switch (c) {
    case 0x010C:  // Č
    case 0x011E:  // Ğ
    case 0x011F:
    case 0x0130:  // İ
    case 0x0131:
    case 0x015E:  // Ş
    case 0x015F:
    case 0x0160:  // Š
    case 0x0161:
    case 0x2013:  // the en dash, the em dash and the bullets
    case 0x2014:
    case 0x2022:
    case 0x25CF:
      return true;
    default:
      break;
  }
  if (c >= 0x0370 && c <= 0x03FF) return true;  // Greek
  if (c >= 0x0400 && c <= 0x044F) {             // Cyrillic but Ѓ, Ј and Џ
    return c != 0x0403 && c != 0x0408 && c != 0x040F;
  }
  if (c == 0x0451 || c == 0x0456 || c == 0x0457) return true;  // ё, і, ї
  if (c >= 0x0600 && c <= 0x067F) return true;  // Arabic, dropped
  return false;
}

// The code point of the well-formed UTF-8 sequence at the start of `text`
// and its length; length 0 when the first byte starts none.
struct Decoded {
  char32_t code_point = 0;
  std::size_t length = 0;
};

Decoded Decode(std::string_view text) {
  const auto byte = [&text](std::size_t i) {
    return static_cast<uint8_t>(text[i]);
  };
  const uint8_t b = byte(0);
  std::size_t length = 0;
  char32_t c = 0;
  if (b < 0x80) return {b, 1};
  if (b >= 0xC2 && b <= 0xDF) {
    length = 2;
    c = b & 0x1F;
  } else if (b >= 0xE0 && b <= 0xEF) {
    length = 3;
    c = b & 0x0F;
  } else if (b >= 0xF0 && b <= 0xF4) {
    length = 4;
    c = b & 0x07;
  } else {
    return {};
  }
  if (text.size() < length) return {};
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return {};
    c = (c << 6) | (byte(i) & 0x3F);
  }
  // Overlong forms, surrogates and code points past U+10FFFF.
  if ((length == 3 && c < 0x800) || (length == 4 && c < 0x10000) ||
      (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) {
    return {};
  }
  return {c, length};
}

}  // namespace

std::optional<std::string_view> StandInFor(char32_t c) {
  if (ByteConversionHolds(c)) return std::nullopt;
  if (c >= 0x0100 && c <= 0x017F) return kLatinExtendedA[c - 0x0100];
  // Arabic letters past the range the records take are dropped as those are:
  // an Arabic letter stands in, which the conversion drops and marks.
  if (c >= 0x0680 && c <= 0x06FF) return "\xD8\xA7";
  if ((c >= 0x2000 && c <= 0x200F) || c == 0x202F || c == 0x205F) {
    return c >= 0x200B ? "" : " ";  // spaces; zero-width marks go
  }
  const auto found = std::lower_bound(
      std::begin(kStandIns), std::end(kStandIns), c,
      [](const StandIn& s, char32_t code) { return s.code_point < code; });
  if (found != std::end(kStandIns) && found->code_point == c) {
    return found->text;
  }
  return kUnknown;
}

std::optional<std::string> WithStandIns(std::string_view utf8) {
  std::optional<std::string> out;
  std::size_t copied = 0;  // bytes of `utf8` already in `out` or kept
  for (std::size_t i = 0; i < utf8.size();) {
    if (static_cast<uint8_t>(utf8[i]) < 0x80) {
      ++i;
      continue;
    }
    const Decoded decoded = Decode(utf8.substr(i));
    std::optional<std::string_view> stand_in =
        decoded.length == 0 ? kUnknown : StandInFor(decoded.code_point);
    const std::size_t length = std::max<std::size_t>(decoded.length, 1);
    if (stand_in) {
      if (!out) out.emplace().reserve(utf8.size());
      out->append(utf8.substr(copied, i - copied));
      out->append(*stand_in);
      copied = i + length;
    }
    i += length;
  }
  if (out) out->append(utf8.substr(copied));
  return out;
}

}  // namespace tovalu
