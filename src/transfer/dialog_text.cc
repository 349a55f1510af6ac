// Code pages, fonts and captions of the message dialog.
#include "transfer/dialog_text.h"

#include <array>
#include <cstdint>

namespace tovalu {
namespace {

// The characters of Windows-1250 that differ from Latin-1 at the bytes the
// Central European languages use.
struct CodePoint {
  // A byte of the code page's upper half, 0x80 to 0xFF.
  uint8_t byte;
  // The UTF-16 unit that byte reads as in place of its Latin-1 value.
  char16_t unit;
};
// Lists only the bytes that differ. Every other upper byte keeps its Latin-1 value through
// Latin1Except.
constexpr std::array<CodePoint, 52> kCentralEuropean = {{
    {0x8A, u'\u0160'}, {0x8C, u'\u015A'}, {0x8D, u'\u0164'}, {0x8E, u'\u017D'},
    {0x8F, u'\u0179'}, {0x9A, u'\u0161'}, {0x9C, u'\u015B'}, {0x9D, u'\u0165'},
    {0x9E, u'\u017E'}, {0x9F, u'\u017A'}, {0xA3, u'\u0141'}, {0xA5, u'\u0104'},
    {0xAA, u'\u015E'}, {0xAF, u'\u017B'}, {0xB3, u'\u0142'}, {0xB9, u'\u0105'},
    {0xBA, u'\u015F'}, {0xBC, u'\u013D'}, {0xBE, u'\u013E'}, {0xBF, u'\u017C'},
    {0xC0, u'\u0154'}, {0xC3, u'\u0102'}, {0xC5, u'\u0139'}, {0xC6, u'\u0106'},
    {0xC8, u'\u010C'}, {0xCA, u'\u0118'}, {0xCC, u'\u011A'}, {0xCF, u'\u010E'},
    {0xD0, u'\u0110'}, {0xD1, u'\u0143'}, {0xD2, u'\u0147'}, {0xD5, u'\u0150'},
    {0xD8, u'\u0158'}, {0xD9, u'\u016E'}, {0xDB, u'\u0170'}, {0xDE, u'\u0162'},
    {0xE0, u'\u0155'}, {0xE3, u'\u0103'}, {0xE5, u'\u013A'}, {0xE6, u'\u0107'},
    {0xE8, u'\u010D'}, {0xEA, u'\u0119'}, {0xEC, u'\u011B'}, {0xEF, u'\u010F'},
    {0xF0, u'\u0111'}, {0xF1, u'\u0144'}, {0xF2, u'\u0148'}, {0xF5, u'\u0151'},
    {0xF8, u'\u0159'}, {0xF9, u'\u016F'}, {0xFB, u'\u0171'}, {0xFE, u'\u0163'},
}};

// The Turkish exceptions, laid over Latin-1 in the same way.
constexpr std::array<CodePoint, 6> kTurkish = {{
    {0xD0, u'\u011E'},
    {0xDD, u'\u0130'},
    {0xDE, u'\u015E'},
    {0xF0, u'\u011F'},
    {0xFD, u'\u0131'},
    {0xFE, u'\u015F'},
}};

// The upper half of a code page: Latin-1 with the given exceptions.
using UpperHalf = std::array<char16_t, 128>;

// Starts from the Latin-1 identity, where upper byte b reads as unit b, and then overwrites each
// exception at index byte - 0x80. For example, 0x8A lands at index 10. Evaluated at compile time
// for the tables below.
template <std::size_t N>
constexpr UpperHalf Latin1Except(const std::array<CodePoint, N>& exceptions) {
  UpperHalf table{};
  for (std::size_t i = 0; i < table.size(); ++i) {
    table[i] = static_cast<char16_t>(0x80 + i);
  }
  for (const CodePoint& point : exceptions)
    table[point.byte - 0x80] = point.unit;
  return table;
}

// An empty exception list leaves the plain identity, which the Greek and Cyrillic tables start
// from.
constexpr UpperHalf kLatin1 = Latin1Except(std::array<CodePoint, 0>{});
constexpr UpperHalf kCentralEuropeanHalf = Latin1Except(kCentralEuropean);
constexpr UpperHalf kTurkishHalf = Latin1Except(kTurkish);

// Bytes 0xB0 to 0xFF move by a fixed offset, so 0xC1 + 0x2D0 gives 0x391. Byte 0xA2 is the single
// change below 0xB0; the rest of 0x80 to 0xAF stays Latin-1.
constexpr UpperHalf GreekHalf() {
  UpperHalf table = kLatin1;
  table[0xA2 - 0x80] = u'\u0386';
  for (int byte = 0xB0; byte <= 0xFF; ++byte) {
    table[byte - 0x80] = static_cast<char16_t>(byte + 0x2D0);
  }
  return table;
}
constexpr UpperHalf kGreekHalf = GreekHalf();

// Bytes 0xC0 to 0xFF move by 0x350, so 0xC0 gives 0x410 and 0xFF gives 0x44F. Bytes below 0xC0
// stay Latin-1.
constexpr UpperHalf CyrillicHalf() {
  UpperHalf table = kLatin1;
  for (int byte = 0xC0; byte <= 0xFF; ++byte) {
    table[byte - 0x80] = static_cast<char16_t>(byte + 0x350);
  }
  return table;
}
constexpr UpperHalf kCyrillicHalf = CyrillicHalf();

// Shared by UpperHalfOf and DialogFontFor, so the text's code page and the font's charset follow
// the same groups.
bool IsCentralEuropean(int language) {
  return language == 8 || language == 9 || language == 12 || language == 19 ||
         language == 20;
}
bool IsTurkish(int language) { return language == 15 || language == 115; }

// Any language in no group, including unknown or negative numbers, reads as Latin-1.
const UpperHalf& UpperHalfOf(int language) {
  if (language == 7) return kGreekHalf;
  if (language == 11) return kCyrillicHalf;
  if (IsCentralEuropean(language)) return kCentralEuropeanHalf;
  if (IsTurkish(language)) return kTurkishHalf;
  return kLatin1;
}

}  // namespace

std::u16string ConvertDialogText(std::string_view bytes, int language) {
  const UpperHalf& upper = UpperHalfOf(language);
  std::u16string text;
  text.reserve(bytes.size());
  // Each byte gives exactly one UTF-16 unit, so the result has the input's length. Bytes below
  // 0x80 pass through unchanged.
  for (const char c : bytes) {
    const auto byte = static_cast<uint8_t>(c);
    text += byte < 0x80 ? static_cast<char16_t>(byte) : upper[byte - 0x80];
  }
  return text;
}

std::u16string ConvertUtf8DialogText(std::string_view bytes) {
  std::u16string text;
  text.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size();) {
    const auto lead = static_cast<uint8_t>(bytes[i]);
    // The lead's high bits give the sequence length: 110xxxxx gives 2, 1110xxxx gives 3 and
    // 11110xxx gives 4. A continuation byte, or 0xF8 and above, in lead position gives 0.
    const int length = lead < 0x80           ? 1
                       : (lead >> 5) == 0x06 ? 2
                       : (lead >> 4) == 0x0E ? 3
                       : (lead >> 3) == 0x1E ? 4
                                             : 0;
    // Keeps the lead's payload bits: 5, 4 or 3 for the 2-, 3- and 4-byte forms. For length 0 the
    // value is unused, because valid is already false.
    char32_t point = length == 1   ? lead
                     : length == 2 ? (lead & 0x1Fu)
                     : length == 3 ? (lead & 0x0Fu)
                                   : (lead & 0x07u);
    // The whole sequence must fit in the remaining bytes, so a lead at the very end falls back to
    // Latin-1.
    bool valid = length > 0 && i + static_cast<std::size_t>(length) <= bytes.size();
    for (int k = 1; valid && k < length; ++k) {
      const auto next = static_cast<uint8_t>(bytes[i + static_cast<std::size_t>(k)]);
      valid = (next & 0xC0) == 0x80;
      // Each continuation byte adds six bits. For C3 A4: (0x03 << 6) | 0x24 = 0xE4.
      point = (point << 6) | (next & 0x3Fu);
    }
    // Overlong forms, surrogates and points beyond Unicode are no UTF-8.
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    // kSmallest, indexed by length, rejects overlong forms. C0 AF decodes to 0x2F, which is below
    // 0x80, so it fails.
    valid = valid && point >= kSmallest[length] && point <= 0x10FFFF &&
            (point < 0xD800 || point > 0xDFFF);
    // An invalid sequence emits only its lead byte as Latin-1 and advances one byte, so the bytes
    // after it are read afresh; ED A0 80 thus gives three units.
    if (!valid) {
      text += static_cast<char16_t>(lead);
      ++i;
      continue;
    }
    // A code point beyond the first plane becomes a surrogate pair. For U+1F4FA, subtracting
    // 0x10000 leaves 0xF4FA. That gives 0xD800 + 0x3D = 0xD83D and 0xDC00 + 0xFA = 0xDCFA.
    if (point >= 0x10000) {
      point -= 0x10000;
      text += static_cast<char16_t>(0xD800 + (point >> 10));
      text += static_cast<char16_t>(0xDC00 + (point & 0x3FF));
    } else {
      text += static_cast<char16_t>(point);
    }
    i += static_cast<std::size_t>(length);
  }
  return text;
}

DialogFont DialogFontFor(int language) {
  DialogFont font;
  // Languages 1 to 7 take Arial; 0, 8 and above, and negative numbers take MS Sans Serif.
  font.name = language >= 1 && language <= 7 ? "Arial" : "MS Sans Serif";
  // Checks the charset in the same groups as UpperHalfOf, so the font's script matches the text
  // ConvertDialogText produced.
  if (language == 7) {
    font.charset = 161;  // Greek
  } else if (IsCentralEuropean(language)) {
    font.charset = 238;  // Eastern European
  } else if (language == 11) {
    font.charset = 204;  // Cyrillic
  } else if (IsTurkish(language)) {
    font.charset = 162;  // Turkish
  } else {
    font.charset = 1;  // the default set
  }
  return font;
}

std::u16string CancelCaption(int language_index) {
  // Languages with the same caption share a case: 5 and 10, 8 and 9, 13 and 16, 19 and 20.
  // Language 1 and any number not listed give Cancel.
  switch (language_index) {
    case 0:
      return u"Abbruch";
    case 2:
      return u"Annulla";
    case 3:
      return u"Annuleren";
    case 4:
      return u"Annuler";
    case 5:
    case 10:
      return u"Cancelar";
    case 6:
      return u"Avbryt";
    case 7:
      return u"\u0391\u03BA\u03CD\u03C1\u03C9\u03C3\u03B7";
    case 8:
    case 9:
      return u"Storno";
    case 11:
      return u"\u041E\u0442\u043C\u0435\u043D\u0430";
    case 12:
      return u"Przerwij";
    case 13:
    case 16:
      return u"Annuller";
    case 14:
      return u"M\u00E9gsem";
    case 15:
      return u"Vazge\u00E7";
    case 17:
      return u"Anulare";
    case 18:
      return u"Kumota";
    case 19:
    case 20:
      return u"Odustani";
    case 21:
      return u"Cancel\u00B7lar";
    case 115:
      return u"\u0130ptal";
    default:
      return u"Cancel";
  }
}

std::u16string CheckBoxCaption(int language) {
  return language == 0 ? u"Diese Meldung nicht mehr anzeigen"
                       : u"Don't show this message again";
}

}  // namespace tovalu
