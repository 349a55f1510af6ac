/*
 * Builds the text that tells the user what a conversion left out. LossesMessage walks the
 * ConversionLosses counts in a fixed order and calls AddLine for each one. AddLine adds a CRLF-led
 * "- " line only for a count that is not 0, and uses Counted to choose the singular or plural
 * noun. A limit shown in a line comes either from a matching field of the same struct or from a
 * table capacity in conversion_work.h, so whoever fills a count must also fill its limit field.
 * When every count is 0 the result is empty, so the caller can skip the message box.
 */
#include "convert/conversion_texts.h"

#include <string_view>

#include "convert/conversion_work.h"

namespace tovalu {
namespace {

// Both forms are stored rather than derived from one another, because a plural such as "channel
// copies" cannot be made by adding an "s".
struct Noun {
  std::string_view one;
  std::string_view many;
};
constexpr Noun kChannel{"channel", "channels"};
constexpr Noun kTransponder{"transponder", "transponders"};
constexpr Noun kSatellite{"satellite", "satellites"};
constexpr Noun kFavouriteList{"favourite list", "favourite lists"};
constexpr Noun kChannelCopy{"channel copy", "channel copies"};
constexpr Noun kProvider{"provider", "providers"};

// "1 channel", "2 channels".
std::string Counted(std::size_t count, Noun noun) {
  // Only a count of exactly 1 takes the singular. A count of 0 or 2 or more takes the plural, so
  // 12 gives "12 channels".
  return std::to_string(count) + " " +
         std::string(count == 1 ? noun.one : noun.many);
}

void AddLine(std::string& text, std::size_t count, Noun noun,
             std::string_view why) {
  // Skipping zero counts is what keeps the report to losses that actually happened, and it is why
  // the report is empty when there were none.
  if (count == 0) return;
  // Each line starts with CRLF, so the first line also begins on its own row right after the
  // heading.
  text += "\r\n- ";
  text += Counted(count, noun);
  text += ' ';
  text += why;
}

}  // namespace

std::string LossesMessage(const ConversionLosses& losses) {
  // Built once because two lines give this same reason. With kMaxTransponders at 10000 it reads
  // "the receiver holds at most 10000 transponders".
  const std::string transponder_table_full = "the receiver holds at most " +
                                             std::to_string(kMaxTransponders) +
                                             " transponders";
  std::string lines;
  // Lines appear in the order of these calls, not in the order of the struct's fields. The tests
  // compare whole strings, so reordering the calls changes the expected text.
  AddLine(lines, losses.channels_over_limit, kChannel,
          "above the receiver's limit of " +
              std::to_string(losses.channel_limit) + " channels");
  AddLine(lines, losses.channels_filtered, kChannel,
          "of service types or transmission systems the receiver does not "
          "take");
  AddLine(lines, losses.channels_marked, kChannel,
          "marked to be left out by the settings or the conversion options");
  AddLine(lines, losses.transponders_filtered, kTransponder,
          "of transmission systems the receiver does not take");
  AddLine(lines, losses.transponders_unmatched, kTransponder,
          "on satellites that were not found");
  AddLine(lines, losses.channels_without_transponder, kChannel,
          "without a transponder of their own: " + transponder_table_full);
  AddLine(lines, losses.satellites_unmatched, kSatellite,
          "not found in the stored satellite set: their channels are put on "
          "its last satellite");
  AddLine(lines, losses.channels_without_satellite, kChannel,
          "with tuning but no satellite, put on the last satellite");
  AddLine(lines, losses.transponders_over_host_limit, kTransponder,
          "without channels above the host's limit of " +
              std::to_string(losses.transponder_host_limit) + " transponders");
  AddLine(lines, losses.lists_without_satellite, kFavouriteList,
          "without a satellite of their own: no free satellite slot or list "
          "name was left");
  AddLine(lines, losses.copies_over_channel_limit, kChannelCopy,
          "for favourite-list satellites: the receiver holds at most " +
              std::to_string(kMaxChannels) + " channels");
  AddLine(lines, losses.copies_without_transponder, kChannelCopy,
          "left on their source's satellite: " + transponder_table_full);
  AddLine(lines, losses.providers_over_limit, kProvider,
          "above the receiver's limit of " +
              std::to_string(losses.provider_limit) + " providers");
  AddLine(lines, losses.lists_over_limit, kFavouriteList,
          "with channels above the receiver's limit of " +
              std::to_string(losses.list_limit) + " favourite lists");
  // An empty result means every count was 0. It is returned as is, so the caller gets no heading
  // without lines.
  if (lines.empty()) return lines;
  return "The conversion left out what the receiver cannot take:" + lines;
}

}  // namespace tovalu
