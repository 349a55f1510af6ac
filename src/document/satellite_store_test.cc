/*
 * Tests LoadSatelliteDocument on small line sets against a TestSettings record. They cover which
 * terrestrial and cable entries config lines make and which channel gets them, that a full table
 * leaves the record alone, and how list lines set names, locks, the list count and the returned id
 * order.
 */
#include "document/satellite_store.h"

#include <gtest/gtest.h>

#include "document/test_settings.h"
#include "records/fixed_text.h"
#include "support/errors.h"

namespace tovalu {
namespace {

using testing_support::TestSettings;

// Reads a list's name field as text, so a test can compare it with the halves the load joined.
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
  // The satellite line makes no entry; terrestrial makes entry 7 (count 6 + 1), cable entry 8, and
  // the second terrestrial line finds 7 already known.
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
  // Only the last channel, 3, is pointed at an entry, and the last config line is terrestrial, so
  // it gets 7.
  EXPECT_EQ(settings.channel(3).Get(channel::kSatelliteIndex), 7);
  EXPECT_EQ(settings.channel(2).Get(channel::kSatelliteIndex), 0);

  // Known entries are not made again.
  LoadSatelliteDocument(lines, settings.view(), entries);
  // entries still holds 7 and 8, so the count stays at 8.
  EXPECT_EQ(settings.view().Satellites().Count(), 8);
}

TEST(LoadSatelliteDocument, StaysInsideTheTables) {
  TestSettings settings;
  settings.view().Satellites().SetCount(1110);  // the delivery systems follow
  SatelliteEntries entries;
  const std::vector<std::string> lines = {"<config type=\"cable\">",
                                          "<list id=\"100\" name=\"X\">"};
  // With 1110 satellites no entry is added, and list id 100 leaves the list count at 0.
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
  // The TV line gives list 3 (id 2 + 1) the first half of its name and the radio line after
  // RadioFile the second; the link line after IpFile leaves the name, but its lock="true" is what
  // leaves the list locked after the radio line's false.
  EXPECT_EQ(ListName(settings.list(3)), "Sport\xFFMusik");
  EXPECT_EQ(settings.list(3).Get(favourite_list::kLocked), 1);
  EXPECT_EQ(ListName(settings.list(1)), "Favoriten\xFF");
  // List 16 lost its name in the clearing; list 17 keeps its own.
  EXPECT_EQ(ListName(settings.list(16)), "");
  EXPECT_EQ(ListName(settings.list(17)), "Bleibt");

  const std::vector<std::string> bad = {"<list id=\"x\" name=\"A\">"};
  EXPECT_THROW(LoadSatelliteDocument(bad, settings.view(), entries),
               FormatError);
}

}  // namespace
}  // namespace tovalu
