// How the POSIX platform finds removable drives: the mounted file systems of
// removable or USB block devices, lettered from D in the order of their
// devices. TOVALU_STICKS (folders separated by ':') names the sticks
// explicitly instead, lettered from D in the order given.
#ifndef TOVALU_PLATFORM_POSIX_POSIX_DRIVES_H_
#define TOVALU_PLATFORM_POSIX_POSIX_DRIVES_H_

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"

namespace tovalu {

// The environment variable that names the sticks explicitly.
inline constexpr char kSticksVariable[] = "TOVALU_STICKS";
// The letter of the first removable drive.
inline constexpr char kFirstStickLetter = 'D';

// One line of /proc/self/mountinfo.
struct Mount {
  std::string device;       // "major:minor"
  std::string mount_point;  // unescaped
  std::string file_system;
  std::string source;  // e.g. "/dev/sdb1"
};

// The mounts of a mountinfo text; malformed lines are skipped.
std::vector<Mount> ParseMountInfo(std::string_view text);

// A mountinfo field with its octal escapes ("\040" for a space) undone.
std::string UnescapeOctal(std::string_view field);

// A /dev/disk/by-label name with its "\x20"-style escapes undone.
std::string UnescapeHex(std::string_view name);

// A removable drive and where it came from.
struct StickMount {
  LogicalDrive drive;
  Mount mount;
};

// The mounts whose device `is_removable` says yes to, one per device (its
// first mount), ordered by source then mount point, lettered from
// kFirstStickLetter on (at most up to Z).
std::vector<StickMount> LetterStickMounts(
    std::vector<Mount> mounts,
    const std::function<bool(const Mount&)>& is_removable);

// The folders of a TOVALU_STICKS value as lettered drives.
std::vector<LogicalDrive> LetterStickFolders(std::string_view folders);

}  // namespace tovalu

#endif  // TOVALU_PLATFORM_POSIX_POSIX_DRIVES_H_
