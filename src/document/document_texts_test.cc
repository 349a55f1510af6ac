/*
 * Checks the user texts against exact expected strings. Language index 0 gives German and any
 * other index, 5 here, gives English. A count of zero gives an empty text, and one and more than
 * one give singular and plural wording.
 */
#include "document/document_texts.h"

#include <gtest/gtest.h>

#include "document/document_walk.h"

namespace tovalu {
namespace {

// 25000 lies above the 20000 that the text quotes as the receiver's limit, so this is the refusal
// a set with that many items gets.
TEST(TooManyChannelsMessage, InTheHostsLanguage) {
  // The German literal is split after each \xF6 whose next letter is a hex digit, because
  // otherwise the hex escape would take in the following c or f as well.
  EXPECT_EQ(TooManyChannelsMessage(25000, 0),
            "Diese Liste enth\xE4lt 25000 Kan\xE4le; der Receiver nimmt "
            "h\xF6"
            "chstens 20000 auf. Die Liste wurde nicht ge\xF6"
            "ffnet.");
  EXPECT_EQ(TooManyChannelsMessage(25000, 5),
            "This set holds 25000 channels; the receiver takes at most 20000. "
            "The set was not opened.");
}

TEST(NamesUnreadableMessage, CountsInTheHostsLanguage) {
  // Zero gives the empty text, which callers treat as nothing to tell.
  EXPECT_EQ(NamesUnreadableMessage(0, 5), "");
  EXPECT_EQ(NamesUnreadableMessage(1, 5),
            "1 channel name could not be read because its line has no end "
            "tag; it was left empty.");
  EXPECT_EQ(NamesUnreadableMessage(2, 0),
            "2 Kanalnamen konnten nicht gelesen werden, weil das End-Tag in "
            "der Zeile fehlt; sie blieben leer.");
}

TEST(ListFindingsMessage, CountsInTheHostsLanguage) {
  EXPECT_EQ(ListFindingsMessage({}, 5), "");
  // When lists were left out, their membership count is always told with them; the German case
  // below shows it even when it is 0.
  EXPECT_EQ(ListFindingsMessage({.left_out = 2, .memberships_left_out = 1}, 5),
            "2 favourite lists had an id outside 0 to 99 and were left out, "
            "with 1 channel membership.");
  // With no left-out lists, the left-out sentence is dropped and only the merged and ref sentences
  // appear, in that order.
  EXPECT_EQ(ListFindingsMessage({.merged = 3, .refs_without_item = 1}, 5),
            "3 favourite lists repeated the id of an earlier list in the same "
            "file; their channels were put into that list. 1 favourite-list "
            "entry names no channel of the set; it was left out.");
  EXPECT_EQ(
      ListFindingsMessage({.left_out = 1, .merged = 1, .refs_without_item = 2},
                          0),
      "1 Favoritenliste hatte eine ID au\xDF"
      "erhalb von 0 bis 99 und wurde weggelassen, mit 0 Kanalzuordnungen. 1 "
      "Favoritenliste wiederholte die ID einer fr\xFCheren Liste derselben "
      "Datei; ihre Kan\xE4le kamen in jene Liste. 2 "
      "Favoritenlisten-Eintr\xE4ge nennen keinen Kanal der Liste; sie wurden "
      "weggelassen.");
}

}  // namespace
}  // namespace tovalu
