/*
 * Tests that walking the lines of a document set fills a cleared settings record. The record gets
 * the fixed and found satellites, channels from item start lines and element rules, and favourite
 * lists with their positions. It also gets the shared provider, regional, genre and url tables,
 * each up to its cap. The fixture passes text through TestLines into WalkDocumentSetWith and reads
 * the record back through TestSettings. One settings_ serves every Walk in a test, so loop cases
 * rely on the read clearing it first, as the first test checks. Lines "RadioFile" and "IpFile"
 * move the walk on to the next document of the set.
 */
#include "document/document_walk.h"

#include <gtest/gtest.h>

#include "document/lookup_modes.h"
#include "document/test_settings.h"
#include "records/list_positions.h"
#include "support/errors.h"

namespace tovalu {
namespace {

using testing_support::TestLines;
using testing_support::TestSettings;

class DocumentWalkTest : public testing::Test {
 protected:
  // Each text is kept in lines_ for the whole test rather than destroyed at return, and the lines
  // of the newest one are walked; hashed lookups are the default, and the last test compares them
  // with kLinear.
  WalkResult Walk(std::string text, LookupMode mode = LookupMode::kHashed) {
    lines_.emplace_back(std::move(text));
    return WalkDocumentSetWith(lines_.back().lines(), settings_.view(), mode);
  }
  uint16_t Count(auto table) { return table.Count(); }

  TestSettings settings_;
  std::vector<TestLines> lines_;
};

TEST_F(DocumentWalkTest, StartsWithTheFourFixedSatellites) {
  settings_.bytes()[100] = 0x55;  // cleared by the read
  Walk("<satellite position=\"192\">Astra</satellite>");
  EXPECT_EQ(settings_.bytes()[100], 0);
  // Slots 1 to 4 are the fixed entries in this order with these kinds; the document's one
  // satellite follows in slot 5 with kind 0, so the count is 5.
  struct {
    const char* name;
    uint8_t kind;
  } const expected[] = {
      {"DVB-T", 1}, {"DVB-C", 2}, {"DVB-S", 254}, {"IP-TV", 12}, {"Astra", 0}};
  for (std::size_t n = 1; n <= 5; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(ReadFixedText(settings_.satellite(n).Bytes(satellite::kName)),
              expected[n - 1].name);
    EXPECT_EQ(settings_.satellite(n).Get(satellite::kSatelliteKind),
              expected[n - 1].kind);
  }
  EXPECT_EQ(settings_.view().Satellites().Count(), 5);
}

TEST_F(DocumentWalkTest, ItemStartsSetTheirFields) {
  const WalkResult result = Walk(
      "<tvService id=\"10\" epgMarked=\"1\">\n"
      "<radioService id=\"11\" epgMarked=\"-2\" type=\"aprico\">\n"
      "<link id=\"12\" hideURL=\"true\">\n"
      "<link id=\"13\" hideURL=\"false\" type=\"dvb\">\n");
  // Link items count as channels too, so four start lines give four channels.
  EXPECT_EQ(settings_.view().Channels().Count(), 4);
  // A radio item gets service type 2; a link gets service type 1, delivery system 12 and satellite
  // 4, the fixed "IP-TV" slot of kind 12. hideURL "true" stores 1, and the element type is 2 for
  // "aprico" on the radio item and 1 for "dvb" on the link.
  struct {
    uint8_t service_type, delivery_system;
    uint16_t satellite;
    int32_t entry_id;
    int16_t epg;
    uint8_t hide_url;
    int32_t element_type;
  } const expected[] = {
      {1, 0, 0, 10, 1, 0, 0},
      {2, 0, 0, 11, -2, 0, 2},
      {1, 12, 4, 12, 0, 1, 0},
      {1, 12, 4, 13, 0, 0, 1},
  };
  for (std::size_t n = 1; n <= 4; ++n) {
    SCOPED_TRACE(n);
    const Channel c = settings_.channel(n);
    const auto& e = expected[n - 1];
    EXPECT_EQ(c.Get(channel::kServiceType), e.service_type);
    EXPECT_EQ(c.Get(channel::kDeliverySystem), e.delivery_system);
    EXPECT_EQ(c.Get(channel::kSatelliteIndex), e.satellite);
    EXPECT_EQ(c.Get(channel::kEntryId), e.entry_id);
    EXPECT_EQ(c.Get(channel::kEpgMarked), e.epg);
    EXPECT_EQ(c.Get(channel::kHideUrl), e.hide_url);
    EXPECT_EQ(c.Get(channel::kServiceElementType), e.element_type);
  }
  EXPECT_TRUE(result.lists.typed_style);  // the link's "dvb"
}

TEST_F(DocumentWalkTest, TypedStyleFromTvAndLinkItemsOnly) {
  // typed_style is set by a TV or link item whose type is present and not "aprico"; a radio item's
  // type leaves it off, and attribute order or a space before > makes no difference.
  struct Case {
    const char* line;
    bool typed;
  } const cases[] = {
      {"<tvService id=\"1\" epgMarked=\"0\">", false},
      {"<tvService id=\"1\" epgMarked=\"0\" type=\"aprico\">", false},
      {"<tvService epgMarked=\"0\" id=\"1\" type=\"dvb\" >", true},
      {"<tvService id=\"1\" epgMarked=\"0\" type=\"other\">", true},
      {"<radioService epgMarked=\"0\" id=\"1\" type=\"dvb\" >", false},
      {"<link epgMarked=\"0\" id=\"1\" type=\"dvb\" >", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // Each case is walked on its own; the shared record is cleared by every read.
    EXPECT_EQ(Walk(c.line).lists.typed_style, c.typed);
  }
}

TEST_F(DocumentWalkTest, ElementRulesSetTheCurrentChannel) {
  struct Case {
    const char* line;
    int64_t (*read)(ConstChannel);
    int64_t expected;
  };
  auto service_id = [](ConstChannel c) -> int64_t {
    return c.Get(channel::kServiceId);
  };
  auto system = [](ConstChannel c) -> int64_t {
    return c.Get(channel::kDeliverySystem);
  };
  auto modulation = [](ConstChannel c) -> int64_t {
    return c.Get(channel::kModulation);
  };
  auto frequency = [](ConstChannel c) -> int64_t {
    return c.Get(channel::kFrequency);
  };
  auto fraction = [](ConstChannel c) -> int64_t {
    return c.Get(channel::kFrequencyFraction);
  };
  auto child_lock = [](ConstChannel c) -> int64_t {
    return c.Get(channel::kChildLock);
  };
  // Worked values: sid 70000 keeps its low 16 bits, 4464; freq 474166 gives 474 and the remainder
  // 166 after dividing by 1000; <mod> maps 256 down to 16 onto 12 down to 8; childrenLock sets bit
  // k - 1 for each k, so "1;3;" gives 1 + 4 = 5 and "1;2;3;4" gives 15; type cable sets system 2
  // and satellite slot 2, terrestrial slot 1.
  const Case cases[] = {
      {"<sid>28106</sid>", service_id, 28106},
      {"<sid>70000</sid>", service_id, 70000 & 0xFFFF},  // its low bits
      {"<msys>dvb-s</msys>", system, 0},
      {"<msys>dvb-s2</msys>", system, 9},
      {"<msys>dvb-t</msys>", system, 1},
      {"<msys>dvb-t2</msys>", system, 10},
      {"<msys>dvb-c</msys>", system, 2},
      {"<msys>DVB-S2</msys>", system, 0},  // unknown: unchanged
      {"<symRate>27500</symRate>",
       [](ConstChannel c) -> int64_t { return c.Get(channel::kSymbolRate); },
       27500},
      {"<plpid>3</plpid>",
       [](ConstChannel c) -> int64_t { return c.Get(channel::kPlpId); }, 3},
      {"<type>website</type>",
       [](ConstChannel c) -> int64_t { return c.Get(channel::kIsWebsite); }, 1},
      {"<transponderFreq>11494</transponderFreq>", frequency, 11494},
      {"<freq>474166</freq>", frequency, 474},
      {"<freq>474166</freq>", fraction, 166},
      {"<mod>256</mod>", modulation, 12},
      {"<mod>128</mod>", modulation, 11},
      {"<mod>64</mod>", modulation, 10},
      {"<mod>32</mod>", modulation, 9},
      {"<mod>16</mod>", modulation, 8},
      {"<mod> 64</mod>", modulation, 0},
      {"<mod>QAM64</mod>", modulation, 0},
      {"<p>v</p>",
       [](ConstChannel c) -> int64_t { return c.Get(channel::kPolarisation); },
       1},
      {"<childrenLock>1;3;</childrenLock>", child_lock, 5},
      {"<childrenLock>1;2;3;4</childrenLock>", child_lock, 15},
      {"<childrenLock></childrenLock>", child_lock, 0},
      {"<parentLock>1</parentLock>",
       [](ConstChannel c) -> int64_t { return c.Get(channel::kParentLock); },
       1},
      {"<config type=\"cable\">", system, 2},
      {"<config type=\"cable\">",
       [](ConstChannel c) -> int64_t {
         return c.Get(channel::kSatelliteIndex);
       },
       2},
      {"<config type=\"terrestrial\">",
       [](ConstChannel c) -> int64_t {
         return c.Get(channel::kSatelliteIndex);
       },
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // The prefix sets modulation 10 and polarisation h first, which tells a rule that writes 0 on
    // unknown text from one that leaves the field: " 64" and "QAM64" reset modulation to 0, while
    // upper-case "DVB-S2" keeps the item's delivery system 0.
    Walk(std::string("<tvService id=\"1\" epgMarked=\"0\">\n<mod>64</mod>\n") +
         "<p>h</p>\n" + c.line);
    EXPECT_EQ(c.read(settings_.channel(1)), c.expected);
  }
}

TEST_F(DocumentWalkTest, NamesAreConvertedAndCut) {
  Walk(
      "<tvService id=\"1\" epgMarked=\"0\">\n"
      "<name>\xD0\x9F\xD1\x80</name>\n"
      "<link id=\"2\">\n"
      "<title>" +
      std::string(70, 'x') + "</title>\n");
  EXPECT_EQ(settings_.ChannelName(1), "\x01\xCF\xF0");
  EXPECT_EQ(settings_.ChannelName(2), std::string(60, 'x'));
}

TEST_F(DocumentWalkTest, NumbersThatDoNotParseEndTheRead) {
  // Each case is a number field read strictly: empty, missing, with a leading space, trailing
  // letters or a hex prefix, or beyond the range the read takes, and each throws FormatError,
  // ending the whole walk; text-matched fields such as <mod> never throw this way.
  const char* const cases[] = {
      "<tvService id=\"x\" epgMarked=\"0\">",
      "<tvService id=\"1\">",  // epgMarked missing
      "<radioService id=\"\" epgMarked=\"0\">",
      "<link hideURL=\"true\">",
      "<sid></sid>",
      "<sid>12a</sid>",
      "<symRate> 27500</symRate>",
      "<plpid>0x1</plpid>",
      "<transponderFreq>3000000000000000000000</transponderFreq>",
      "<freq>-</freq>",
      "<satellite position=\"east\">Astra</satellite>",
      "<list id=\"one\" name=\"A\" lock=\"false\">",
  };
  for (const char* line : cases) {
    SCOPED_TRACE(line);
    EXPECT_THROW(
        Walk(std::string("<tvService id=\"1\" epgMarked=\"0\">\n") + line),
        FormatError);
  }
}

// The writer writes tuning numbers unsigned, so that a negative frequency
// comes back above the signed range; the read keeps the same bits, and a set
// the plug-in saved opens again.
TEST_F(DocumentWalkTest, TuningNumbersReadAsTheWriterWritesThem) {
  // Worked numbers: 4294967289 is 2^32 - 7, so its low 32 bits read back as -7, the same as a
  // written -7; <freq> is divided by 1000 first, so 4294967289000 also gives -7; a symbol rate
  // keeps its low 16 bits, so 4294967295 gives 65535.
  struct Case {
    const char* line;
    int32_t frequency;
    uint16_t symbol_rate;
  } const cases[] = {
      {"<transponderFreq>11494</transponderFreq>", 11494, 0},
      {"<transponderFreq>4294967289</transponderFreq>", -7, 0},
      {"<transponderFreq>-7</transponderFreq>", -7, 0},
      {"<freq>4294967289000</freq>", -7, 0},
      {"<freq>474166</freq>", 474, 0},
      {"<symRate>4294967295</symRate>", 0, 65535},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Walk(std::string("<tvService id=\"1\" epgMarked=\"0\">\n") + c.line);
    EXPECT_EQ(settings_.channel(1).Get(channel::kFrequency), c.frequency);
    EXPECT_EQ(settings_.channel(1).Get(channel::kSymbolRate), c.symbol_rate);
  }
}

TEST_F(DocumentWalkTest, SatellitesAreToldApartByPosition) {
  Walk(
      "<tvService id=\"1\" epgMarked=\"0\">\n"
      "<satellite position=\"192\">Astra 1</satellite>\n"
      "<tvService id=\"2\" epgMarked=\"0\">\n"
      "<satellite position=\"130\">Hotbird</satellite>\n"
      "<tvService id=\"3\" epgMarked=\"0\">\n"
      "<satellite position=\"192\">Astra 19.2E</satellite>\n"
      "<tvService id=\"4\" epgMarked=\"0\">\n"
      "<satellite position=\"-50\">West</satellite>\n");
  // Four fixed slots plus three distinct positions make 7: the second position 192 reuses slot 5
  // and keeps its first name, and position -50 is stored negative.
  EXPECT_EQ(settings_.view().Satellites().Count(), 7);
  EXPECT_EQ(settings_.channel(1).Get(channel::kSatelliteIndex), 5);
  EXPECT_EQ(settings_.channel(2).Get(channel::kSatelliteIndex), 6);
  EXPECT_EQ(settings_.channel(3).Get(channel::kSatelliteIndex), 5);
  EXPECT_EQ(ReadFixedText(settings_.satellite(5).Bytes(satellite::kName)),
            "Astra 1");
  EXPECT_EQ(settings_.satellite(5).Get(satellite::kPosition), 192);
  EXPECT_EQ(settings_.satellite(7).Get(satellite::kPosition), -50);
}

TEST_F(DocumentWalkTest, SatellitesStopBelowTheDeliverySystemSlots) {
  std::string text;
  // Every item names a new position, so item n would land in slot n + 5; document satellites fill
  // slots 5 to 1110 and then stop.
  for (int n = 0; n < 1200; ++n) {
    text += "<tvService id=\"" + std::to_string(n) + "\" epgMarked=\"0\">\n" +
            "<satellite position=\"" + std::to_string(n) + "\">S" +
            std::to_string(n) + "</satellite>\n";
  }
  Walk(text);
  const auto satellites = settings_.view().Satellites();
  EXPECT_EQ(satellites.Count(), 1110);
  EXPECT_EQ(ReadFixedText(satellites[1110].Bytes(satellite::kName)), "S1105");
  // Channel 1106 holds item 1105, the last with its own slot; every later item, up to channel
  // 1200, points at slot 1110 rather than 0.
  EXPECT_EQ(settings_.channel(1106).Get(channel::kSatelliteIndex), 1110);
  EXPECT_EQ(settings_.channel(1200).Get(channel::kSatelliteIndex), 1110);
  // Slots 1111 to 1500 stay all zero even though the overflowing items asked for more satellites.
  for (std::size_t slot = 1111; slot <= 1500; ++slot) {
    const auto bytes = satellites[slot].AllBytes();
    ASSERT_TRUE(std::all_of(bytes.begin(), bytes.end(), [](uint8_t b) {
      return b == 0;
    })) << slot;
  }
}

// A TV document with lists 2 and 0; after RadioFile, radio items, one reusing TV id 1, and list 2
// again; after IpFile, an empty list 2. Refs match item ids by text, so radio refs 99 and 05 find
// nothing, while ref 5 appears twice.
constexpr char kTwoDocumentLists[] =
    "<tvService id=\"1\" epgMarked=\"0\">\n"
    "<tvService id=\"2\" epgMarked=\"0\">\n"
    "<tvService id=\"3\" epgMarked=\"0\">\n"
    "<list id=\"2\" name=\"Sport\" lock=\"true\">\n"
    "<ref>1</ref>\n<ref>2</ref>\n<ref>3</ref>\n"
    "</list>\n"
    "<list id=\"0\" name=\"News\" lock=\"false\">\n"
    "<ref>3</ref>\n<ref>1</ref>\n"
    "</list>\n"
    "RadioFile\n"
    "<radioService id=\"1\" epgMarked=\"0\">\n"  // id of a TV item again
    "<radioService id=\"5\" epgMarked=\"0\">\n"
    "<list id=\"2\" name=\"Musik\" lock=\"false\">\n"
    "<ref>5</ref>\n<ref>1</ref>\n<ref>99</ref>\n<ref>05</ref>\n<ref>5</ref>\n"
    "</list>\n"
    "IpFile\n"
    "<list id=\"2\" name=\"Internet-Liste\" lock=\"false\"/>\n";

TEST_F(DocumentWalkTest, FavouriteListsTakeNamesFromTvAndRadio) {
  const WalkResult result = Walk(kTwoDocumentLists);
  // The table runs to the highest id plus one, and list number is id + 1: id 2 is list 3, id 0 is
  // list 1.
  EXPECT_EQ(settings_.view().FavouriteLists().Count(), 3);
  // The TV and radio names of a list share one field joined by byte FF, so a list named only in TV
  // keeps a trailing FF.
  EXPECT_EQ(ReadFixedText(settings_.list(3).Bytes(favourite_list::kName)),
            "Sport\xFFMusik");
  EXPECT_EQ(ReadFixedText(settings_.list(1).Bytes(favourite_list::kName)),
            "News\xFF");
  EXPECT_EQ(settings_.list(3).Get(favourite_list::kLocked), 0);  // last wins
  // One entry per list line in walk order, repeats across documents included.
  EXPECT_EQ(result.lists.list_ids,
            (std::vector<std::string>{"2", "0", "2", "2"}));
  // One list named in each document is one list, not a repeated id.
  EXPECT_EQ(result.list_findings.merged, 0u);
  EXPECT_EQ(result.list_findings.left_out, 0u);
  // Refs 99 and 05 name no item.
  EXPECT_EQ(result.list_findings.refs_without_item, 2u);
}

// A name whose line has no end tag reads as empty and is counted; an empty
// name written either way is no damage.
TEST_F(DocumentWalkTest, NamesWithoutEndTagAreCounted) {
  // The line "HD</name>" after each case shows that a name is read only from its own line, never
  // joined with an end tag further on.
  struct Case {
    const char* line;
    uint32_t unreadable;
  } const cases[] = {
      {"<name>Das Erste</name>", 0},
      {"<name></name>", 0},
      {"<name/>", 0},
      {"<name>Das Erste", 1},
      {"<title>Web Radio", 1},
      {"<title>Web Radio</title>", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const WalkResult result =
        Walk(std::string("<tvService id=\"1\" epgMarked=\"0\">\n") + c.line +
             "\nHD</name>\n");
    EXPECT_EQ(result.names_unreadable, c.unreadable);
  }
}

// A second list with the same id in one document adds its members to the
// first, and the open counts it.
TEST_F(DocumentWalkTest, ARepeatedListIdInOneDocumentIsCounted) {
  // Id 4 is list 5; the second block's ref continues the position count, so channel 2 gets
  // position 2. The radio block with the same id is not a merge.
  const WalkResult result = Walk(
      "<tvService id=\"1\" epgMarked=\"0\">\n"
      "<tvService id=\"2\" epgMarked=\"0\">\n"
      "<list id=\"4\" name=\"Sport\" lock=\"false\">\n<ref>1</ref>\n"
      "<list id=\"4\" name=\"Filme\" lock=\"false\">\n<ref>2</ref>\n"
      "RadioFile\n<list id=\"4\" name=\"Musik\" lock=\"false\"/>\n");
  EXPECT_EQ(result.list_findings.merged, 1u);
  EXPECT_EQ(ListPositionOf(settings_.channel(1), 5, ListPositionForm::kDirect),
            1);
  EXPECT_EQ(ListPositionOf(settings_.channel(2), 5, ListPositionForm::kDirect),
            2);
}

// The TV and the radio name share one 40-byte field; a pair that does not fit
// is cut and counted once per list, whichever document makes it too long.
TEST_F(DocumentWalkTest, ListNamePairsTooLongForTheFieldAreCounted) {
  // Worked lengths: 20 + 1 separator + 19 = 40 fits exactly; 20 + 1 + 20 = 41 and a 41-byte TV
  // name alone do not, and the field keeps the first 40 bytes of TV name, FF, radio name.
  struct Case {
    const char* what;
    std::string tv, radio;
    uint32_t cut;
  } const cases[] = {
      {"both fit", std::string(20, 'T'), std::string(19, 'R'), 0},
      {"the radio name overflows", std::string(20, 'T'), std::string(20, 'R'),
       1},
      {"the TV name alone overflows", std::string(41, 'T'), "R", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const WalkResult result = Walk("<list id=\"0\" name=\"" + c.tv +
                                   "\" lock=\"false\"/>\n"
                                   "RadioFile\n<list id=\"0\" name=\"" +
                                   c.radio + "\" lock=\"false\"/>\n");
    EXPECT_EQ(result.list_names_cut, c.cut);
    EXPECT_EQ(ReadFixedText(settings_.list(1).Bytes(favourite_list::kName)),
              (c.tv + "\xFF" + c.radio).substr(0, 40));
  }
}

TEST_F(DocumentWalkTest, PositionsCountOverTheWholeSet) {
  Walk(kTwoDocumentLists);
  // One running count covers every ref line of the set, whatever list holds it. TV list 2 gives
  // channels 1 to 3 positions 1 to 3, and list 0 gives 4 and 5. Radio list 2 goes on with 6 to 10.
  // A later ref to the same channel in the same list overwrites, so channel 1 ends at 7 and
  // channel 5 at 10. Radio ref 1 resolves to the TV item with id 1, so radio channel 4 is never
  // placed.
  auto position = [&](std::size_t channel, uint16_t list) {
    return ListPositionOf(settings_.channel(channel), list,
                          ListPositionForm::kDirect);
  };
  EXPECT_EQ(position(1, 3), 7);  // the radio list's ref 1: the TV item
  EXPECT_EQ(position(2, 3), 2);
  EXPECT_EQ(position(3, 3), 3);
  EXPECT_EQ(position(3, 1), 4);
  EXPECT_EQ(position(1, 1), 5);
  EXPECT_EQ(position(5, 3), 10);  // 99 and 05 find nothing but count
  EXPECT_EQ(position(4, 3), 0);   // radio item 1 is never found
  // The flag word before list 1 stays 0.
  EXPECT_EQ(LoadLe<uint16_t>(
                settings_.channel(1).Bytes(channel::kListPositions).data()),
            0);
}

TEST_F(DocumentWalkTest, ListIdsOutsideTheTableAreIgnored) {
  // Every ref line counts, even one before any list and those in left-out lists: counts 1 to 3 are
  // stored nowhere, so the ref in id 99 (list 100) gets 4. Ids 100 and -1 fall outside ids 0 to 99
  // and are not recorded in list_ids.
  const WalkResult result = Walk(
      "<tvService id=\"1\" epgMarked=\"0\">\n"
      "<ref>1</ref>\n"  // before any list: stores nothing
      "<list id=\"100\" name=\"Far\" lock=\"true\">\n"
      "<ref>1</ref>\n"
      "<list id=\"-1\" name=\"Low\" lock=\"true\">\n"
      "<ref>1</ref>\n"
      "<list id=\"99\" name=\"Last\" lock=\"false\">\n"
      "<ref>1</ref>\n");
  const ConstChannel c = settings_.channel(1);
  for (uint16_t list = 1; list <= 99; ++list) {
    EXPECT_EQ(ListPositionOf(c, list, ListPositionForm::kDirect), 0) << list;
  }
  EXPECT_EQ(ListPositionOf(c, 100, ListPositionForm::kDirect), 4);
  EXPECT_EQ(LoadLe<uint16_t>(c.Bytes(channel::kListPositions).data()), 0);
  EXPECT_EQ(settings_.view().FavouriteLists().Count(), 100);
  EXPECT_EQ(result.lists.list_ids, std::vector<std::string>{"99"});
  // Both lists left out are told, with the one membership each held.
  EXPECT_EQ(result.list_findings.left_out, 2u);
  EXPECT_EQ(result.list_findings.memberships_left_out, 2u);
}

TEST_F(DocumentWalkTest, ProvidersAreShared) {
  // Providers are shared by exact name; <provider/> and an empty element give the same empty name,
  // so four items use two entries.
  Walk(
      "<tvService id=\"1\" epgMarked=\"0\">\n<provider>ARD</provider>\n"
      "<tvService id=\"2\" epgMarked=\"0\">\n<provider/>\n"
      "<tvService id=\"3\" epgMarked=\"0\">\n<provider>ARD</provider>\n"
      "<tvService id=\"4\" epgMarked=\"0\">\n<provider></provider>\n");
  const auto providers = settings_.view().Providers();
  EXPECT_EQ(providers.Count(), 2);
  EXPECT_EQ(ReadFixedText(providers[1].Bytes(provider::kName)), "ARD");
  EXPECT_EQ(ReadFixedText(providers[2].Bytes(provider::kName)), "");
  const uint16_t expected[] = {1, 2, 1, 2};
  for (std::size_t n = 1; n <= 4; ++n) {
    EXPECT_EQ(settings_.channel(n).Get(channel::kProviderIndex),
              expected[n - 1]);
  }
}

TEST_F(DocumentWalkTest, ProvidersStopAtTheTableEnd) {
  std::string text;
  // 1002 names against a 1000-entry table: items past the end get the last entry, 1000, and the
  // 68000 bytes after the table are never written.
  for (int n = 1; n <= 1002; ++n) {
    text += "<tvService id=\"" + std::to_string(n) +
            "\" epgMarked=\"0\">\n<provider>P" + std::to_string(n) +
            "</provider>\n";
  }
  Walk(text);
  const auto providers = settings_.view().Providers();
  EXPECT_EQ(providers.Count(), 1000);
  EXPECT_EQ(ReadFixedText(providers[1000].Bytes(provider::kName)), "P1000");
  EXPECT_EQ(settings_.channel(1002).Get(channel::kProviderIndex), 1000);
  // The gap after the provider table stays clear.
  const std::size_t gap = settings_record::ProviderTable::kEnd;
  EXPECT_TRUE(std::all_of(settings_.bytes().begin() + gap,
                          settings_.bytes().begin() + gap + 68000,
                          [](uint8_t b) { return b == 0; }));
}

TEST_F(DocumentWalkTest, RegionalsOtherThanTheOwnName) {
  // A regional equal to the item's own name stores index 0 and adds no entry. Others are shared by
  // text. An empty regional differs from the name "X", so it becomes entry 2; lists.regionals
  // mirrors the table in order.
  const WalkResult result = Walk(
      "<tvService id=\"1\" epgMarked=\"0\">\n<name>WDR</name>\n"
      "<regional>WDR</regional>\n"
      "<tvService id=\"2\" epgMarked=\"0\">\n<name>NDR</name>\n"
      "<regional>NDR Hamburg</regional>\n"
      "<tvService id=\"3\" epgMarked=\"0\">\n<name>NDR 2</name>\n"
      "<regional>NDR Hamburg</regional>\n"
      "<tvService id=\"4\" epgMarked=\"0\">\n<name>X</name>\n"
      "<regional></regional>\n");
  EXPECT_EQ(settings_.channel(1).Get(channel::kRegionalIndex), 0);
  EXPECT_EQ(settings_.channel(2).Get(channel::kRegionalIndex), 1);
  EXPECT_EQ(settings_.channel(3).Get(channel::kRegionalIndex), 1);
  EXPECT_EQ(settings_.channel(4).Get(channel::kRegionalIndex), 2);
  EXPECT_EQ(result.lists.regionals,
            (std::vector<std::string>{"NDR Hamburg", ""}));
  EXPECT_EQ(settings_.view().Regionals().Count(), 2);
}

TEST_F(DocumentWalkTest, RegionalsStopAt1500) {
  std::string text;
  // 1502 distinct regionals against a cap of 1500: the table and lists.regionals both stop there,
  // and later items point at the last entry.
  for (int n = 1; n <= 1502; ++n) {
    text += "<tvService id=\"" + std::to_string(n) +
            "\" epgMarked=\"0\">\n<regional>R" + std::to_string(n) +
            "</regional>\n";
  }
  const WalkResult result = Walk(text);
  EXPECT_EQ(settings_.view().Regionals().Count(), 1500);
  EXPECT_EQ(result.lists.regionals.size(), 1500u);
  EXPECT_EQ(settings_.channel(1502).Get(channel::kRegionalIndex), 1500);
}

TEST_F(DocumentWalkTest, GenresAndUrlsFillTheReadersLists) {
  // Genres are shared by text, with <genres/> as its own empty entry; urls are appended in order
  // and stored converted. Each link's ServiceId here equals the 1-based place of its url in
  // lists.urls.
  const WalkResult result = Walk(
      "<tvService id=\"1\" epgMarked=\"0\">\n<genres>News</genres>\n"
      "<link id=\"2\">\n<url>http://a/\xC3\xBC</url>\n<genres/>\n"
      "<link id=\"3\">\n<url>http://b</url>\n<genres>News</genres>\n");
  EXPECT_EQ(result.lists.genres, (std::vector<std::string>{"News", ""}));
  EXPECT_EQ(result.lists.urls,
            (std::vector<std::string>{"http://a/\xFC", "http://b"}));
  EXPECT_EQ(settings_.channel(1).Get(channel::kGenreIndex), 1);
  EXPECT_EQ(settings_.channel(2).Get(channel::kGenreIndex), 2);
  EXPECT_EQ(settings_.channel(3).Get(channel::kGenreIndex), 1);
  EXPECT_EQ(settings_.channel(2).Get(channel::kServiceId), 1);
  EXPECT_EQ(settings_.channel(3).Get(channel::kServiceId), 2);
}

TEST_F(DocumentWalkTest, RulesBeforeTheFirstItemTouchNoChannel) {
  // Without an item start there is no current channel, so these rules and the ref leave slot 0 all
  // zero and count no channel.
  Walk(
      "<?xml version=\"1.0\"?>\n<name>Lost</name>\n<sid>5</sid>\n"
      "<ref>1</ref>\n");
  const auto slot0 =
      settings_.view().Channels().AllSlots().first(ChannelRecord::kSize);
  EXPECT_TRUE(std::all_of(slot0.begin(), slot0.end(),
                          [](uint8_t b) { return b == 0; }));
  EXPECT_EQ(settings_.view().Channels().Count(), 0);
}

TEST_F(DocumentWalkTest, KeepsTheLastXmlDeclaration) {
  // Each document can carry a declaration, and the result holds the last one seen.
  EXPECT_EQ(Walk("<?xml a?>\n<x/>\nRadioFile\n<?xml b?>\n").xml_declaration,
            "<?xml b?>");
}

TEST_F(DocumentWalkTest, CountsItemsBeyondTheChannelTable) {
  std::string text;
  // 20003 TV items plus a link and a radio item sharing one line give 20005 counted items, of
  // which only the first 20000 are stored.
  for (int n = 0; n < 20003; ++n)
    text += "<tvService id=\"1\" epgMarked=\"0\">\n";
  text += "<link id=\"1\"><radioService id=\"1\" epgMarked=\"0\">\n";
  const WalkResult result = Walk(text);
  EXPECT_EQ(result.item_count, 20005u);
  EXPECT_EQ(settings_.view().Channels().Count(), 20000);
}

TEST_F(DocumentWalkTest, AnyBytesReadSafely) {
  // A line of megabytes, binary garbage, a lone lead byte at the very end.
  std::string garbage;
  // 131 is odd, so i * 131 % 256 passes through every byte value once in each 256 steps; the last
  // case gives its length 31 so the embedded NUL stays in the text.
  for (int i = 0; i < 4096; ++i) garbage += static_cast<char>(i * 131 % 256);
  const std::string cases[] = {
      "<tvService id=\"1\" epgMarked=\"0\">\n<name>" +
          std::string(3 << 20, 'x') + "</name>\n",
      "<tvService id=\"1\" epgMarked=\"0\">\n" + garbage,
      "<tvService id=\"1\" epgMarked=\"0\">\n<name>abc\xC3",
      "<tvService id=\"1\" epgMarked=\"0\">\n<provider>\xE2",
      std::string("<link id=\"1\">\n<url>\0\xFF</url>\n<ref>1", 31),
  };
  for (const std::string& text : cases) {
    SCOPED_TRACE(text.substr(0, 40));
    try {
      Walk(text);
    } catch (const FormatError&) {
      // a number that does not parse is the one way a read ends early
    }
    // Each case starts at most one item, so whether the walk ends normally or throws, no more than
    // one channel is stored.
    EXPECT_LE(settings_.view().Channels().Count(), 1);
  }
  EXPECT_EQ(settings_.ChannelName(1), "");  // the last case: a link, no title
}

TEST_F(DocumentWalkTest, LinearLookupsGiveTheSameRecord) {
  Walk(kTwoDocumentLists);
  // The hashed result is copied before the second walk clears and refills the same record, and
  // both lookup modes have to yield identical bytes.
  const std::vector<uint8_t> hashed = settings_.bytes();
  Walk(kTwoDocumentLists, LookupMode::kLinear);
  EXPECT_TRUE(hashed == settings_.bytes());
}

}  // namespace
}  // namespace tovalu
