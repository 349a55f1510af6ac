#include "document/text_conversion.h"

#include <gtest/gtest.h>

#include <string>

namespace tovalu {
namespace {

std::string Hex(std::string_view bytes) {
  std::string out;
  char buffer[4];
  for (char c : bytes) {
    std::snprintf(buffer, sizeof buffer, "%02X ", static_cast<uint8_t>(c));
    out += buffer;
  }
  return out;
}

struct Case {
  std::string_view input, output;
};

TEST(TextFromUtf8, MapsEachSequence) {
  const Case cases[] = {
      {"Das Erste HD", "Das Erste HD"},
      {"", ""},
      // Cyrillic sets marker 1: D0 9F D1 80 ("Пр").
      {"\xD0\x9F\xD1\x80", "\x01\xCF\xF0"},
      {"\xD1\x91\xD1\x96\xD1\x97", "\x01\xB8\xB3\xBF"},  // ё і ї
      // Greek sets marker 3: CE 91 ("Α"), CF 80 ("π").
      {"\xCE\x91\xCF\x80", "\x03\xC1\xF0"},
      // Arabic letters are dropped but set marker 2.
      {"A\xD8\xA7\xD9\x84",
       "\x02"
       "A"},
      // Latin-1 letters: C3 b2 -> b2 + 0x40, except C3 98 and C3 99.
      {"M\xC3\xBCnchen", "M\xFCnchen"},
      {"\xC3\x98\xC3\x99x", "x"},
      // C2 b2: the Latin-1 character itself; A0 reads as the bullet byte.
      {"\xC2\xA9 \xC2\xA3 \xC2\xBF", "\xA9 \xA3 \xBF"},
      {"\xC2\x86\xC2\x87\xC2\xAB\xC2\xB0\xC2\xBB", "\x86\x87\xAB\xB0\xBB"},
      {"a\xC2\xA0"
       "b",
       "a\x95"
       "b"},
      // Bytes that are no well-formed UTF-8 each read as "?".
      {"a\xC2\xFF"
       "b",
       "a??b"},
      {"\xC2\x41", "?A"},
      // Turkish letters fall back to ASCII; the other letters of Latin
      // Extended-A get their stand-ins.
      {"\xC4\x9E\xC4\x9F\xC4\xB0\xC4\xB1", "GgIi"},
      {"\xC5\x9E\xC5\x9F\xC5\xA0\xC5\xA1", "SsSs"},
      {"\xC4\x81\xC5\x82z", "alz"},
      // Punctuation replaced first.
      {"a\xE2\x97\x8F"
       "b\xE2\x80\xA2"
       "c",
       "a\x95"
       "b\x95"
       "c"},
      {"a\xE2\x80\x94"
       "b\xE2\x80\x93"
       "c",
       "a\x96"
       "b-c"},
      {"\xC4\x8C"
       "esko",
       "Cesko"},
      // Other E2 sequences get their stand-ins.
      {"\xE2\x82\xAC"
       "5",
       "EUR5"},
      // 0x00 vanishes; 0xFF, a lone lead byte at the end, an unknown lead
      // byte and a stray follower are no UTF-8.
      {std::string_view("a\0b\xFF", 4), "ab?"},
      {"abc\xC3", "abc?"},
      {"\xE9"
       "A",
       "?A"},
      {"\x80x", "?x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Hex(c.input));
    EXPECT_EQ(Hex(TextFromUtf8(c.input)), Hex(c.output));
  }
}

TEST(TextFromUtf8, LastScriptSetsTheMarker) {
  EXPECT_EQ(Hex(TextFromUtf8("\xCE\x91\xD0\x90")), Hex("\x01\xC1\xC0"));
}

// The form that reuses its output: whatever the output held before, and
// for texts too long for its stack buffer.
TEST(TextFromUtf8, IntoAnOutputGivesTheSameText) {
  const std::string long_cyrillic = [] {
    std::string text;
    for (int i = 0; i < 300; ++i) text += "\xD0\x9F";  // a long Cyrillic name
    return text;
  }();
  const std::string inputs[] = {
      "Das Erste",        "M\xC3\xBCnchen",      "",
      "\xD0\x9F\xD1\x80", std::string(300, 'a'), long_cyrillic,
      "\xE2\x80\xA2 x"};
  std::string out = "left over from before";
  for (const std::string& input : inputs) {
    SCOPED_TRACE(Hex(input.substr(0, 12)));
    TextFromUtf8(input, out);
    EXPECT_EQ(Hex(out), Hex(TextFromUtf8(input)));
  }
  TextFromUtf8(long_cyrillic, out);
  EXPECT_EQ(out.size(), 301u);
  EXPECT_EQ(out[0], kCyrillicMarker);
  EXPECT_EQ(static_cast<uint8_t>(out[300]), 0xCF);
}

// Plain text goes through in blocks: a sequence at each place in it, alone
// or after one at the start, must leave the plain bytes around it as they
// were.
TEST(TextFromUtf8, SequenceAtEachPlaceInPlainText) {
  const std::string plain = "Programm Muenchen 12";
  struct Sequence {
    std::string_view input, output, marker;
  };
  const Sequence sequences[] = {
      {"\xC3\xBC", "\xFC", ""},
      {std::string_view("\0", 1), "", ""},  // dropped
      {"\xFF", "?", ""},
      {"\x80", "?", ""},
      {"\x7F", "\x7F", ""},  // the last plain byte
      {"\x01", "\x01", ""},  // and the first
      {"\xE2\x80\xA2", "\x95", ""},
      {"\xC4\x8C", "C", ""},
      {"\xD0\x9F", "\xCF", "\x01"},
      {"\xCE\x91", "\xC1", "\x03"},
  };
  const Sequence leads[] = {{"", "", ""}, {"\xC3\xA9", "\xE9", ""}};
  for (const Sequence& lead : leads) {
    for (const Sequence& sequence : sequences) {
      for (std::size_t at = 0; at <= plain.size(); ++at) {
        const std::string input =
            std::string(lead.input) + plain.substr(0, at) +
            std::string(sequence.input) + plain.substr(at);
        SCOPED_TRACE(Hex(input));
        EXPECT_EQ(Hex(TextFromUtf8(input)),
                  Hex(std::string(sequence.marker) + std::string(lead.output) +
                      plain.substr(0, at) + std::string(sequence.output) +
                      plain.substr(at)));
      }
    }
  }
}

TEST(Utf8FromText, MapsEachByte) {
  const Case cases[] = {
      {"Das Erste", "Das Erste"},
      {"", ""},
      // The marker selects the mapping and is not written.
      {"\x01\xC0\xF0", "\xD0\x90\xD1\x80"},
      // Below 0xB0 the Cyrillic and Greek mappings have no letters but і
      // and ё, and their byte pairs would be no UTF-8.
      {"\x01\xB3\xB8\xBF\xA8", "\xD1\x96\xD1\x91\xD1\x97?"},
      {"\x03\xA8", "?"},
      {"\x80", "\xC2\x80"},
      {"\x03\xC1\xF0\xB6", "\xCE\x91\xCF\x80\xCE\x86"},
      {"M\xFCnchen \xA9", "M\xC3\xBCnchen \xC2\xA9"},
      {"\x02"
       "abc",
       "abc"},  // Arabic marker: Latin mapping, dropped
      {"a\x07\x1F"
       "b",
       "ab"},  // control bytes dropped
      {"a\x04"
       "b",
       "a\x04"
       "b"},                       // low bytes kept inside the text
      {"A & B <C>", "A & B <C>"},  // no escaping
      {std::string_view("ab\0cd", 5), "ab"},
      // The bullet and the dash as the characters they stand for.
      {"\x95\x96", "\xE2\x80\xA2\xE2\x80\x94"},
      {"\x01\x95", "?"},  // only in the Latin mapping
      // The first byte written goes when it is 0x05 or lower; the mapping
      // follows the text's own first byte.
      {"\x07\x01\xC0", "\xC3\x80"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Hex(c.input));
    EXPECT_EQ(Hex(Utf8FromText(c.input)), Hex(c.output));
  }
}

TEST(TextConversion, RoundTripsTheLettersOfEachMapping) {
  // Which high bytes of each mapping come back unchanged through the
  // receiver's UTF-8.
  auto round_trips = [](std::string_view marker, int b) {
    if (marker.empty()) return b != 0xA0 && b != 0xD8 && b != 0xD9;
    if (marker == "\x01")
      return b >= 0xC0 || b == 0xB3 || b == 0xB8 || b == 0xBF;
    return b >= 0xC0;  // Greek
  };
  for (const std::string_view marker : {"", "\x01", "\x03"}) {
    for (int b = 0x81; b <= 0xFF; ++b) {
      if (!round_trips(marker, b)) continue;
      std::string text(marker);
      text += 'x';
      text += static_cast<char>(b);
      SCOPED_TRACE(Hex(text));
      EXPECT_EQ(Hex(TextFromUtf8(Utf8FromText(text))), Hex(text));
    }
  }
}

// Names as the receiver writes them, what the record holds after an open,
// and what a save then writes.
TEST(TextConversion, NamesKeepTheirLettersWhereTheyCan) {
  struct Name {
    std::string_view utf8, record, written;
  } const names[] = {
      {"\xC5\x81\xC3\xB3"
       "d\xC5\xBA",
       "L\xF3"
       "dz",
       "L\xC3\xB3"
       "dz"},  // Łódź
      {"P\xC5\x99\xC3\xAD"
       "bram",
       "Pr\xED"
       "bram",
       "Pr\xC3\xAD"
       "bram"},
      {"\xE2\x82\xAC"
       "uro",
       "EURuro", "EURuro"},
      {"a\xE2\x80\x93"
       "b",
       "a-b", "a-b"},  // en dash, as before
      {"\xC5\x9E"
       "i\xC5\x9F",
       "Sis", "Sis"},  // as before
      {"\xC3\x98"
       "re",
       "re", "re"},  // Ø dropped, as before
      {"\xD0\x9F\xD1\x80", "\x01\xCF\xF0", "\xD0\x9F\xD1\x80"},  // Пр
      {"\xCE\x91\xCF\x80", "\x03\xC1\xF0", "\xCE\x91\xCF\x80"},  // Απ
      {"\xD0\x83", "\x01\xC3", "\xD0\x93"},  // Ѓ → Г, not і
      {"\xD2\x90"
       "a",
       "\x01\xC3"
       "a",
       "\xD0\x93"
       "a"},                                       // Ґ → Г
      {"\xE5\x8C\x97\xE4\xBA\xAC", "??", "??"},    // 北京
      {"Fun \xF0\x9F\x98\x80", "Fun ?", "Fun ?"},  // emoji
      {"a\xFF\xC3", "a??", "a??"},                 // no UTF-8
      {"\xE2\x80\x9CQ\xE2\x80\x9D\xE2\x80\xA6", "\"Q\"...", "\"Q\"..."},
      {"\xC5\x90"
       "r",
       "\xD6"
       "r",
       "\xC3\x96"
       "r"},  // Ő → Ö
  };
  for (const Name& name : names) {
    SCOPED_TRACE(Hex(name.utf8));
    const std::string record = TextFromUtf8(name.utf8);
    EXPECT_EQ(Hex(record), Hex(name.record));
    const std::string written = Utf8FromText(record);
    EXPECT_EQ(Hex(written), Hex(name.written));
    EXPECT_TRUE(IsWellFormedUtf8(written));
  }
}

// Whatever the record holds, the writer puts out valid UTF-8.
TEST(Utf8FromText, AlwaysWritesValidUtf8) {
  for (const std::string_view marker : {"", "\x01", "\x02", "\x03"}) {
    std::string text(marker);
    for (int b = 1; b <= 0xFF; ++b) text += static_cast<char>(b);
    SCOPED_TRACE(Hex(marker));
    EXPECT_TRUE(IsWellFormedUtf8(Utf8FromText(text)));
  }
}

// The changed flag: set exactly when a stand-in or "?" took a place.
TEST(TextFromUtf8, SaysWhetherItChangedTheName) {
  std::string out;
  EXPECT_FALSE(TextFromUtf8("Das Erste", out));
  EXPECT_FALSE(TextFromUtf8("M\xC3\xBCnchen \xD0\x9F \xE2\x80\x93", out));
  EXPECT_TRUE(
      TextFromUtf8("\xC5\x81"
                   "odz",
                   out));
  EXPECT_TRUE(TextFromUtf8("x\xFF", out));
}

}  // namespace
}  // namespace tovalu
