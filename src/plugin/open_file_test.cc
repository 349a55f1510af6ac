/*
 * Exercises Plugin::OpenFile and Plugin::LoadSetIntoLineList against a FakeHost that supplies the
 * host context and settings record bytes, a FakePlatform holding files in memory, and a plug-in
 * started as the host starts one. Each test puts a fixture set or generated XML text into the
 * platform's files, opens it through the fixture's Open, then reads back channel, transponder,
 * satellite, provider and favourite-list fields, the work copy at kWorkCopy, the reader lists and
 * the messages shown. Failure tests first open a good set, snapshot the raw host and settings
 * bytes, the work copy and the lists, and compare them after each failing open. Platform switches
 * such as unwritable, special_files and file_sizes must be set before the Open they are meant to
 * affect.
 */
#include <gtest/gtest.h>

#include "document/document_set.h"
#include "document/test_settings.h"
#include "hostrt/host_address.h"
#include "hostrt/host_string_list.h"
#include "platform/fake/fake_platform.h"
#include "plugin/plugin.h"
#include "records/fixed_text.h"
#include "records/list_positions.h"
#include "testing/fake_host.h"

namespace tovalu {
namespace {

using Bytes = std::vector<uint8_t>;

// A host as the editor is one: its records, a plug-in started as it starts
// one, and the URL lists it takes over.
class OpenFileTest : public testing::Test {
 protected:
  HostContextView<> host() { return fake_host_.host(); }
  SettingsRecordView<> settings() { return fake_host_.settings(); }
  Channel channel(std::size_t n) { return fake_host_.channel(n); }
  std::string ChannelName(std::size_t n) { return fake_host_.ChannelName(n); }
  TovaluStringList* UrlList() { return fake_host_.UrlList(); }
  std::string AddFixture(const std::string& name) {
    return fake_host_.AddFixture(name);
  }
  // Work copy 7 is the default, and kWorkCopy carries the same number, so every test that reads
  // kWorkCopy relies on this default.
  bool Open(const std::string& path, int32_t work_copy = 7) {
    return fake_host_.Open(path, work_copy);
  }
  bool OpenFixture(const std::string& name) { return Open(AddFixture(name)); }

  // Declared before the reference members below, which bind to parts of it; members are
  // initialised in declaration order, so moving this line down would bind them to an unconstructed
  // object.
  testing_support::FakeHost fake_host_;
  FakePlatform& platform_ = fake_host_.platform();
  Plugin& plugin_ = fake_host_.plugin();
  // Raw byte vectors behind host() and settings(); comparing them whole shows whether an open
  // wrote anything at all.
  Bytes& host_ = fake_host_.host_bytes();
  Bytes& settings_ = fake_host_.settings_bytes();
};

// The file the default work copy is written to; the test checks its exact contents after a good
// open and that it stays unchanged after a failed one.
constexpr char kWorkCopy[] = "/tmp/Tovalu/TovaluSTC7.tmp";

TEST_F(OpenFileTest, OpensASatelliteSetIntoBothRecords) {
  ASSERT_TRUE(OpenFixture("satellite"));
  const auto channels = settings().Channels();
  ASSERT_EQ(channels.Count(), 6);
  EXPECT_EQ(ChannelName(1), "Das Erste HD");
  EXPECT_EQ(ChannelName(5), "Bayern 3");
  EXPECT_EQ(channel(5).Get(channel::kServiceType), 2);
  EXPECT_EQ(channel(1).Get(channel::kDeliverySystem), 9);
  EXPECT_EQ(channel(4).Get(channel::kDeliverySystem), 0);
  EXPECT_EQ(channel(2).Get(channel::kChildLock), 5);
  EXPECT_EQ(channel(3).Get(channel::kParentLock), 1);
  // 11494 H twice, 11362, 11766, 12265 H twice.
  EXPECT_EQ(settings().Transponders().Count(), 4);
  EXPECT_EQ(channel(2).Get(channel::kTransponderIndex), 1);
  EXPECT_EQ(channel(6).Get(channel::kTransponderIndex), 4);
  EXPECT_EQ(settings().Satellites().Count(), 6);
  EXPECT_EQ(channel(4).Get(channel::kSatelliteIndex), 6);
  EXPECT_EQ(settings().Providers().Count(), 3);
  // Favourite lists: positions count over the set; the lock of the last one.
  EXPECT_EQ(ListPositionOf(channel(3), 1, ListPositionForm::kDirect), 1);
  EXPECT_EQ(ListPositionOf(channel(1), 1, ListPositionForm::kDirect), 2);
  EXPECT_EQ(ListPositionOf(channel(6), 1, ListPositionForm::kDirect), 4);
  EXPECT_EQ(settings().FavouriteLists()[2].Get(favourite_list::kLocked), 1);
  // The delivery-system records and the filled flags.
  EXPECT_EQ(ConstDeliverySystem(settings().Satellites()[1113].data())
                .Get(delivery_system::kSystemType),
            2);
  EXPECT_EQ(settings().Get(settings_record::kTablesFilled), 1);
  EXPECT_EQ(host().HostInformation().Get(host_information::kPluginFilled), 1);
  // The host's copy.
  EXPECT_EQ(host().Channels().Count(), 6);
  EXPECT_EQ(host().HostInformation().Get(host_information::kFullChannelCount),
            6);
  EXPECT_EQ(ReadFixedText(host().Channels()[3].Bytes(channel::kName)),
            "ZDF HD");
  EXPECT_EQ(host().Transponders().Count(), 4);
  // OpenFile remembers the build before checking it, so this holds the fake host's build even
  // though nothing here depends on the check.
  EXPECT_EQ(plugin_.remembered_host_build(), 250);
  // A complete set with nothing to report shows no message at all.
  EXPECT_TRUE(platform_.messages.empty());
}

TEST_F(OpenFileTest, KeepsTheSetForTheWriter) {
  const std::string path = AddFixture("satellite");
  ASSERT_TRUE(Open(path));
  // The work copy: the three files in one, each line ended by CR LF.
  const std::string& tv = platform_.files["/sets/satellite/set.tvtpp"];
  const std::string& radio = platform_.files["/sets/satellite/set.rdtpp"];
  const std::string& links = platform_.files["/sets/satellite/set.lktpp"];
  // The work copy joins the TV file, a "RadioFile" marker line, the radio file, an "IpFile" marker
  // line and the links file, in that order.
  EXPECT_EQ(platform_.files[kWorkCopy],
            tv + "RadioFile\r\n" + radio + "IpFile\r\n" + links);
  EXPECT_EQ(plugin_.receiver_buffer().XmlDeclaration(),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
  const ReaderLists& lists = plugin_.reader_lists();
  EXPECT_EQ(lists.genres,
            (std::vector<std::string>{"Vollprogramm", "Kultur", ""}));
  EXPECT_EQ(lists.list_ids,
            (std::vector<std::string>{"0", "1", "0", "1", "0", "1"}));
  EXPECT_FALSE(lists.typed_style);
  // The line list holds the transponder keys.
  ASSERT_EQ(plugin_.module_objects()->lines.size(), 4u);
  // Adjacent literals join into one key string; the split only shows its fixed-width pieces.
  EXPECT_EQ(plugin_.module_objects()->lines[0],
            "005"
            "00"
            "11494"
            "22000"
            "00"
            "00"
            "0000"
            "0000");
}

TEST_F(OpenFileTest, TerrestrialAndCableChannels) {
  ASSERT_TRUE(OpenFixture("terrestrial_cable"));
  EXPECT_EQ(channel(1).Get(channel::kSatelliteIndex), 1);
  EXPECT_EQ(channel(1).Get(channel::kDeliverySystem), 10);
  EXPECT_EQ(channel(2).Get(channel::kFrequency), 474);
  EXPECT_EQ(channel(2).Get(channel::kFrequencyFraction), 166);
  // 474 MHz with fractions 000 and 166: one transponder, the later fraction.
  EXPECT_EQ(channel(1).Get(channel::kTransponderIndex), 1);
  EXPECT_EQ(channel(2).Get(channel::kTransponderIndex), 1);
  EXPECT_EQ(settings().Transponders()[1].Get(transponder::kFrequencyFraction),
            166);
  EXPECT_EQ(channel(3).Get(channel::kSatelliteIndex), 2);
  EXPECT_EQ(channel(3).Get(channel::kDeliverySystem), 2);
  EXPECT_EQ(channel(3).Get(channel::kModulation), 12);
  EXPECT_EQ(channel(5).Get(channel::kModulation), 10);
  // Channels 3 and 4 share one transponder.
  EXPECT_EQ(channel(3).Get(channel::kTransponderIndex),
            channel(4).Get(channel::kTransponderIndex));
  EXPECT_EQ(channel(6).Get(channel::kDeliverySystem), 1);  // radio, DVB-T
  EXPECT_EQ(settings().Transponders().Count(), 5);
}

TEST_F(OpenFileTest, LinksHandTheirUrlsToTheHost) {
  ASSERT_TRUE(OpenFixture("links"));
  ASSERT_EQ(settings().Channels().Count(), 4);
  const Channel link = channel(3);
  EXPECT_EQ(link.Get(channel::kDeliverySystem), 12);
  EXPECT_EQ(link.Get(channel::kSatelliteIndex), 4);
  // A link has no transponder, so its index stays 0 while its satellite index is set.
  EXPECT_EQ(link.Get(channel::kTransponderIndex), 0);
  EXPECT_EQ(link.Get(channel::kServiceId), 2);
  EXPECT_EQ(link.Get(channel::kHideUrl), 1);
  EXPECT_EQ(ChannelName(3), "Live TV - Stream");
  EXPECT_EQ(channel(4).Get(channel::kIsWebsite), 1);
  EXPECT_EQ(settings().Transponders().Count(), 1);
  const TovaluStringList* urls = UrlList();
  // The list handed over to the host holds the same three URLs the reader lists keep for the
  // writer.
  ASSERT_EQ(hostrt::HostStringListCount(urls), 3);
  EXPECT_EQ(hostrt::HostStringListLine(urls, 0),
            "http://radio.example/stream?a=1&b=2");
  EXPECT_EQ(hostrt::HostStringListLine(urls, 2), "https://www.example.org/");
  EXPECT_EQ(plugin_.reader_lists().urls.size(), 3u);
  EXPECT_EQ(ListPositionOf(channel(3), 1, ListPositionForm::kDirect), 2);
}

TEST_F(OpenFileTest, TypedStyleAndAprico) {
  ASSERT_TRUE(OpenFixture("typed_style"));
  EXPECT_TRUE(plugin_.reader_lists().typed_style);
  EXPECT_EQ(channel(1).Get(channel::kServiceElementType), 1);
  EXPECT_EQ(channel(2).Get(channel::kServiceElementType), 2);
  EXPECT_EQ(channel(4).Get(channel::kServiceElementType), 1);  // the link
}

TEST_F(OpenFileTest, NamesInOtherScripts) {
  ASSERT_TRUE(OpenFixture("names"));
  // Names are checked as raw bytes written with hex escapes; a literal is split where the next
  // character would otherwise be read as part of the escape, as with the "1" after \xD4.
  EXPECT_EQ(ChannelName(1),
            "\x01\xCF\xE5\xF0\xE2\xFB\xE9 \xEA\xE0\xED\xE0\xEB");
  EXPECT_EQ(ChannelName(2),
            "\x03\xC5\xD1\xD4"
            "1");
  EXPECT_EQ(ChannelName(3), "M\xFCnchen TV \xA9");
  EXPECT_EQ(ChannelName(4), "News \x95 24 \x96 Live");
  EXPECT_EQ(ReadFixedText(settings().Providers()[3].Bytes(provider::kName)),
            "\xC4rzte & Co");
  EXPECT_EQ(ReadFixedText(settings().Providers()[4].Bytes(provider::kName)),
            "Cestina");
  EXPECT_EQ(channel(1).Get(channel::kRegionalIndex), 1);
  EXPECT_EQ(channel(2).Get(channel::kRegionalIndex), 0);
}

TEST_F(OpenFileTest, ListsNamedDifferentlyInTvAndRadio) {
  ASSERT_TRUE(OpenFixture("list_names"));
  const auto lists = settings().FavouriteLists();
  EXPECT_GE(lists.Count(), 3);
  // The list name holds the TV name and the radio name with a 0xFF byte between them, as the
  // expected bytes show.
  EXPECT_EQ(ReadFixedText(lists[3].Bytes(favourite_list::kName)),
            "Sport\xFFMusik");
  EXPECT_EQ(ReadFixedText(lists[1].Bytes(favourite_list::kName)),
            "Alle\xFF"
            "Alle");
  // The TV list "Alle" has 3 members, "Sport" 2: positions 1-3 and 4-5.
  EXPECT_EQ(ListPositionOf(channel(3), 3, ListPositionForm::kDirect), 4);
  EXPECT_EQ(ListPositionOf(channel(1), 3, ListPositionForm::kDirect), 5);
  // Channel 5 at position 7 continues the count past the five TV positions into the radio members.
  EXPECT_EQ(ListPositionOf(channel(5), 3, ListPositionForm::kDirect), 7);
  EXPECT_EQ(lists[3].Get(favourite_list::kLocked), 0);
}

TEST_F(OpenFileTest, OneSatellitePerPosition) {
  ASSERT_TRUE(OpenFixture("duplicate_positions"));
  const auto satellites = settings().Satellites();
  EXPECT_EQ(satellites.Count(), 6);
  EXPECT_EQ(ReadFixedText(satellites[5].Bytes(satellite::kName)), "Astra 1KR");
  EXPECT_EQ(ReadFixedText(satellites[6].Bytes(satellite::kName)),
            "Astra 28.2E");
  // Channels pointing at the same position share one satellite record.
  EXPECT_EQ(channel(2).Get(channel::kSatelliteIndex), 5);
  EXPECT_EQ(channel(4).Get(channel::kSatelliteIndex), 6);
}

TEST_F(OpenFileTest, OnlyATvFile) {
  ASSERT_TRUE(OpenFixture("tv_only"));
  EXPECT_EQ(settings().Channels().Count(), 2);
  EXPECT_EQ(channel(2).Get(channel::kServiceType), 1);
  // With no companion files the work copy holds neither marker line.
  EXPECT_EQ(platform_.files[kWorkCopy].find("RadioFile"), std::string::npos);
  EXPECT_EQ(platform_.files[kWorkCopy].find("IpFile"), std::string::npos);
}

TEST_F(OpenFileTest, TooOldHostBuildChangesNothing) {
  // A build below the lowest one CheckHostBuild accepts, so OpenFile returns before the settings
  // record is looked up.
  host().HostInformation().Set(host_information::kHostBuild, 198);
  // A sentinel byte: any write into the settings record would overwrite it.
  settings_[1000] = 0x5A;
  EXPECT_FALSE(OpenFixture("satellite"));
  ASSERT_EQ(platform_.messages.size(), 1u);
  // The single message names the build the host reported.
  EXPECT_NE(platform_.messages[0].find("(you use build 198)"),
            std::string::npos);
  EXPECT_EQ(settings_[1000], 0x5A);
  // No URL list was handed over, so the host's slot keeps 0.
  EXPECT_EQ(host().Get(host_context::kUrlList), 0u);
}

// A failed open leaves the records, the URL list, the work copy and the
// reader's lists as the last good open left them.
TEST_F(OpenFileTest, FailedOpenChangesNothing) {
  struct Case {
    const char* name;
    std::string path;
  };
  const Case cases[] = {
      {"no declaration", AddFixture("no_declaration")},
      {"bad number", AddFixture("bad_number")},
      {"missing file", "/sets/none/set.tvtpp"},
      {"unwritable work copy", AddFixture("tv_only")},
  };
  // A good open first, so there is a state whose survival each failing case can check.
  ASSERT_TRUE(OpenFixture("links"));
  const Bytes host_before = host_, settings_before = settings_;
  const std::string work_copy_before = platform_.files[kWorkCopy];
  const std::vector<std::string> urls_before = plugin_.reader_lists().urls;
  const std::vector<std::string> lines_before = plugin_.module_objects()->lines;
  // The first three cases fail while reading, before any work copy is written.
  platform_.unwritable.insert(kWorkCopy);  // only the last case gets there
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case runs after the previous failure, so every comparison is still against the state
    // the "links" open left.
    EXPECT_FALSE(Open(c.path));
    EXPECT_TRUE(host_ == host_before);
    EXPECT_TRUE(settings_ == settings_before);
    EXPECT_EQ(platform_.files[kWorkCopy], work_copy_before);
    EXPECT_EQ(plugin_.reader_lists().urls, urls_before);
    EXPECT_EQ(plugin_.module_objects()->lines, lines_before);
  }
  // None of the four failures shows a message: the missing declaration returns quietly, and
  // exceptions only set open_problem_.
  EXPECT_TRUE(platform_.messages.empty());
}

// Builds the text of a TV file with `items` services, each line ended by CR LF. With
// distinct_transponders each service gets its own frequency 10000 + n, e.g. 3 items give 10000,
// 10001 and 10002; otherwise all share 11494 and the set has one transponder.
std::string GeneratedSet(int items, bool distinct_transponders) {
  std::string text = "<?xml version=\"1.0\"?>\r\n<TDocument>\r\n";
  for (int n = 0; n < items; ++n) {
    const int mhz = distinct_transponders ? 10000 + n : 11494;
    text += "<tvService id=\"" + std::to_string(n) +
            "\" epgMarked=\"0\">\r\n<transponderFreq>" + std::to_string(mhz) +
            "</transponderFreq>\r\n";
  }
  return text + "</TDocument>\r\n";
}

TEST_F(OpenFileTest, RefusesMoreChannelsThanTheTableHolds) {
  ASSERT_TRUE(OpenFixture("satellite"));
  const Bytes host_before = host_, settings_before = settings_;
  // One channel more than the table holds, so the read ends with OpenResult::kRefused and the user
  // is told.
  platform_.files["/big.tvtpp"] = GeneratedSet(20001, false);
  EXPECT_FALSE(Open("/big.tvtpp"));
  ASSERT_EQ(platform_.messages.size(), 1u);
  EXPECT_EQ(platform_.messages[0],
            "This set holds 20001 channels; the receiver takes at most 20000. "
            "The set was not opened.");
  // The refused read is undone; both records keep the bytes of the earlier satellite open.
  EXPECT_TRUE(host_ == host_before);
  EXPECT_TRUE(settings_ == settings_before);

  // Exactly at the limit the set opens.
  platform_.files["/full.tvtpp"] = GeneratedSet(20000, false);
  EXPECT_TRUE(Open("/full.tvtpp"));
  EXPECT_EQ(settings().Channels().Count(), 20000);
  // The host's channel copy stops at 8000 while the settings record takes all 20000.
  EXPECT_EQ(host().Channels().Count(), 8000);
}

TEST_F(OpenFileTest, TooManyTranspondersStillOpenWithAMessage) {
  // 10001 different frequencies give 10001 transponders, one for each channel.
  platform_.files["/many.tvtpp"] = GeneratedSet(10001, true);
  // Too many transponders does not stop the open; the problem only becomes a message shown at the
  // end.
  EXPECT_TRUE(Open("/many.tvtpp"));
  // The two missing companions, then the problem.
  ASSERT_EQ(platform_.messages.size(), 3u);
  EXPECT_EQ(platform_.messages[2],
            "Channel 10001 makes some problems, please sent me your settings "
            "and this channel number by email");
  // The last generated frequency, 10000 + 10000, reaches the table.
  EXPECT_EQ(settings().Transponders()[10000].Get(transponder::kFrequency),
            20000);
}

TEST_F(OpenFileTest, NeedsTheHostsRecordsAndStartUp) {
  const std::string path = AddFixture("tv_only");
  // With the settings pointer cleared SettingsRecordOf finds no record, and OpenFile returns false
  // after the build check.
  host().HostInformation().Set(host_information::kSettingsPointer, 0);
  EXPECT_FALSE(Open(path));

  FakePlatform platform;
  Plugin fresh(platform);  // neither BaseVersion nor EditorInformation
  platform.files = platform_.files;
  // The pointer is restored, so the fresh plug-in fails only because module_objects_ and model_
  // are still null.
  host().HostInformation().Set(host_information::kSettingsPointer,
                               hostrt::HostAddressOf(settings_.data()));
  EXPECT_FALSE(fresh.OpenFile(path, host_.data(), 7));
}

TEST_F(OpenFileTest, LoadSetIntoLineListFillsTheLineList) {
  const std::string path = AddFixture("tv_only");
  EXPECT_TRUE(plugin_.LoadSetIntoLineList(path));
  const std::vector<std::string>& lines = plugin_.module_objects()->lines;
  // Every line of the TV file, declaration included, lands in the line list.
  ASSERT_EQ(lines.size(), 46u);
  EXPECT_EQ(lines[1], "<TDocument>");
  EXPECT_EQ(plugin_.receiver_buffer().XmlDeclaration(), lines[0]);
  // The line list is replaced even when the first line has no declaration; only the return value
  // and the kept declaration differ.
  EXPECT_FALSE(plugin_.LoadSetIntoLineList(AddFixture("no_declaration")));
  EXPECT_EQ(plugin_.module_objects()->lines[0], "<TDocument>");
}

// A damaged set opens with what can be read, and one message per damaged
// file naming it and what is missing.
TEST_F(OpenFileTest, TellsWhatItCouldNotRead) {
  struct Case {
    const char* fixture;
    std::vector<std::string> messages;
  } const cases[] = {
      {"cut_short",
       {"The file /sets/cut_short/set.tvtpp is cut short (</TDocument> is "
        "missing): TV channels and favourite lists after the cut are "
        "missing."}},
      {"junk_companion",
       {"The file /sets/junk_companion/set.rdtpp does not begin with an XML "
        "declaration: its radio channels are missing."}},
      {"tv_only",
       {"The file /sets/tv_only/set.rdtpp is missing: the set has no radio "
        "channels.",
        "The file /sets/tv_only/set.lktpp is missing: the set has no "
        "internet links."}},
      {"broken_names",
       {"2 channel names could not be read because their line has no end "
        "tag; they were left empty."}},
      {"list_ids",
       {"1 favourite list had an id outside 0 to 99 and was left out, with 2 "
        "channel memberships. 1 favourite list repeated the id of an earlier "
        "list in the same file; its channels were put into that list."}},
      {"check_losses",
       {"The file /sets/check_losses/set.rdtpp is cut short (</TDocument> is "
        "missing): radio channels after the cut are missing.",
        "The file /sets/check_losses/set.lktpp is missing: the set has no "
        "internet links.",
        "2 channel names held characters the receiver cannot show; they were "
        "replaced by the nearest letters or \"?\".",
        "1 favourite-list entry names no channel of the set; it was left "
        "out."}},
      {"satellite", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fixture);
    // Messages are cleared before each fixture, so each case compares only the messages of its own
    // open, in the order they were shown.
    platform_.messages.clear();
    // A damaged set still opens; the damage is reported, not refused.
    EXPECT_TRUE(OpenFixture(c.fixture));
    EXPECT_EQ(platform_.messages, c.messages);
  }
  // The cut set still holds the channels before the cut.
  ASSERT_TRUE(OpenFixture("cut_short"));
  EXPECT_EQ(ChannelName(1), "Das Erste HD");
  EXPECT_GE(settings().Channels().Count(), 2);
}

TEST_F(OpenFileTest, FindsCompanionsWhateverTheirLetterCase) {
  const std::string folder = "/sets/links/";
  AddFixture("links");
  // The three files differ in letter case from one another and from the fixture names, yet the
  // companions are still found.
  platform_.files["/upper/SAMPLE.TVTPP"] =
      platform_.files[folder + "set.tvtpp"];
  platform_.files["/upper/SAMPLE.RDTPP"] =
      platform_.files[folder + "set.rdtpp"];
  platform_.files["/upper/Sample.LkTpp"] =
      platform_.files[folder + "set.lktpp"];
  // Registers the folder so the platform can list it when companions are looked up.
  platform_.AddFolderChain("/upper");
  ASSERT_TRUE(Open("/upper/SAMPLE.TVTPP"));
  EXPECT_TRUE(platform_.messages.empty());
  EXPECT_EQ(settings().Channels().Count(), 4);
  EXPECT_EQ(plugin_.reader_lists().urls.size(), 3u);  // from Sample.LkTpp
}

// A file that is no regular file, or larger than any set can be, is refused
// before it is read, and the open changes nothing.
TEST_F(OpenFileTest, RefusesFilesNoSetCanBe) {
  ASSERT_TRUE(OpenFixture("links"));
  const Bytes host_before = host_, settings_before = settings_;
  const std::string work_copy_before = platform_.files[kWorkCopy];
  struct Case {
    const char* what;
    std::string path;
    std::string message;
  } const cases[] = {
      {"a companion that is a pipe", "/sets/satellite/set.rdtpp",
       "The file /sets/satellite/set.rdtpp is not a regular file. The set was "
       "not opened."},
      {"a TV file past the bound", "/sets/satellite/set.tvtpp",
       "The file /sets/satellite/set.tvtpp is larger than 128 MiB, more than "
       "any set of 20000 channels. The set was not opened."},
  };
  const std::string tv = AddFixture("satellite");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    platform_.messages.clear();
    // Both switches are cleared so each case sees only its own refusal cause.
    platform_.special_files.clear();
    platform_.file_sizes.clear();
    // The case is told apart by its expected message: the pipe case marks the file special, the
    // other sets a size past the bound.
    if (c.message.find("regular") != std::string::npos) {
      platform_.special_files.insert(c.path);
    } else {
      // One byte over kLargestDocumentFile is enough for the refusal, before the file is read.
      platform_.file_sizes[c.path] = kLargestDocumentFile + 1;
    }
    EXPECT_FALSE(Open(tv));
    EXPECT_EQ(platform_.messages, std::vector<std::string>{c.message});
    EXPECT_TRUE(host_ == host_before);
    EXPECT_TRUE(settings_ == settings_before);
    EXPECT_EQ(platform_.files[kWorkCopy], work_copy_before);
  }
  platform_.file_sizes["/sets/satellite/set.tvtpp"] = kLargestDocumentFile;
  platform_.special_files.clear();
  EXPECT_TRUE(Open(tv));  // the bound itself is allowed
}

TEST_F(OpenFileTest, SaysHowManyNamesItChanged) {
  ASSERT_TRUE(OpenFixture("stand_ins"));
  ASSERT_FALSE(platform_.messages.empty());
  // The count of changed names comes after the companion messages, as the last message of the
  // open.
  EXPECT_EQ(platform_.messages.back(),
            "7 channel names held characters the receiver cannot show; they "
            "were replaced by the nearest letters or \"?\".");
  // Split so that the "d" after \xF3 is not taken as another hex digit.
  EXPECT_EQ(ChannelName(1),
            "L\xF3"
            "dz TV");
}

// Neither a failed nor a good open leaves anything beside the work copy.
TEST_F(OpenFileTest, NoFileOutlivesTheOpenBesideTheWorkCopy) {
  // Counts files whose path begins with kWorkCopy but is longer than it; each match adds 1 through
  // the bool-to-int conversion.
  const auto beside = [this] {
    int count = 0;
    for (const auto& [path, bytes] : platform_.files) {
      count += path != kWorkCopy && path.starts_with(kWorkCopy);
    }
    return count;
  };
  // Two good opens in a row, so anything the second open leaves beside the work copy would be
  // counted.
  ASSERT_TRUE(OpenFixture("satellite"));
  ASSERT_TRUE(OpenFixture("links"));
  EXPECT_EQ(beside(), 0);
  platform_.files["/big.tvtpp"] = GeneratedSet(20001, false);
  // A refused open and a failed one below must leave nothing beside the work copy either.
  EXPECT_FALSE(Open("/big.tvtpp"));
  EXPECT_EQ(beside(), 0);
  EXPECT_FALSE(OpenFixture("bad_number"));
  EXPECT_EQ(beside(), 0);
}

}  // namespace
}  // namespace tovalu
