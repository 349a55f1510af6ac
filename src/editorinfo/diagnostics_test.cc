// Tests of DiagnosticList.
#include "editorinfo/diagnostics.h"

#include <algorithm>

#include "gtest/gtest.h"
#include "platform/fake/fake_platform.h"

namespace tovalu {
namespace {

// The fake's default version text, clock, host name and address supply the last three expected
// lines.
TEST(DiagnosticList, ListsTheFolderTheSystemAndTheComputer) {
  FakePlatform platform;
  // A 123456-byte file shows as "  123456", padded to eight characters.
  platform.files["/opt/tovalu/Tovalu.exe"] = std::string(123456, 'x');
  // Fields run year, month, day, hour, minute, second, giving "09.03.2024 07.05.04".
  platform.modified["/opt/tovalu/Tovalu.exe"] = {2024, 3, 9, 7, 5, 4, 0};
  // The folder entry shows size 0 in the expected listing.
  platform.AddFolderChain("/opt/tovalu/Plugins");
  platform.modified["/opt/tovalu/Plugins"] = {2023, 12, 31, 23, 59, 58, 0};
  const std::vector<std::string> lines =
      BuildDiagnosticList(platform, "/opt/tovalu/");
  const std::vector<std::string> expected = {
      "/opt/tovalu/",
      "       0 31.12.2023 23.59.58 Plugins",
      "  123456 09.03.2024 07.05.04 Tovalu.exe",
      "Microsoft Windows NT Version 10.00.19045 CPU 2394.50",
      "stc-test",
      "192.168.17.4",
  };
  // Only the two entry lines, 1 and 2, are sorted; "Plugins" sorts before "Tovalu.exe", and the
  // rest keep their built order.
  std::vector<std::string> sorted = lines;  // the system's order is its own
  std::sort(sorted.begin() + 1, sorted.begin() + 3);
  EXPECT_EQ(sorted, expected);
}

// With no version, clock or identity, the line falls back to the version text's error message with
// clock 0.00, and no host or address lines follow.
TEST(DiagnosticList, UnknownClockAndIdentity) {
  FakePlatform platform;
  platform.processor_clock_mhz.reset();
  platform.identity.reset();
  platform.version.reset();
  const std::vector<std::string> lines =
      BuildDiagnosticList(platform, "/opt/tovalu/");
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "/opt/tovalu/", "Fehler bei GetversionEx()! CPU 0.00"}));
}

// Besides the single line, no clock measurement may happen for a folder that cannot be listed.
TEST(DiagnosticList, FolderThatCannotBeListedGivesOnlyItsLine) {
  FakePlatform platform;
  EXPECT_EQ(BuildDiagnosticList(platform, "/missing/"),
            std::vector<std::string>{"/missing/"});
  EXPECT_EQ(platform.clock_measurements, 0);
}

// Three billion needs ten digits and more than 32 bits; the eight-character width grows instead of
// cutting.
TEST(DiagnosticEntryLine, WideSizesAreNotCut) {
  FolderEntry entry{"big.bin", 3'000'000'000LL, {2020, 1, 2, 3, 4, 5, 0}};
  EXPECT_EQ(DiagnosticEntryLine(entry),
            "3000000000 02.01.2020 03.04.05 big.bin");
}

}  // namespace
}  // namespace tovalu
