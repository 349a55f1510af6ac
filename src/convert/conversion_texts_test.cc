#include "convert/conversion_texts.h"

#include "gtest/gtest.h"

namespace tovalu {
namespace {

TEST(LossesMessage, OneLineForEachCountThatIsNotZero) {
  EXPECT_EQ(LossesMessage({}), "");

  ConversionLosses losses;
  losses.channel_limit = 4500;
  losses.channels_over_limit = 12;
  losses.channels_filtered = 1;
  losses.channels_marked = 2;
  losses.transponders_filtered = 3;
  losses.transponders_unmatched = 1;
  losses.channels_without_transponder = 5;
  EXPECT_EQ(LossesMessage(losses),
            "The conversion left out what the receiver cannot take:\r\n"
            "- 12 channels above the receiver's limit of 4500 channels\r\n"
            "- 1 channel of service types or transmission systems the "
            "receiver does not take\r\n"
            "- 2 channels marked to be left out by the settings or the "
            "conversion options\r\n"
            "- 3 transponders of transmission systems the receiver does not "
            "take\r\n"
            "- 1 transponder on satellites that were not found\r\n"
            "- 5 channels without a transponder of their own: the receiver "
            "holds at most 10000 transponders");
}

}  // namespace
}  // namespace tovalu
