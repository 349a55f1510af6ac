/*
 * Checks the exact text of item blocks built from a fixture record with one provider and one TV
 * channel, against small URL, genre and regional lists. The cases cover both item styles, Aprico
 * items, links and numbers outside their list or table. They also cover text conversion without
 * escaping and the children-lock bits.
 */
#include "document/item_block.h"

#include <gtest/gtest.h>

#include "document/test_settings.h"
#include "records/fixed_text.h"

namespace tovalu {
namespace {

using testing_support::TestSettings;

class ItemBlockTest : public testing::Test {
 protected:
  // Genre 2 is the empty text, used to test self-closing elements; the single regional entry is
  // number 1.
  ItemBlockTest() {
    lists_.urls = {"http://a.example/?x=1&y=2", "http://b.example/"};
    lists_.genres = {"Vollprogramm", ""};
    lists_.regionals = {"Das Erste Bayern"};
    settings_.view().Providers().SetCount(1);
    StoreFixedText("ARD",
                   settings_.view().Providers()[1].Bytes(provider::kName));
    // Channel 1: a DVB-S TV channel whose transponder has no details group,
    // to keep the expected texts short.
    StoreFixedText("Das Erste", channel().Bytes(channel::kName));
    channel().Set(channel::kServiceType, 1);
    channel().Set(channel::kEpgMarked, 1);
    channel().Set(channel::kProviderIndex, 1);
    channel().Set(channel::kGenreIndex, 1);
    channel().Set(channel::kTransponderIndex, 1);
    // This transponder value is what makes the details block come out as kNoDetails in the tests
    // below.
    settings_.transponder(1).Set(transponder::kDeliverySystem, 4);
  }

  // Channel 1 of settings_; tests set its fields before calling Item.
  Channel channel() { return settings_.channel(1); }

  // Builds the block anew from the current record and lists, so a test can change a field or the
  // style and call it again.
  std::string Item(DocumentKind kind, uint32_t id = 5) {
    std::string out;
    AppendItemBlock(out, ItemSource{settings_.view(), lists_}, channel(), id,
                    kind);
    return out;
  }

  TestSettings settings_;
  ReaderLists lists_;
};

// The details block for this channel's transponder: only its open and close lines.
constexpr char kNoDetails[] = "      <details>\r\n      </details>\r\n";
constexpr char kLocksOff[] =
    "      <childrenLock></childrenLock>\r\n"
    "      <parentLock>0</parentLock>\r\n";

// Regional index 1 writes the list's regional in place of the name; child lock 3 sets bits 0 and
// 1, and parent lock 7 is written as 1.
TEST_F(ItemBlockTest, PlainTvItem) {
  channel().Set(channel::kRegionalIndex, 1);
  channel().Set(channel::kChildLock, 3);
  channel().Set(channel::kParentLock, 7);
  EXPECT_EQ(Item(DocumentKind::kTv),
            std::string("    <tvService id=\"5\" epgMarked=\"1\">\r\n"
                        "      <name>Das Erste</name>\r\n"
                        "      <provider>ARD</provider>\r\n"
                        "      <genres>Vollprogramm</genres>\r\n"
                        "      <regional>Das Erste Bayern</regional>\r\n") +
                kNoDetails +
                "      <childrenLock>1;2;</childrenLock>\r\n"
                "      <parentLock>1</parentLock>\r\n"
                "    </tvService>\r\n");
}

// With no provider and the empty genre, the plain style writes self-closing provider and genres
// while the typed style writes open-close pairs; regional falls back to the name in both.
TEST_F(ItemBlockTest, EmptyTextsByStyle) {
  channel().Set(channel::kProviderIndex, 0);
  channel().Set(channel::kGenreIndex, 2);  // the empty genre
  // A stored -1 is read back with the same bits as unsigned 16-bit, 65535.
  channel().Set(channel::kEpgMarked, -1);
  const std::string body =
      "      <name>Das Erste</name>\r\n"
      "      <provider/>\r\n"
      "      <genres/>\r\n"
      "      <regional>Das Erste</regional>\r\n";
  EXPECT_EQ(Item(DocumentKind::kRadio),
            "    <radioService id=\"5\" epgMarked=\"65535\">\r\n" + body +
                kNoDetails + kLocksOff + "    </radioService>\r\n");
  // Switching to the typed style moves epgMarked before id, adds type="dvb" and puts a space
  // before '>'.
  lists_.typed_style = true;
  EXPECT_EQ(Item(DocumentKind::kRadio),
            std::string("    <radioService epgMarked=\"65535\" id=\"5\" "
                        "type=\"dvb\" >\r\n"
                        "      <name>Das Erste</name>\r\n"
                        "      <provider></provider>\r\n"
                        "      <genres></genres>\r\n"
                        "      <regional>Das Erste</regional>\r\n") +
                kNoDetails + kLocksOff + "    </radioService>\r\n");
}

// Element type 2 is treated as Aprico here: the start line carries type="aprico" in both styles,
// and details shrinks to "<details/>".
TEST_F(ItemBlockTest, ApricoItemsKeepTheirTypeAndHaveNoDetails) {
  channel().Set(channel::kServiceElementType, 2);
  const std::string body =
      "      <name>Das Erste</name>\r\n"
      "      <provider>ARD</provider>\r\n"
      "      <genres>Vollprogramm</genres>\r\n"
      "      <regional>Das Erste</regional>\r\n"
      "      <details/>\r\n";
  EXPECT_EQ(Item(DocumentKind::kTv),
            "    <tvService id=\"5\" epgMarked=\"1\" type=\"aprico\">\r\n" +
                body + kLocksOff + "    </tvService>\r\n");
  lists_.typed_style = true;
  EXPECT_EQ(Item(DocumentKind::kTv),
            "    <tvService epgMarked=\"1\" id=\"5\" type=\"aprico\" >\r\n" +
                body + kLocksOff + "    </tvService>\r\n");
}

// Service id 1 selects the first URL, written with its '&' exactly as stored.
TEST_F(ItemBlockTest, LinkItems) {
  channel().Set(channel::kDeliverySystem, 12);
  channel().Set(channel::kServiceId, 1);
  channel().Set(channel::kHideUrl, 1);
  channel().Set(channel::kIsWebsite, 1);
  const std::string body =
      "      <url>http://a.example/?x=1&y=2</url>\r\n"
      "      <title>Das Erste</title>\r\n"
      "      <type>website</type>\r\n"
      "      <genres>Vollprogramm</genres>\r\n" +
      std::string(kLocksOff) + "    </link>\r\n";
  EXPECT_EQ(Item(DocumentKind::kLinks),
            "    <link id=\"5\" hideURL=\"true\">\r\n" + body);
  // An Aprico link keeps hideURL and gains type="aprico"; a hideURL value of 0 writes false.
  channel().Set(channel::kServiceElementType, 2);
  channel().Set(channel::kHideUrl, 0);
  EXPECT_EQ(Item(DocumentKind::kLinks),
            "    <link id=\"5\" hideURL=\"false\" type=\"aprico\">\r\n" + body);
  // In the typed style a link shows epgMarked instead of hideURL, because the typed start line
  // does not look at the kind.
  channel().Set(channel::kServiceElementType, 1);
  lists_.typed_style = true;
  EXPECT_EQ(Item(DocumentKind::kLinks),
            "    <link epgMarked=\"1\" id=\"5\" type=\"dvb\" >\r\n" + body);
}

// Service ids 0 and 3 fall outside the two-entry URL list and genre 3 outside the genre list: url
// stays an empty pair, written raw, while genres becomes self-closing in the plain style.
TEST_F(ItemBlockTest, ListEntriesOutsideTheListsAreEmpty) {
  channel().Set(channel::kDeliverySystem, 12);
  channel().Set(channel::kGenreIndex, 3);
  for (const uint16_t url : {0, 3}) {
    SCOPED_TRACE(url);
    channel().Set(channel::kServiceId, url);
    EXPECT_EQ(Item(DocumentKind::kLinks),
              "    <link id=\"5\" hideURL=\"false\">\r\n"
              "      <url></url>\r\n"
              "      <title>Das Erste</title>\r\n"
              "      <genres/>\r\n" +
                  std::string(kLocksOff) + "    </link>\r\n");
  }
}

// Provider 1001 is not in the one-entry provider table and regional 2 is past the one-entry list:
// provider self-closes in the plain style, while regional, never self-closing, stays an empty
// pair.
TEST_F(ItemBlockTest, ProviderAndRegionalOutsideTheirTables) {
  channel().Set(channel::kProviderIndex, 1001);
  channel().Set(channel::kRegionalIndex, 2);
  const std::string item = Item(DocumentKind::kTv);
  EXPECT_NE(item.find("      <provider/>\r\n"), std::string::npos);
  EXPECT_NE(item.find("      <regional></regional>\r\n"), std::string::npos);
}

TEST_F(ItemBlockTest, TextsAreConvertedButNotEscaped) {
  struct Case {
    std::string stored, written;
  };
  // Stored bytes go through the text conversion, while '&', '<', '>' and quotes pass through
  // unchanged; regional shows the same text because index 0 falls back to the name.
  const Case cases[] = {
      {"\x01\xC0\xF0", "\xD0\x90\xD1\x80"},
      {"A&B <Kids> \"1\"", "A&B <Kids> \"1\""},
      {"M\xFCnchen \x95 1", "M\xC3\xBCnchen \xE2\x80\xA2 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.written);
    StoreFixedText(c.stored, channel().Bytes(channel::kName));
    const std::string item = Item(DocumentKind::kTv);
    EXPECT_NE(item.find("<name>" + c.written + "</name>"), std::string::npos);
    EXPECT_NE(item.find("<regional>" + c.written + "</regional>"),
              std::string::npos);
  }
}

TEST_F(ItemBlockTest, ChildrenLockBits) {
  struct Case {
    uint8_t bits;
    const char* text;
  };
  // 0xF0 sets only bits above the four locks, so nothing is written; 10 sets bits 1 and 3.
  const Case cases[] = {{0, ""},         {1, "1;"},  {5, "1;3;"}, {8, "4"},
                        {15, "1;2;3;4"}, {0xF0, ""}, {10, "2;4"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    channel().Set(channel::kChildLock, c.bits);
    EXPECT_NE(
        Item(DocumentKind::kTv)
            .find("<childrenLock>" + std::string(c.text) + "</childrenLock>"),
        std::string::npos);
  }
}

}  // namespace
}  // namespace tovalu
