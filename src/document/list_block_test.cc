/*
 * Tests ListWritingOrder against a table of cases. Also tests AppendListBlock through a fixture
 * that stores a combined TV and radio name in list 3 and marks it locked. Block always builds a
 * ListBlock with number 3, so every expected start line carries id "2".
 */
#include "document/list_block.h"

#include <gtest/gtest.h>

#include "document/test_settings.h"
#include "records/fixed_text.h"

namespace tovalu {
namespace {

using testing_support::TestSettings;

TEST(ListWritingOrder, EachListOnceFirstInTheOrderOfTheIds) {
  struct Case {
    const char* name;
    uint16_t count;
    std::vector<std::string> ids;
    std::vector<uint16_t> order;
  };
  // With "different lists", ids 2, 0 and 3 give lists 3, 1 and 4 first, and the unnamed list 2
  // comes last. With "ids beyond the count", "5" and "x" are dropped, "1" gives list 2, and list 1
  // follows.
  const Case cases[] = {
      {"no set read", 3, {}, {1, 2, 3}},
      {"three documents", 2, {"1", "0", "1", "0", "1", "0"}, {2, 1}},
      // The documents named different lists: none twice, none lost.
      {"different lists", 4, {"2", "0", "3", "0"}, {3, 1, 4, 2}},
      {"ids beyond the count", 2, {"5", "1", "x"}, {2, 1}},
      {"no lists", 0, {"0"}, {}},
      {"beyond the table", 101, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<uint16_t> expected = c.order;
    // A count of 101 is capped at 100, so with no ids the expected order is 1 to 100.
    if (c.count > 100) {
      for (uint16_t l = 1; l <= 100; ++l) expected.push_back(l);
    }
    EXPECT_EQ(ListWritingOrder(c.count, c.ids), expected);
  }
}

class ListBlockTest : public testing::Test {
 protected:
  ListBlockTest() {
    // The expected outputs show the stored name split at the \xFF byte: "Sport" is the TV name and
    // "Musik" the radio name.
    StoreFixedText("Sport\xFFMusik", list().Bytes(favourite_list::kName));
    list().Set(favourite_list::kLocked, 1);
  }
  // Returns list 3, the same list number that Block writes.
  FavouriteList list() { return settings_.list(3); }

  // The members default to none, the style to plain and the place to 1, which gives the unnumbered
  // links name.
  std::string Block(DocumentKind kind, std::span<const uint32_t> members,
                    bool typed = false, std::size_t place = 1) {
    std::string out;
    AppendListBlock(out, ListBlock{3, place, list(), members}, kind, typed);
    return out;
  }

  TestSettings settings_;
};

TEST_F(ListBlockTest, MembersAsRefsOfTheirIds) {
  const uint32_t members[] = {7, 1};
  EXPECT_EQ(Block(DocumentKind::kTv, members),
            "    <list id=\"2\" name=\"Sport\" lock=\"true\">\r\n"
            "      <ref>6</ref>\r\n"
            "      <ref>0</ref>\r\n"
            "    </list>\r\n");
}

// An empty list is one self-closing line in the plain style, but a start and end line pair in the
// typed style.
TEST_F(ListBlockTest, WithoutMembersByStyle) {
  EXPECT_EQ(Block(DocumentKind::kRadio, {}),
            "    <list id=\"2\" name=\"Musik\" lock=\"true\"/>\r\n");
  EXPECT_EQ(Block(DocumentKind::kRadio, {}, /*typed=*/true),
            "    <list id=\"2\" name=\"Musik\" lock=\"true\">\r\n"
            "    </list>\r\n");
}

TEST_F(ListBlockTest, NamesByDocument) {
  struct Case {
    const char* stored;
    DocumentKind kind;
    std::size_t place;
    const char* name;
  };
  // A name without the separator serves as both the TV and the radio name. "Sport\xFF" leaves an
  // empty radio name. Links documents ignore the stored name and number only places above 2.
  const Case cases[] = {
      {"Sport\xFFMusik", DocumentKind::kTv, 1, "Sport"},
      {"Sport\xFFMusik", DocumentKind::kRadio, 1, "Musik"},
      {"Kinder", DocumentKind::kTv, 1, "Kinder"},
      {"Kinder", DocumentKind::kRadio, 1, "Kinder"},
      {"Sport\xFF", DocumentKind::kRadio, 1, ""},
      {"Sport\xFFMusik", DocumentKind::kLinks, 1, "Internet-Liste"},
      {"Sport\xFFMusik", DocumentKind::kLinks, 2, "Internet-Liste"},
      {"Sport\xFFMusik", DocumentKind::kLinks, 3, "Internet-Liste 3"},
      {"Sport\xFFMusik", DocumentKind::kLinks, 12, "Internet-Liste 12"},
  };
  // A lock value of 2 makes every case expect lock="false".
  list().Set(favourite_list::kLocked, 2);  // only 1 is locked
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case overwrites the name of the same list before writing it.
    StoreFixedText(c.stored, list().Bytes(favourite_list::kName));
    EXPECT_EQ(Block(c.kind, {}, false, c.place), "    <list id=\"2\" name=\"" +
                                                     std::string(c.name) +
                                                     "\" lock=\"false\"/>\r\n");
  }
}

}  // namespace
}  // namespace tovalu
