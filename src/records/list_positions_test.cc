// Favourite-list positions in the direct and compact forms, and the
// conversions between them that must stay inside the 202 bytes.
#include "records/list_positions.h"

#include <cstdint>
#include <iterator>
#include <vector>

#include "gtest/gtest.h"
#include "support/le.h"

namespace tovalu {
namespace {

constexpr std::size_t kField = 180;  // ListPositions in the channel record
constexpr std::size_t kWords = 101;
// Every byte outside the field keeps this value, so any write outside the 202 bytes shows as a
// changed canary.
constexpr uint8_t kCanary = 0xC5;

// A channel record full of canaries with its ListPositions cleared.
class ListPositionsTest : public testing::Test {
 protected:
  // Only the 202 field bytes become zero, so each test starts from an empty direct form between
  // canaries.
  ListPositionsTest() { ClearListPositions(channel_); }

  uint16_t WordAt(std::size_t word) const {
    return LoadLe<uint16_t>(bytes_.data() + kField + 2 * word);
  }
  void SetWordAt(std::size_t word, uint16_t value) {
    StoreLe<uint16_t>(bytes_.data() + kField + 2 * word, value);
  }
  std::vector<uint16_t> Words() const {
    std::vector<uint16_t> words(kWords);
    for (std::size_t w = 0; w < kWords; ++w) words[w] = WordAt(w);
    return words;
  }
  // Words 0 to 100 as expected: the given leading words, zeros after them.
  static std::vector<uint16_t> Expected(std::vector<uint16_t> leading) {
    // Pads with zeros to 101 words: Expected({1, 3}) means word 0 is 1, word 1 is 3 and words 2 to
    // 100 are 0.
    leading.resize(kWords);
    return leading;
  }
  // The bytes around the field are the canaries they started as.
  void ExpectCanariesIntact() const {
    for (std::size_t i = 0; i < bytes_.size(); ++i) {
      // Skips bytes 180 to 381, the 202 bytes of the field.
      if (i >= kField && i < kField + 2 * kWords) continue;
      ASSERT_EQ(bytes_[i], kCanary) << "byte " << i;
    }
  }

  std::vector<uint8_t> bytes_ =
      std::vector<uint8_t>(ChannelRecord::kSize, kCanary);
  Channel channel_{bytes_.data()};
};

TEST_F(ListPositionsTest, DirectToCompactListsMembershipsInListOrder) {
  // Word 0 is the direct flag, not list 0, so it does not become a pair. The lists are set out of
  // order to show that the output is sorted by list: flag 1, count 3, then (1, 2), (3, 7), (100,
  // 9).
  SetWordAt(0, 1);
  SetWordAt(3, 7);
  SetWordAt(1, 2);
  SetWordAt(100, 9);
  ListPositionsToCompact(channel_);
  EXPECT_EQ(Words(), Expected({1, 3, 1, 2, 3, 7, 100, 9}));
  ExpectCanariesIntact();
}

TEST_F(ListPositionsTest, DirectToCompactOfNoMembershipIsAnEmptyCompactForm) {
  ListPositionsToCompact(channel_);
  EXPECT_EQ(Words(), Expected({1, 0}));
}

TEST_F(ListPositionsTest, DirectToCompactKeepsTheFirst49Memberships) {
  // Sixty memberships with positions 1001 to 1060. Only lists 1 to 49 survive, and word 100, past
  // the last pair's position in word 99, stays zero.
  for (uint16_t list = 1; list <= 60; ++list) SetWordAt(list, list + 1000);
  ListPositionsToCompact(channel_);
  ASSERT_EQ(WordAt(1), 49);
  for (uint16_t k = 0; k < 49; ++k) {
    EXPECT_EQ(WordAt(2 + 2 * k), k + 1);
    EXPECT_EQ(WordAt(3 + 2 * k), k + 1001);
  }
  EXPECT_EQ(WordAt(100), 0);
  ExpectCanariesIntact();
}

TEST_F(ListPositionsTest, CompactToDirectStoresListsOneTo100) {
  // Count 5; the pairs (0, 4) and (150, 1) name no list and are dropped.
  const uint16_t compact[] = {1, 5, 5, 10, 100, 3, 0, 4, 150, 1, 1, 8};
  for (std::size_t w = 0; w < std::size(compact); ++w) SetWordAt(w, compact[w]);
  ListPositionsToDirect(channel_);
  // Word 1 holds 8 from the pair (1, 8), and word 0 is 1 because some pairs were stored.
  std::vector<uint16_t> expected = Expected({1, 8});
  expected[5] = 10;
  expected[100] = 3;
  EXPECT_EQ(Words(), expected);
  ExpectCanariesIntact();
}

TEST_F(ListPositionsTest, CompactToDirectReadsAtMost49Pairs) {
  SetWordAt(0, 1);
  // A count of 65535 is read as 49, so word 100 is never taken as a pair's list number.
  SetWordAt(1, 65535);
  for (uint16_t k = 0; k < 49; ++k) {
    SetWordAt(2 + 2 * k, k + 1);
    SetWordAt(3 + 2 * k, 500 + k);
  }
  SetWordAt(100, 77);  // would be a 50th pair's list number
  ListPositionsToDirect(channel_);
  for (uint16_t list = 1; list <= 49; ++list)
    EXPECT_EQ(WordAt(list), 499 + list);
  EXPECT_EQ(WordAt(77), 0);
  ExpectCanariesIntact();
}

TEST_F(ListPositionsTest, CompactToDirectWithoutPairsClearsEverything) {
  // With a count of 0 nothing is stored, so even word 0 ends at 0.
  SetWordAt(0, 1);
  ListPositionsToDirect(channel_);
  EXPECT_EQ(Words(), Expected({}));
}

TEST_F(ListPositionsTest, RoundTripKeepsUpTo49Memberships) {
  const uint16_t lists[] = {1, 2, 50, 99, 100};
  for (const uint16_t list : lists) SetWordAt(list, list * 3);
  const std::vector<uint16_t> before = Words();
  ListPositionsToCompact(channel_);
  ListPositionsToDirect(channel_);
  std::vector<uint16_t> after = Words();
  EXPECT_EQ(after[0], 1);  // the direct form's flag
  // Word 0 was 0 before the round trip; it is zeroed here so that only the memberships are
  // compared.
  after[0] = 0;
  EXPECT_EQ(after, before);
}

TEST_F(ListPositionsTest, AddListPositionUpdatesOrAppends) {
  EXPECT_TRUE(AddListPosition(channel_, 4, 10, false));
  EXPECT_TRUE(AddListPosition(channel_, 7, 20, false));
  EXPECT_TRUE(AddListPosition(channel_, 4, 11, false));  // updates the pair
  EXPECT_EQ(Words(), Expected({1, 2, 4, 11, 7, 20}));
  EXPECT_TRUE(AddListPosition(channel_, 4, 12, true));  // a second pair
  EXPECT_EQ(Words(), Expected({1, 3, 4, 11, 7, 20, 4, 12}));
  // The second pair for list 4 is ignored by the lookup, which returns the first pair's 11.
  EXPECT_EQ(ListPositionOf(channel_, 4, ListPositionForm::kCompact), 11);
}

TEST_F(ListPositionsTest, AddListPositionDropsThe50thPair) {
  for (uint16_t list = 1; list <= 49; ++list)
    ASSERT_TRUE(AddListPosition(channel_, list, list, true));
  // Both calls would need a 50th pair. With append no search is made, and without it no pair for
  // list 51 exists.
  EXPECT_FALSE(AddListPosition(channel_, 50, 50, true));
  EXPECT_FALSE(AddListPosition(channel_, 51, 51, false));
  // Pair 48 holds list 49, so its position sits in word 3 + 2 × 48 = 99.
  EXPECT_TRUE(AddListPosition(channel_, 49, 1234, false));  // still updates
  EXPECT_EQ(WordAt(1), 49);
  EXPECT_EQ(WordAt(99), 1234);
  EXPECT_EQ(WordAt(100), 0);
  ExpectCanariesIntact();
}

TEST_F(ListPositionsTest, AddListPositionWithAGarbageCountWritesNothing) {
  // The stored count 65535 reads as 49 pairs for the search, but the raw count refuses the append,
  // so no word changes.
  SetWordAt(1, 65535);
  const std::vector<uint16_t> before = Words();
  EXPECT_FALSE(AddListPosition(channel_, 3, 3, true));
  EXPECT_EQ(Words(), before);
  ExpectCanariesIntact();
}

TEST_F(ListPositionsTest, FirstListAndPositionInBothForms) {
  EXPECT_EQ(FirstListOf(channel_, ListPositionForm::kDirect), 0);
  EXPECT_EQ(FirstListOf(channel_, ListPositionForm::kCompact), 0);

  ASSERT_TRUE(SetDirectListPosition(channel_, 42, 6));
  ASSERT_TRUE(SetDirectListPosition(channel_, 17, 9));
  // Lists 0 and 101 are outside 1 to 100, so these calls return false and leave the words alone.
  EXPECT_FALSE(SetDirectListPosition(channel_, 0, 1));
  EXPECT_FALSE(SetDirectListPosition(channel_, 101, 1));
  // List 17 was set second but is lower, so the direct scan finds it first. After conversion the
  // compact form is in list order, so its first pair is list 17 too.
  EXPECT_EQ(FirstListOf(channel_, ListPositionForm::kDirect), 17);
  EXPECT_EQ(ListPositionOf(channel_, 42, ListPositionForm::kDirect), 6);
  EXPECT_EQ(ListPositionOf(channel_, 101, ListPositionForm::kDirect), 0);

  ListPositionsToCompact(channel_);
  EXPECT_EQ(FirstListOf(channel_, ListPositionForm::kCompact), 17);
  EXPECT_EQ(ListPositionOf(channel_, 42, ListPositionForm::kCompact), 6);
  EXPECT_EQ(ListPositionOf(channel_, 5, ListPositionForm::kCompact), 0);
  ExpectCanariesIntact();
}

TEST_F(ListPositionsTest, ClearZeroesTheFieldOnly) {
  // All 101 words are set to 0xFFFF so that any byte the clear skips shows.
  for (std::size_t w = 0; w < kWords; ++w) SetWordAt(w, 0xFFFF);
  ClearListPositions(channel_);
  EXPECT_EQ(Words(), Expected({}));
  ExpectCanariesIntact();
}

}  // namespace
}  // namespace tovalu
