/*
 * Tests the stored satellite set. A second FakeHost saves a set through SaveSat, its stored file
 * is copied into the tested host's fake platform, and CheckSat and LoadSat are run against it.
 * LoadSat returns the settings record's satellite count. Mode -1 loads the stored document into
 * the record, while mode 5 keeps the record's own tables and writes the work copy. The tests also
 * cover the unfilled-record count 4711 and a list id that is not a number.
 */
#include <gtest/gtest.h>

#include "testing/fake_host.h"
#include "records/fixed_text.h"
#include "support/errors.h"

namespace tovalu {
namespace {

using testing_support::FakeHost;

// Reads a favourite list's fixed-width name field as text.
std::string ListName(ConstFavouriteList list) {
  return ReadFixedText(list.Bytes(favourite_list::kName));
}

class SatelliteStoreTest : public testing::Test {
 protected:
  // The stored set's path in the given host's app-data folder; saver and tested host each have
  // their own.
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
    // The name field gets two texts joined by a 0xFF byte. Only the text up to and including that
    // byte comes back after the round trip, as the load test shows.
    StoreFixedText("Sport\xFFMusik", saver.settings().FavouriteLists()[2].Bytes(
                                         favourite_list::kName));
    saver.settings().FavouriteLists()[2].Set(favourite_list::kLocked, 1);
    saver.plugin().SaveSat(saver.host_bytes().data(), FakeHost::kWorkCopy);
    // Copies the saver's stored file into the tested host's platform under the same name.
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
  // The satellite fixture has 6 satellites and the stored set adds a seventh, so LoadSat returns
  // 7.
  EXPECT_EQ(LoadSat(-1), 7);
  const auto lists = host_.settings().FavouriteLists();
  EXPECT_EQ(lists.Count(), 2);
  EXPECT_EQ(ListName(lists[1]), "DVB-T2\xFF");
  EXPECT_EQ(ListName(lists[2]), "Sport\xFF");
  EXPECT_EQ(lists[2].Get(favourite_list::kLocked), 1);
  EXPECT_EQ(
      ReadFixedText(host_.settings().Satellites()[7].Bytes(satellite::kName)),
      "DVB-T");
  // Channel 6 now points at satellite 7, the one the stored set added.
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
  // Mode 5 keeps the record's own lists and its 6 satellites. It copies the record into the host,
  // whose satellite count had been set to 0, and writes the work copy as TovaluSTC5.tmp.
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
  // A record count of 4711 marks a record the plug-in did not fill. With the host's plug-in-filled
  // flag set, the host's 3 channels are copied over it first.
  host_.settings().Channels().SetCount(4711);
  host_.host().Channels().SetCount(3);
  LoadSat(5);
  EXPECT_EQ(host_.settings().Channels().Count(), 3);

  // With the flag cleared, the record keeps its count of 4711.
  information.Set(host_information::kPluginFilled, 0);
  host_.settings().Channels().SetCount(4711);
  LoadSat(5);
  EXPECT_EQ(host_.settings().Channels().Count(), 4711);
}

TEST_F(SatelliteStoreTest, ANonNumericListIdReachesTheCaller) {
  // A stored list whose id is x rather than a number makes LoadSat throw FormatError to its
  // caller.
  host_.platform().files[StoredSet(host_)] =
      "<?xml version=\"1.0\"?>\r\n<list id=\"x\" name=\"A\" "
      "lock=\"false\">\r\n";
  EXPECT_THROW(LoadSat(-1), FormatError);
}

}  // namespace
}  // namespace tovalu
