#include "convert/conversion_texts.h"

#include <string_view>

namespace tovalu {
namespace {

// "1 channel", "2 channels".
std::string Counted(std::size_t count, std::string_view noun) {
  std::string text = std::to_string(count) + " " + std::string(noun);
  if (count != 1) text += 's';
  return text;
}

void AddLine(std::string& text, std::size_t count, std::string_view noun,
             std::string_view why) {
  if (count == 0) return;
  text += "\r\n- ";
  text += Counted(count, noun);
  text += ' ';
  text += why;
}

}  // namespace

std::string LossesMessage(const ConversionLosses& losses) {
  std::string lines;
  AddLine(lines, losses.channels_over_limit, "channel",
          "above the receiver's limit of " +
              std::to_string(losses.channel_limit) + " channels");
  AddLine(lines, losses.channels_filtered, "channel",
          "of service types or transmission systems the receiver does not "
          "take");
  AddLine(lines, losses.channels_marked, "channel",
          "marked to be left out by the settings or the conversion options");
  AddLine(lines, losses.transponders_filtered, "transponder",
          "of transmission systems the receiver does not take");
  AddLine(lines, losses.transponders_unmatched, "transponder",
          "on satellites that were not found");
  AddLine(lines, losses.channels_without_transponder, "channel",
          "without a transponder of their own: the receiver holds at most "
          "10000 transponders");
  if (lines.empty()) return lines;
  return "The conversion left out what the receiver cannot take:" + lines;
}

}  // namespace tovalu
