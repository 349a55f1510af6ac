// The removable drives among the system's logical drives, where the receiver's
// USB stick is looked for.
#ifndef TOVALU_TRANSFER_DRIVE_DISCOVERY_H_
#define TOVALU_TRANSFER_DRIVE_DISCOVERY_H_

#include <string>
#include <vector>

#include "platform/platform.h"

namespace tovalu {

// The removable drives in the system's order. Throws IoError when the system
// lists more drives than it can report.
[[nodiscard]] std::vector<LogicalDrive> RemovableDrives(Platform& platform);

// The drives' letters, one one-character line each.
[[nodiscard]] std::vector<std::string> DriveLetterLines(
    const std::vector<LogicalDrive>& drives);

}  // namespace tovalu

#endif  // TOVALU_TRANSFER_DRIVE_DISCOVERY_H_
