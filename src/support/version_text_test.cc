/*
 * Checks WindowsVersionText against a table of version records, each set on a fresh fake platform.
 * The cases cover both Windows families and the Windows 9x build kept to its low 16 bits. They
 * also cover a named non-Windows system, texts cut at kMaxVersionText, a missing record and a
 * family without a text of its own.
 */
#include "support/version_text.h"

#include <gtest/gtest.h>

#include "platform/fake/fake_platform.h"

namespace tovalu {
namespace {

TEST(WindowsVersionText, Table) {
  struct Case {
    std::optional<OsVersion> version;
    std::string_view text;
  };
  const Case cases[] = {
      {OsVersion{10, 0, 19045, 2, "", ""},
       "Microsoft Windows NT Version 10.00.19045"},
      {OsVersion{5, 1, 2600, 2, "", ""},
       "Microsoft Windows NT Version 5.01.2600"},
      // Windows 9x keeps the build in the low 16 bits only.
      {OsVersion{4, 10, 0x040A08AE, 1, "", ""},
       "Windows 98 - Version 4.10.2222"},
      {OsVersion{4, 90, 0x045A0BB8, 1, "", ""},
       "Windows 98 - Version 4.90.3000"},
      {OsVersion{4, 0, 0x04000395, 1, "", ""},
       "Windows 95 - Version 4.0 Build 917"},
      {OsVersion{0, 0, 0, 0, "Linux", "6.1.0-18-amd64"},
       "Linux Version 6.1.0-18-amd64"},
      // Cut to 51 characters.
      {OsVersion{4294967295u, 4294967295u, 65535, 2, "", ""},
       "Microsoft Windows NT Version 4294967295.4294967295."},
      {OsVersion{0, 0, 0, 0, "Linux", std::string(60, '9')},
       "Linux Version 9999999999999999999999999999999999999"},
      {std::nullopt, "Fehler bei GetversionEx()!"},
      // A family without a text of its own.
      {OsVersion{6, 0, 0, 3, "", ""}, ""},
  };
  for (const Case& c : cases) {
    // The expected text labels a failure, so it shows which case broke.
    SCOPED_TRACE(c.text);
    FakePlatform platform;
    platform.version = c.version;
    const std::string text = WindowsVersionText(platform);
    EXPECT_EQ(text, c.text);
    // Holds for every case, including the two whose full text would run past 51 characters.
    EXPECT_LE(text.size(), kMaxVersionText);
  }
}

}  // namespace
}  // namespace tovalu
