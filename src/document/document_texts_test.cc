#include "document/document_texts.h"

#include <gtest/gtest.h>

namespace tovalu {
namespace {

TEST(TooManyChannelsMessage, InTheHostsLanguage) {
  EXPECT_EQ(TooManyChannelsMessage(25000, 0),
            "Diese Liste enth\xE4lt 25000 Kan\xE4le; der Receiver nimmt "
            "h\xF6"
            "chstens 20000 auf. Die Liste wurde nicht ge\xF6"
            "ffnet.");
  EXPECT_EQ(TooManyChannelsMessage(25000, 5),
            "This set holds 25000 channels; the receiver takes at most 20000. "
            "The set was not opened.");
}

}  // namespace
}  // namespace tovalu
