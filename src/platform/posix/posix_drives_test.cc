/*
 * Checks the drive helpers against a sample mountinfo text. Parsing keeps the device, the
 * unescaped mount point, the file system and the source, and skips malformed lines. Lettering
 * keeps one mount per removable device, sorted by source and lettered from D. A TOVALU_STICKS list
 * skips its empty parts and ends each root in a slash. The unescapers leave incomplete escapes as
 * they are.
 */
#include "platform/posix/posix_drives.h"

#include <gtest/gtest.h>

namespace tovalu {
namespace {

// Seven lines give six mounts, because the last line is malformed. /dev/sdb1 is mounted twice, and
// the third mount point holds an octal-escaped space.
constexpr char kMountInfo[] =
    "22 1 8:2 / / rw,relatime shared:1 - ext4 /dev/sda2 rw\n"
    "30 22 0:5 / /proc rw - proc proc rw\n"
    "41 22 8:33 / /media/user/MY\\040STICK rw,nosuid shared:20 - vfat "
    "/dev/sdc1 rw,fmask=0022\n"
    "42 22 8:17 / /media/user/CARD rw master:3 shared:21 - exfat /dev/sdb1 "
    "rw\n"
    "43 22 8:17 / /mnt/again rw - exfat /dev/sdb1 rw\n"
    "44 22 8:49 / /media/user/DISK rw - ext4 /dev/sdd1 rw\n"
    "broken line\n";

TEST(ParseMountInfo, ReadsDeviceMountPointFileSystemAndSource) {
  const std::vector<Mount> mounts = ParseMountInfo(kMountInfo);
  ASSERT_EQ(mounts.size(), 6u);
  EXPECT_EQ(mounts[2].device, "8:33");
  EXPECT_EQ(mounts[2].mount_point, "/media/user/MY STICK");
  EXPECT_EQ(mounts[2].file_system, "vfat");
  EXPECT_EQ(mounts[2].source, "/dev/sdc1");
  EXPECT_EQ(mounts[3].source, "/dev/sdb1");  // after two optional fields
}

TEST(LetterStickMounts, LettersRemovableDevicesOnceInDeviceOrder) {
  const auto sticks =
      LetterStickMounts(ParseMountInfo(kMountInfo), [](const Mount& mount) {
        return mount.source != "/dev/sda2" && mount.source != "/dev/sdd1";
      });
  ASSERT_EQ(sticks.size(), 2u);
  // /dev/sdb1 sorts before /dev/sdc1, so the card gets D. Its second mount at /mnt/again is
  // dropped as a repeat of device 8:17.
  EXPECT_EQ(sticks[0].drive.letter, 'D');
  EXPECT_EQ(sticks[0].drive.root, "/media/user/CARD/");
  EXPECT_EQ(sticks[0].drive.type, kRemovableDrive);
  EXPECT_EQ(sticks[1].drive.letter, 'E');
  EXPECT_EQ(sticks[1].drive.root, "/media/user/MY STICK/");
}

TEST(LetterStickFolders, LettersTheNamedFoldersInTheirOrder) {
  // The empty parts between and after the colons give no drive. A root gets a trailing slash only
  // when it lacks one.
  const auto drives = LetterStickFolders("/tmp/stick:/srv/second/::");
  ASSERT_EQ(drives.size(), 2u);
  EXPECT_EQ(drives[0].letter, 'D');
  EXPECT_EQ(drives[0].root, "/tmp/stick/");
  EXPECT_EQ(drives[1].letter, 'E');
  EXPECT_EQ(drives[1].root, "/srv/second/");
}

TEST(Unescape, UndoesMountInfoAndLabelEscapes) {
  // "\09" is not three octal digits and "\x2" has only one hex digit, so both stay as written.
  EXPECT_EQ(UnescapeOctal("a\\040b\\134c\\09"), "a b\\c\\09");
  EXPECT_EQ(UnescapeHex("MY\\x20STICK\\x2"), "MY STICK\\x2");
}

}  // namespace
}  // namespace tovalu
