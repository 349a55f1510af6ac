/*
 * Checks the message dialog's text helpers against tables of cases. The cases cover the 8-bit
 * conversion in each language group and the font face and charset per language. They also cover
 * the cancel and check box captions. For the UTF-8 reader they cover valid sequences, stray
 * Latin-1 bytes, overlong forms, surrogates and a sequence cut short.
 */
#include "transfer/dialog_text.h"

#include <gtest/gtest.h>

namespace tovalu {
namespace {

TEST(ConvertDialogText, EachLanguageReadsTheUpperHalfInItsCodePage) {
  struct Case {
    int language;
    char byte;
    char16_t unit;
  };
  const Case cases[] = {
      {11, '\xC0', u'\u0410'},                           // Cyrillic А
      {11, '\xFF', u'\u044F'},                           // я
      {11, '\xBF', u'\u00BF'},                           // below 0xC0: Latin-1
      {7, '\xA2', u'\u0386'},                            // Greek Ά
      {7, '\xC1', u'\u0391'},                            // Α
      {7, '\xA3', u'\u00A3'},   {8, '\x8A', u'\u0160'},  // Central European Š
      {20, '\xB9', u'\u0105'},                           // ą
      {12, '\xFE', u'\u0163'},                           // ţ
      {9, '\xE4', u'\u00E4'},    // not among the 52: Latin-1
      {15, '\xD0', u'\u011E'},   // Turkish Ğ
      {115, '\xFD', u'\u0131'},  // ı
      {15, '\xE7', u'\u00E7'},  {0, '\xFC', u'\u00FC'},  // German ü
      {1, '\x8A', u'\u008A'},  // every other language: Latin-1
      {3, '\xC0', u'\u00C0'},
  };
  for (const Case& c : cases) {
    // The byte is masked to 0xFF so that, where char is signed, a byte such as 0xC0 prints as c0
    // rather than as a negative number.
    SCOPED_TRACE(testing::Message()
                 << "language " << c.language << " byte 0x" << std::hex
                 << (static_cast<int>(c.byte) & 0xFF));
    // The leading 'a' also checks that a byte below 0x80 passes through unchanged next to the
    // converted one.
    EXPECT_EQ(ConvertDialogText(std::string("a") + c.byte, c.language),
              std::u16string(u"a") + c.unit);
  }
}

TEST(DialogFontFor, FaceAndCharacterSetFollowTheLanguage) {
  struct Case {
    int language;
    const char* name;
    int charset;
  };
  const Case cases[] = {
      {0, "MS Sans Serif", 1},    {1, "Arial", 1},
      {7, "Arial", 161},          {8, "MS Sans Serif", 238},
      {11, "MS Sans Serif", 204}, {115, "MS Sans Serif", 162},
      {21, "MS Sans Serif", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    // The parentheses keep the braced DialogFont as a single macro argument despite its comma.
    EXPECT_EQ(DialogFontFor(c.language), (DialogFont{c.name, c.charset}));
  }
}

TEST(CancelCaption, FollowsTheLanguageIndexWithCancelAsDefault) {
  EXPECT_EQ(CancelCaption(0), u"Abbruch");
  EXPECT_EQ(CancelCaption(1), u"Cancel");
  EXPECT_EQ(CancelCaption(10), u"Cancelar");
  EXPECT_EQ(CancelCaption(7), u"\u0391\u03BA\u03CD\u03C1\u03C9\u03C3\u03B7");
  EXPECT_EQ(CancelCaption(11), u"\u041E\u0442\u043C\u0435\u043D\u0430");
  EXPECT_EQ(CancelCaption(115), u"\u0130ptal");
  EXPECT_EQ(CancelCaption(21), u"Cancel\u00B7lar");
  // 22 matches no case, so it takes the default caption.
  EXPECT_EQ(CancelCaption(22), u"Cancel");
  EXPECT_EQ(CheckBoxCaption(0), u"Diese Meldung nicht mehr anzeigen");
  EXPECT_EQ(CheckBoxCaption(2), u"Don't show this message again");
}

}  // namespace
}  // namespace tovalu

namespace tovalu {
namespace {

TEST(ConvertUtf8DialogText, ReadsUtf8AndTakesStrayBytesAsLatin1) {
  struct Case {
    std::string bytes;
    std::u16string text;
  };
  // A stray byte keeps its Latin-1 value on its own, so a Latin-1 name still reads correctly
  // through the UTF-8 reader.
  const Case cases[] = {
      {"Empf\xC3\xA4nger", u"Empf\u00E4nger"},
      {"\xCE\x94\xE2\x82\xAC", u"\u0394\u20AC"},
      {"\xF0\x9F\x93\xBA", u"\U0001F4FA"},  // beyond the first plane
      {"Empf\xE4nger", u"Empf\u00E4nger"},   // a Latin-1 name
      {"\xC0\xAF", u"\u00C0\u00AF"},         // an overlong form
      {"\xED\xA0\x80", u"\u00ED\u00A0\u0080"},  // a surrogate
      {"end\xC3", u"end\u00C3"},             // cut short
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    EXPECT_EQ(ConvertUtf8DialogText(c.bytes), c.text);
  }
}

}  // namespace
}  // namespace tovalu
