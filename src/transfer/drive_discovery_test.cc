/*
 * Tests that RemovableDrives keeps only the fake platform's drives of type kRemovableDrive, in the
 * order the platform lists them, and throws IoError when the platform's drive list overflows.
 */
#include "transfer/drive_discovery.h"

#include <gtest/gtest.h>

#include "platform/fake/fake_platform.h"
#include "support/errors.h"

namespace tovalu {
namespace {

TEST(RemovableDrives, KeepsRemovableDrivesInTheSystemsOrder) {
  FakePlatform platform;
  EXPECT_TRUE(RemovableDrives(platform).empty());
  // C and F have a type other than kRemovableDrive, so only E and G should remain.
  platform.drives = {{'C', "C:\\", 3},
                     {'E', "E:\\", kRemovableDrive},
                     {'F', "F:\\", 5},
                     {'G', "G:\\", kRemovableDrive}};
  const std::vector<LogicalDrive> drives = RemovableDrives(platform);
  ASSERT_EQ(drives.size(), 2u);
  EXPECT_EQ(drives[1].root, "G:\\");
  EXPECT_EQ(DriveLetterLines(drives), (std::vector<std::string>{"E", "G"}));
}

TEST(RemovableDrives, TooManyDrivesForTheSystemsListIsAnError) {
  FakePlatform platform;
  platform.drive_list_overflows = true;
  EXPECT_THROW((void)RemovableDrives(platform), IoError);
}

}  // namespace
}  // namespace tovalu
