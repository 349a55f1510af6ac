/*
 * Pins down the exact text of LossesMessage. An all-zero ConversionLosses must give an empty
 * string, and each count that is not 0 adds one CRLF-led line after the heading. The first test
 * sets several counts at once to fix the order of the lines. The second walks a table of pointers
 * to members, setting one count at a time to 1 and then to 2 to check the singular and plural
 * wording.
 */
#include "convert/conversion_texts.h"

#include <string>

#include "gtest/gtest.h"

namespace tovalu {
namespace {

TEST(LossesMessage, OneLineForEachCountThatIsNotZero) {
  // Every count is 0 here, so not even the heading is written.
  EXPECT_EQ(LossesMessage({}), "");

  ConversionLosses losses;
  // Only this limit is set. The other limit fields stay 0, but that never shows, because their
  // counts are also 0 and their lines are skipped.
  losses.channel_limit = 4500;
  losses.channels_over_limit = 12;
  losses.channels_filtered = 1;
  losses.channels_marked = 2;
  losses.transponders_filtered = 3;
  losses.transponders_unmatched = 1;
  losses.channels_without_transponder = 5;
  // The expected lines follow the call order in LossesMessage. The 10000 comes from
  // kMaxTransponders, not from any field of losses.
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

// The satellites, transponders, list copies, providers and lists left out at
// a limit, each in the singular and the plural.
TEST(LossesMessage, LinesOfEachLimit) {
  // Each case picks its count field through a pointer to a data member, so one loop body can set
  // any of them. The two strings are the expected lines for counts 1 and 2.
  struct Case {
    std::size_t ConversionLosses::*count;
    std::string one, two;
  } const cases[] = {
      {&ConversionLosses::satellites_unmatched,
       "- 1 satellite not found in the stored satellite set: their channels "
       "are put on its last satellite",
       "- 2 satellites not found in the stored satellite set: their channels "
       "are put on its last satellite"},
      {&ConversionLosses::channels_without_satellite,
       "- 1 channel with tuning but no satellite, put on the last satellite",
       "- 2 channels with tuning but no satellite, put on the last "
       "satellite"},
      {&ConversionLosses::transponders_over_host_limit,
       "- 1 transponder without channels above the host's limit of 3000 "
       "transponders",
       "- 2 transponders without channels above the host's limit of 3000 "
       "transponders"},
      {&ConversionLosses::lists_without_satellite,
       "- 1 favourite list without a satellite of their own: no free "
       "satellite slot or list name was left",
       "- 2 favourite lists without a satellite of their own: no free "
       "satellite slot or list name was left"},
      {&ConversionLosses::copies_over_channel_limit,
       "- 1 channel copy for favourite-list satellites: the receiver holds "
       "at most 20000 channels",
       "- 2 channel copies for favourite-list satellites: the receiver holds "
       "at most 20000 channels"},
      {&ConversionLosses::copies_without_transponder,
       "- 1 channel copy left on their source's satellite: the receiver "
       "holds at most 10000 transponders",
       "- 2 channel copies left on their source's satellite: the receiver "
       "holds at most 10000 transponders"},
      {&ConversionLosses::providers_over_limit,
       "- 1 provider above the receiver's limit of 255 providers",
       "- 2 providers above the receiver's limit of 255 providers"},
      {&ConversionLosses::lists_over_limit,
       "- 1 favourite list with channels above the receiver's limit of 16 "
       "favourite lists",
       "- 2 favourite lists with channels above the receiver's limit of 16 "
       "favourite lists"},
  };
  // Each case sets only its own count, so the message must hold exactly one line after the
  // heading.
  for (const Case& c : cases) {
    // Labels a failure with the case's singular line, since all cases run inside one test.
    SCOPED_TRACE(c.one);
    // A fresh struct per case stops the previous case's count from adding a second line.
    ConversionLosses losses;
    // These limits are set for every case although only one line uses each. The other count fields
    // stay 0, so an unused limit never appears in the text.
    losses.transponder_host_limit = 3000;
    losses.provider_limit = 255;
    losses.list_limit = 16;
    // Writes 1 into whichever field this case's pointer to member names.
    losses.*c.count = 1;
    EXPECT_EQ(
        LossesMessage(losses),
        "The conversion left out what the receiver cannot take:\r\n" + c.one);
    // Count 2 checks the plural noun. The reason text after the noun is the same for both counts.
    losses.*c.count = 2;
    EXPECT_EQ(
        LossesMessage(losses),
        "The conversion left out what the receiver cannot take:\r\n" + c.two);
  }
}

}  // namespace
}  // namespace tovalu
