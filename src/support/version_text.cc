// Formatting the version record.
#include "support/version_text.h"

#include <cstdio>
#include <optional>

#include "platform/platform.h"

namespace tovalu {
namespace {

// The family values FullText tells apart; a record of any other family takes the default case and
// gives an empty text.
constexpr uint32_t kFamilyOther = 0;
constexpr uint32_t kFamilyWindows9x = 1;
constexpr uint32_t kFamilyWindowsNt = 2;

// Passes major, minor and the build's low 16 bits, in that order, to the format. A build of
// 0x040A08AE keeps 0x08AE and prints as 2222.
std::string Format(const char* format, const OsVersion& version) {
  char text[96];
  const int length = std::snprintf(text, sizeof text, format, version.major,
                                   version.minor, version.build & 0xFFFFu);
  return std::string(text, static_cast<std::size_t>(length));
}

std::string FullText(const OsVersion& version) {
  switch (version.family) {
    case kFamilyWindows9x:
      // Major 4 with a minor above zero gives the Windows 98 text, with the minor padded to two
      // digits (4.10, 4.90). Version 4.0 gives the Windows 95 text.
      return version.major == 4 && version.minor > 0
                 ? Format("Windows 98 - Version %u.%.2u.%u", version)
                 : Format("Windows 95 - Version %u.%u Build %u", version);
    case kFamilyWindowsNt:
      return Format("Microsoft Windows NT Version %u.%.2u.%u", version);
    case kFamilyOther:
      // A record of the other family with no system name gives an empty text rather than " Version
      // ...".
      if (version.system_name.empty()) return {};
      return version.system_name + " Version " + version.release;
    default:  // a Windows family without a text of its own
      return {};
  }
}

}  // namespace

std::string WindowsVersionText(Platform& platform) {
  const std::optional<OsVersion> version = platform.VersionRecord();
  if (!version) return "Fehler bei GetversionEx()!";
  std::string text = FullText(*version);
  // Cut after the formatting, so the limit of 51 holds for the Windows texts and for an
  // arbitrarily long release alike.
  if (text.size() > kMaxVersionText) text.resize(kMaxVersionText);
  return text;
}

}  // namespace tovalu
