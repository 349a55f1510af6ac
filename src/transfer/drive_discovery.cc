/*
 * Narrows the platform's logical drives to the removable ones in their given order, and turns a
 * drive list into one-letter text lines.
 */
#include "transfer/drive_discovery.h"

#include <algorithm>

namespace tovalu {

std::vector<LogicalDrive> RemovableDrives(Platform& platform) {
  std::vector<LogicalDrive> drives = platform.LogicalDrives();
  // erase_if keeps the remaining drives in the platform's order.
  std::erase_if(drives, [](const LogicalDrive& drive) {
    return drive.type != kRemovableDrive;
  });
  return drives;
}

std::vector<std::string> DriveLetterLines(
    const std::vector<LogicalDrive>& drives) {
  std::vector<std::string> lines;
  lines.reserve(drives.size());
  for (const LogicalDrive& drive : drives) lines.emplace_back(1, drive.letter);
  return lines;
}

}  // namespace tovalu
