#include "document/satellite_store.h"

#include <gtest/gtest.h>

#include "testing/fake_host.h"
#include "document/test_settings.h"
#include "records/fixed_text.h"
#include "support/errors.h"

namespace tovalu {
namespace {

using testing_support::FakeHost;
using testing_support::TestSettings;

std::string ListName(ConstFavouriteList list) {
  return ReadFixedText(list.Bytes(favourite_list::kName));
}

TEST(LoadSatelliteDocument, GivesTheLastChannelOneEntryPerKind) {
  TestSettings settings;
  settings.view().Satellites().SetCount(6);
  settings.view().Channels().SetCount(3);
  SatelliteEntries entries;
  const std::vector<std::string> lines = {
      "<config type=\"terrestrial\">", "<config type=\"satellite\">",
      "<config type=\"cable\">", "<config type=\"terrestrial\">"};
  LoadSatelliteDocument(lines, settings.view(), entries);
  EXPECT_EQ(settings.view().Satellites().Count(), 8);
  EXPECT_EQ(ReadFixedText(settings.satellite(7).Bytes(satellite::kName)),
            "DVB-T");
  EXPECT_EQ(settings.satellite(7).Get(satellite::kSatelliteKind), 1);
  EXPECT_EQ(ReadFixedText(settings.satellite(8).Bytes(satellite::kName)),
            "DVB-C");
  EXPECT_EQ(settings.satellite(8).Get(satellite::kSatelliteKind), 2);
  EXPECT_EQ(entries.terrestrial, 7);
  EXPECT_EQ(entries.cable, 8);
  EXPECT_EQ(settings.channel(3).Get(channel::kSatelliteIndex), 7);
  EXPECT_EQ(settings.channel(2).Get(channel::kSatelliteIndex), 0);

  // Known entries are not made again.
  LoadSatelliteDocument(lines, settings.view(), entries);
  EXPECT_EQ(settings.view().Satellites().Count(), 8);
}

TEST(LoadSatelliteDocument, StaysInsideTheTables) {
  TestSettings settings;
  settings.view().Satellites().SetCount(1110);  // the delivery systems follow
  SatelliteEntries entries;
  const std::vector<std::string> lines = {"<config type=\"cable\">",
                                          "<list id=\"100\" name=\"X\">"};
  LoadSatelliteDocument(lines, settings.view(), entries);
  EXPECT_EQ(settings.view().Satellites().Count(), 1110);
  EXPECT_EQ(entries.cable, 0);
  EXPECT_EQ(settings.view().FavouriteLists().Count(), 0);

  settings.view().Satellites().SetCount(5);
  LoadSatelliteDocument(lines, settings.view(), entries);
  EXPECT_EQ(entries.cable, 6);
  EXPECT_EQ(settings.channel(0).Get(channel::kSatelliteIndex), 0);  // none
}

TEST(LoadSatelliteDocument, ListNamesAndLocks) {
  TestSettings settings;
  settings.view().FavouriteLists().SetCount(20);
  StoreFixedText("Alt", settings.list(16).Bytes(favourite_list::kName));
  StoreFixedText("Bleibt", settings.list(17).Bytes(favourite_list::kName));
  SatelliteEntries entries;
  const std::vector<std::string> lines = {
      "<?xml version=\"1.0\"?>",
      "    <list id=\"2\" name=\"Sport\" lock=\"true\">",
      "    <list id=\"0\" name=\"Favoriten\" lock=\"false\"/>",
      "RadioFile",
      "    <list id=\"2\" name=\"Musik\" lock=\"false\">",
      "IpFile",
      "    <list id=\"2\" name=\"Internet-Liste\" lock=\"true\">",
  };
  const SatelliteDocument document =
      LoadSatelliteDocument(lines, settings.view(), entries);
  EXPECT_EQ(document.list_ids, (std::vector<std::string>{"2", "0", "2", "2"}));
  EXPECT_EQ(document.xml_declaration, "<?xml version=\"1.0\"?>");
  EXPECT_EQ(settings.view().FavouriteLists().Count(), 3);
  EXPECT_EQ(ListName(settings.list(3)), "Sport\xFFMusik");
  EXPECT_EQ(settings.list(3).Get(favourite_list::kLocked), 1);
  EXPECT_EQ(ListName(settings.list(1)), "Favoriten\xFF");
  EXPECT_EQ(ListName(settings.list(16)), "");
  EXPECT_EQ(ListName(settings.list(17)), "Bleibt");

  const std::vector<std::string> bad = {"<list id=\"x\" name=\"A\">"};
  EXPECT_THROW(LoadSatelliteDocument(bad, settings.view(), entries),
               FormatError);
}

class SatelliteStoreTest : public testing::Test {
 protected:
  std::string StoredSet(FakeHost& host) {
    return host.plugin().working_folders().AppDataFolder + "TovaluSTC.sat";
  }
  int32_t LoadSat(int32_t mode) {
    return host_.plugin().LoadSat(host_.host_bytes().data(), mode);
  }
  // A stored set saved by another plug-in from the terrestrial fixture, with
  // a second, locked list "Sport" that the user added.
  void StoreSet() {
    FakeHost saver;
    ASSERT_TRUE(saver.OpenFixture("terrestrial_cable"));
    saver.settings().FavouriteLists().SetCount(2);
    StoreFixedText("Sport\xFFMusik", saver.settings().FavouriteLists()[2].Bytes(
                                         favourite_list::kName));
    saver.settings().FavouriteLists()[2].Set(favourite_list::kLocked, 1);
    saver.plugin().SaveSat(saver.host_bytes().data(), FakeHost::kWorkCopy);
    host_.platform().files[StoredSet(host_)] = saver.File(StoredSet(saver));
    ASSERT_FALSE(host_.File(StoredSet(host_)).empty());
  }

  FakeHost host_;
};

TEST_F(SatelliteStoreTest, WithoutAStoredSetNothingChanges) {
  ASSERT_TRUE(host_.OpenFixture("satellite"));
  const std::vector<uint8_t> host_before = host_.host_bytes();
  const std::vector<uint8_t> settings_before = host_.settings_bytes();
  EXPECT_FALSE(host_.plugin().CheckSat());
  EXPECT_EQ(LoadSat(-1), 0);
  EXPECT_EQ(host_.host_bytes(), host_before);
  EXPECT_EQ(host_.settings_bytes(), settings_before);
}

TEST_F(SatelliteStoreTest, TheLoadReadsBackWhatTheSaveStored) {
  StoreSet();
  EXPECT_TRUE(host_.plugin().CheckSat());
  ASSERT_TRUE(host_.OpenFixture("satellite"));  // 6 satellites, 6 channels
  EXPECT_EQ(LoadSat(-1), 7);
  const auto lists = host_.settings().FavouriteLists();
  EXPECT_EQ(lists.Count(), 2);
  EXPECT_EQ(ListName(lists[1]), "DVB-T2\xFF");
  EXPECT_EQ(ListName(lists[2]), "Sport\xFF");
  EXPECT_EQ(lists[2].Get(favourite_list::kLocked), 1);
  EXPECT_EQ(
      ReadFixedText(host_.settings().Satellites()[7].Bytes(satellite::kName)),
      "DVB-T");
  EXPECT_EQ(host_.channel(6).Get(channel::kSatelliteIndex), 7);
  EXPECT_EQ(host_.plugin().reader_lists().list_ids,
            (std::vector<std::string>{"0", "1"}));
  EXPECT_EQ(host_.settings().Get(settings_record::kTablesFilled), 1);
  EXPECT_EQ(host_.File("/tmp/Tovalu/TovaluSTC-1.tmp"),
            host_.File(StoredSet(host_)));
  // The host's copy.
  EXPECT_EQ(host_.host().Satellites().Count(), 7);
  EXPECT_EQ(ListName(host_.host().FavouriteLists()[2]), "Sport\xFF");

  // The entry is remembered until the next open.
  EXPECT_EQ(LoadSat(-1), 7);
  ASSERT_TRUE(host_.Open("/sets/satellite/set.tvtpp"));
  EXPECT_EQ(LoadSat(-1), 7);
  EXPECT_EQ(host_.settings().Satellites().Count(), 7);
}

TEST_F(SatelliteStoreTest, OtherModesOnlyCopyTheRecord) {
  StoreSet();
  ASSERT_TRUE(host_.OpenFixture("satellite"));
  host_.host().Satellites().SetCount(0);
  EXPECT_EQ(LoadSat(5), 6);
  EXPECT_EQ(ListName(host_.settings().FavouriteLists()[1]),
            "Favoriten\xFF"
            "Favoriten");
  EXPECT_EQ(host_.host().Satellites().Count(), 6);
  EXPECT_EQ(host_.File("/tmp/Tovalu/TovaluSTC5.tmp"),
            host_.File(StoredSet(host_)));
}

TEST_F(SatelliteStoreTest, AnUnfilledRecordTakesTheHostsTablesFirst) {
  StoreSet();
  ASSERT_TRUE(host_.OpenFixture("satellite"));
  const auto information = host_.host().HostInformation();
  information.Set(host_information::kPluginFilled, 1);
  host_.settings().Channels().SetCount(4711);
  host_.host().Channels().SetCount(3);
  LoadSat(5);
  EXPECT_EQ(host_.settings().Channels().Count(), 3);

  information.Set(host_information::kPluginFilled, 0);
  host_.settings().Channels().SetCount(4711);
  LoadSat(5);
  EXPECT_EQ(host_.settings().Channels().Count(), 4711);
}

TEST_F(SatelliteStoreTest, ANonNumericListIdReachesTheCaller) {
  host_.platform().files[StoredSet(host_)] =
      "<?xml version=\"1.0\"?>\r\n<list id=\"x\" name=\"A\" "
      "lock=\"false\">\r\n";
  EXPECT_THROW(LoadSat(-1), FormatError);
}

}  // namespace
}  // namespace tovalu
