// Tests of TSpecial: the captions in their code pages, and the values that
// follow the list limits and the model.
#include "editorinfo/special_block.h"

#include <iconv.h>

#include <string>
#include <vector>

#include "editorinfo/editor_information.h"
#include "editorinfo/string_fields.h"
#include "gtest/gtest.h"
#include "hostrt/host_address.h"
#include "hostrt/host_string.h"
#include "support/le.h"

namespace tovalu {
namespace {

// `bytes` decoded from Windows code page `code_page` into UTF-8.
std::string ToUtf8(std::string_view bytes, int code_page) {
  // The code page name is formed as "CP" plus its number, for example "CP1253".
  const std::string from = "CP" + std::to_string(code_page);
  iconv_t converter = iconv_open("UTF-8", from.c_str());
  // iconv_open returns (iconv_t)-1 when the conversion is unsupported. The test then sees a text
  // that matches no caption.
  if (converter == reinterpret_cast<iconv_t>(-1)) return "<no converter>";
  // The input is copied because iconv advances non-const char pointers.
  std::string in(bytes);
  // Four output bytes per input byte is enough for any single-byte code page decoded to UTF-8.
  std::string out(4 * in.size() + 4, '\0');
  char* in_pointer = in.data();
  char* out_pointer = out.data();
  std::size_t in_left = in.size(), out_left = out.size();
  const std::size_t result =
      iconv(converter, &in_pointer, &in_left, &out_pointer, &out_left);
  iconv_close(converter);
  if (result == static_cast<std::size_t>(-1)) return "<not convertible>";
  // out_left is the unused space, so the resize keeps only the bytes written.
  out.resize(out.size() - out_left);
  return out;
}

struct CaptionCase {
  std::size_t language;
  int code_page;
  const char* utf8;  // the caption as the languages write it
};

// Trailing blanks are part of the captions.
const CaptionCase kCaptions[] = {
    {0, 1252, "LNB konfigurieren "},
    {1, 1252, "Config LNB "},
    {2, 1252, "Config LNB "},
    {3, 1252, "Configureer LNB "},
    {4, 1252, "Configuration LNB "},
    {5, 1252, "Configurar LNB "},
    {6, 1252, "Antennen konfigurieren "},
    {7, 1253, "Ρύθμιση LNB"},
    {8, 1250, "Konfigurácia LNB"},
    {9, 1250, "Konfigurace LNB"},
    {10, 1252, "Configuração do LNB"},
    {11, 1251, "Конфигурация LNB"},
    {12, 1250, "Konfiguracja LNB"},
    {13, 1252, "Konfigurer LNB "},
    {14, 1250, "LNB konfiguráció"},
    {15, 1254, "LNB konfigürasyonu"},
    {16, 1252, "Konfigurer LNB "},
    {17, 1250, "Configurare LNB"},
    {18, 1252, "Konfiguroi LNB"},
    {19, 1250, "Konfiguracija LNB-a"},
    {20, 1250, "LNB konfiguracija"},
    {21, 1252, "Configurar LNB "},
    {22, 1252, "Config LNB "},
    {23, 1252, "Config LNB "},
    {24, 1252, "Config LNB "},
    {25, 1252, "Config LNB "},
    {26, 1252, "Config LNB "},
    {27, 1252, "Config LNB "},
    {28, 1252, "Config LNB "},
    {29, 1252, "Config LNB "},
    {30, 1252, "Config LNB "},
};
// Ties the case list to the caption count, so a language cannot be left unchecked.
static_assert(std::size(kCaptions) == special::kLanguages);

TEST(LnbCaption, EachLanguageHasItsTextInItsCodePage) {
  for (const CaptionCase& c : kCaptions) {
    SCOPED_TRACE(c.language);
    const LnbCaption caption = LnbConfigurationCaption(c.language);
    EXPECT_EQ(caption.code_page, c.code_page);
    EXPECT_EQ(ToUtf8(caption.bytes, caption.code_page), c.utf8);
  }
}

// Checks the stored bytes themselves, independent of the converter available on the machine.
TEST(LnbCaption, GreekAndRussianHaveTheirSingleBytes) {
  EXPECT_EQ(LnbConfigurationCaption(7).bytes,
            "\xD1\xFD\xE8\xEC\xE9\xF3\xE7 LNB");
  EXPECT_EQ(LnbConfigurationCaption(11).bytes,
            "\xCA\xEE\xED\xF4\xE8\xE3\xF3\xF0\xE0\xF6\xE8\xFF LNB");
}

class StoreSpecialTest : public testing::Test {
 protected:
  // The limits start from the family's own list limits. Single tests then change the maxima.
  StoreSpecialTest() : record_(TEditorInformation::kSize) {
    limits_[kSatelliteLimit] = kSatelliteListLimit;
    limits_[kTransponderLimit] = kTransponderListLimit;
    limits_[kChannelLimit] = kChannelListLimit;
  }
  // The record holds host Strings after StoreSpecial. The fixture passes it to
  // ClearEditorInformation before its bytes go away.
  ~StoreSpecialTest() override { ClearEditorInformation(record_.data()); }

  int32_t I32At(std::size_t block_offset) const {
    return LoadLe<int32_t>(record_.data() + editor_information::kSpecialOffset +
                           block_offset);
  }
  uint8_t ByteAt(std::size_t block_offset) const {
    return record_[editor_information::kSpecialOffset + block_offset];
  }

  std::vector<uint8_t> record_;
  TListLimits limits_;
};

// Distinct values for each limit show which entry feeds which field.
TEST_F(StoreSpecialTest, MaximaFollowTheListLimits) {
  limits_[kChannelLimit].max_count = 1234;
  limits_[kTransponderLimit].max_count = 567;
  limits_[kSatelliteLimit].max_count = 89;
  StoreSpecial(record_.data(), limits_, true);
  EXPECT_EQ(I32At(176), 1234);
  EXPECT_EQ(I32At(180), 1234);
  EXPECT_EQ(I32At(184), 1234);
  EXPECT_EQ(I32At(280), 567);
  EXPECT_EQ(I32At(364), 89);
}

TEST_F(StoreSpecialTest, SatelliteSwitchIsReportedTwice) {
  // Both values are stored into the same record, so the second store must also clear a byte the
  // first one set.
  for (const bool on : {false, true}) {
    SCOPED_TRACE(on);
    StoreSpecial(record_.data(), limits_, on);
    EXPECT_EQ(ByteAt(368), on ? 1 : 0);
    EXPECT_EQ(ByteAt(466), on ? 1 : 0);
  }
}

TEST_F(StoreSpecialTest, StoringAgainReleasesTheOldCaptions) {
  StoreSpecial(record_.data(), limits_, true);
  const std::size_t caption0 =
      editor_information::kSpecialOffset + special::kCaptionArraysOffset;
  // The second of the five caption arrays. StoreSpecial fills it with nothing, yet it must still
  // release what is found there.
  const std::size_t unused_array = caption0 + 4 * special::kLanguages;
  AssignStringField(record_.data(), unused_array, "left by the host");
  const auto string_at = [&](std::size_t offset) {
    return static_cast<const char*>(
        hostrt::ResolveHostAddress(LoadLe<uint32_t>(record_.data() + offset)));
  };
  const char* old_caption = string_at(caption0);
  const char* old_unused = string_at(unused_array);
  // The extra references keep both Strings alive after StoreSpecial releases them. A count of 1
  // afterwards shows that StoreSpecial dropped exactly its own reference.
  hostrt::AddRefHostString(old_caption);  // keep both alive to count them
  hostrt::AddRefHostString(old_unused);

  StoreSpecial(record_.data(), limits_, true);
  EXPECT_EQ(hostrt::HostStringRefCount(old_caption), 1);
  EXPECT_EQ(hostrt::HostStringRefCount(old_unused), 1);
  // The unused array is zeroed, so its text reads as empty, while caption 0 is assigned anew.
  EXPECT_EQ(StringFieldText(record_.data(), unused_array), "");
  EXPECT_EQ(StringFieldText(record_.data(), caption0), "LNB konfigurieren ");
  // Drops the references the test took, so neither String outlives the test.
  hostrt::ReleaseHostString(old_caption);
  hostrt::ReleaseHostString(old_unused);
}

}  // namespace
}  // namespace tovalu
