/*
 * Tests that DocumentWriter puts each stored channel into exactly one of the TV, radio and link
 * documents, and writes every favourite list into all three. StoreChannels sets up channels with
 * names, service types and one shared transponder, and list memberships are stored as direct
 * positions. Outline reduces a built document to its item start lines and ref lines, so the tests
 * compare structure rather than whole item blocks. The cases cover an empty record, the split of
 * channels and list names by kind, and a channel limit below the channel count.
 */
#include "document/document_writer.h"

#include <gtest/gtest.h>

#include "document/test_settings.h"
#include "records/fixed_text.h"
#include "records/list_positions.h"

namespace tovalu {
namespace {

using testing_support::TestSettings;

constexpr char kDeclaration[] = "<?xml version=\"1.0\"?>";

// Service types of channels 1 to n, with name "C<n>"; every channel has a
// transponder without a details group and its id assigned.
void StoreChannels(TestSettings& settings, const std::vector<uint8_t>& types) {
  // The count is set first so that channel(n) addresses stored channels; every channel points at
  // transponder 1, given delivery system 4, and gets entry id n - 1.
  settings.view().Channels().SetCount(static_cast<uint16_t>(types.size()));
  settings.transponder(1).Set(transponder::kDeliverySystem, 4);
  for (std::size_t n = 1; n <= types.size(); ++n) {
    const Channel channel = settings.channel(n);
    StoreFixedText("C" + std::to_string(n), channel.Bytes(channel::kName));
    channel.Set(channel::kServiceType, types[n - 1]);
    channel.Set(channel::kTransponderIndex, 1);
    channel.SetLowBits(channel::kEntryId, n - 1);
  }
}

// The item start lines and list lines of a document, in order.
std::vector<std::string> Outline(const std::string& document) {
  // Lines indented four spaces that open a tag are item or list lines, and six-space <ref> lines
  // are members; every line is taken to end with CR LF.
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < document.size()) {
    const std::size_t end = document.find("\r\n", start);
    const std::string line = document.substr(start, end - start);
    if (line.starts_with("    <") && !line.starts_with("    </")) {
      lines.push_back(line.substr(4));
    } else if (line.starts_with("      <ref>")) {
      lines.push_back(line.substr(6));
    }
    start = end + 2;
  }
  return lines;
}

TEST(DocumentWriter, AnEmptyDocumentKeepsItsSkeleton) {
  TestSettings settings;
  const ReaderLists lists;
  const DocumentWriter writer(settings.view(), lists, kDeclaration, 4500);
  EXPECT_EQ(writer.Build(DocumentKind::kLinks),
            std::string(kDeclaration) +
                "\r\n<TDocument>\r\n  <items>\r\n  </items>\r\n"
                "  <lists>\r\n  </lists>\r\n</TDocument>\r\n");
}

TEST(DocumentWriter, EveryChannelInOneDocumentAndEveryListInAll) {
  TestSettings settings;
  // Types 1, 0 and 25 go to TV and 2 and 10 to radio, while delivery system 12 moves channel 5 to
  // the links document; items print as channel number minus one.
  StoreChannels(settings, {1, 0, 2, 10, 1, 25});
  settings.channel(5).Set(channel::kDeliverySystem, 12);
  settings.view().FavouriteLists().SetCount(2);
  StoreFixedText("Sport\xFFMusik",
                 settings.list(1).Bytes(favourite_list::kName));
  StoreFixedText("Kinder", settings.list(2).Bytes(favourite_list::kName));
  SetDirectListPosition(settings.channel(3), 1, 1);  // radio only
  SetDirectListPosition(settings.channel(4), 1, 2);
  SetDirectListPosition(settings.channel(6), 2, 1);
  SetDirectListPosition(settings.channel(5), 2, 2);
  // The recorded ids put list 2 (id "1") before list 1 (id "0"), and each list is written with its
  // recorded id.
  ReaderLists lists;
  lists.list_ids = {"1", "0"};
  const DocumentWriter writer(settings.view(), lists, kDeclaration, 4500);

  // TV takes the part of a name before FF, radio the part after, and a name without FF appears
  // whole in both; every links list is named "Internet-Liste". A list with no member of the kind
  // is written self-closed, and refs follow position order.
  EXPECT_EQ(Outline(writer.Build(DocumentKind::kTv)),
            (std::vector<std::string>{
                "<tvService id=\"0\" epgMarked=\"0\">",
                "<tvService id=\"1\" epgMarked=\"0\">",
                "<tvService id=\"5\" epgMarked=\"0\">",
                "<list id=\"1\" name=\"Kinder\" lock=\"false\">",
                "<ref>5</ref>",
                "<list id=\"0\" name=\"Sport\" lock=\"false\"/>",
            }));
  EXPECT_EQ(Outline(writer.Build(DocumentKind::kRadio)),
            (std::vector<std::string>{
                "<radioService id=\"2\" epgMarked=\"0\">",
                "<radioService id=\"3\" epgMarked=\"0\">",
                "<list id=\"1\" name=\"Kinder\" lock=\"false\"/>",
                "<list id=\"0\" name=\"Musik\" lock=\"false\">",
                "<ref>2</ref>",
                "<ref>3</ref>",
            }));
  EXPECT_EQ(Outline(writer.Build(DocumentKind::kLinks)),
            (std::vector<std::string>{
                "<link id=\"4\" hideURL=\"false\">",
                "<list id=\"1\" name=\"Internet-Liste\" lock=\"false\">",
                "<ref>4</ref>",
                "<list id=\"0\" name=\"Internet-Liste\" lock=\"false\"/>",
            }));
}

TEST(DocumentWriter, ChannelsBeyondTheLimitAreOnlyReferenced) {
  TestSettings settings;
  StoreChannels(settings, {1, 1, 1});
  settings.view().FavouriteLists().SetCount(1);
  SetDirectListPosition(settings.channel(3), 1, 1);
  SetDirectListPosition(settings.channel(1), 1, 2);
  const ReaderLists lists;
  // Channel 3 lies past the limit of 2, so it gets no item, yet at position 1 it is still written
  // as ref 2 ahead of channel 1's ref 0. With no recorded ids, list 1 is written with id 0 and an
  // empty name.
  const DocumentWriter writer(settings.view(), lists, kDeclaration, 2);
  EXPECT_EQ(Outline(writer.Build(DocumentKind::kTv)),
            (std::vector<std::string>{
                "<tvService id=\"0\" epgMarked=\"0\">",
                "<tvService id=\"1\" epgMarked=\"0\">",
                "<list id=\"0\" name=\"\" lock=\"false\">",
                "<ref>2</ref>",
                "<ref>0</ref>",
            }));
}

}  // namespace
}  // namespace tovalu
