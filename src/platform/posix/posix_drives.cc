// Removable drives on Linux: the mounts of removable or USB block devices.
#include "platform/posix/posix_drives.h"

#include <limits.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <tuple>

#include "platform/posix/posix_platform.h"

namespace tovalu {
namespace {

// A file that is missing or cannot be opened yields an empty string, which callers read as "not
// set".
std::string ReadSmallFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file),
                     std::istreambuf_iterator<char>());
}

// Always returns at least one part: "a::b" gives "a", "", "b", and an empty text one empty part;
// callers skip empties where needed.
std::vector<std::string_view> SplitOn(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  while (true) {
    const std::size_t end = text.find(separator);
    parts.push_back(text.substr(0, end));
    if (end == std::string_view::npos) return parts;
    text.remove_prefix(end + 1);
  }
}

// Callers test for -1 before using the value.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string WithSlash(std::string folder) {
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

// A block device is removable when the kernel says so for it or its disk, or
// when it hangs off a USB bus.
bool IsRemovableDevice(const Mount& mount) {
  // Resolves the device's major:minor link (such as "8:1") to its sysfs path; a USB ancestor
  // appears as "/usb" in that path. The flag beside it is the device's own, the one in the parent
  // folder is the whole disk's when the device is a partition.
  char resolved[PATH_MAX];
  const std::string link = "/sys/dev/block/" + mount.device;
  if (::realpath(link.c_str(), resolved) == nullptr) return false;
  const std::string path = resolved;
  if (path.find("/usb") != std::string::npos) return true;
  for (const std::string& flag :
       {path + "/removable", path + "/../removable"}) {
    // A missing flag reads as empty and does not start with "1".
    if (ReadSmallFile(flag).starts_with("1")) return true;
  }
  return false;
}

// The label udev gives the device `source`; empty when it has none.
std::string DeviceLabel(const std::string& source) {
  constexpr char kLabels[] = "/dev/disk/by-label/";
  char resolved_source[PATH_MAX];
  // Both sides are resolved before comparing, since the mount source and the label links may each
  // be links.
  if (::realpath(source.c_str(), resolved_source) == nullptr) return "";
  PosixPlatform files;
  for (const std::string& name : files.ListFolder(kLabels)) {
    char resolved[PATH_MAX];
    const std::string link = kLabels + name;
    if (::realpath(link.c_str(), resolved) != nullptr &&
        std::string_view(resolved) == resolved_source) {
      // udev escapes characters such as spaces as \xNN in link names: "My\x20Stick" becomes "My
      // Stick".
      return UnescapeHex(name);
    }
  }
  return "";
}

std::vector<StickMount> SystemStickMounts() {
  return LetterStickMounts(
      ParseMountInfo(ReadSmallFile("/proc/self/mountinfo")), IsRemovableDevice);
}

std::string LastFolderName(std::string folder) {
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  // "/media/u/STICK/" gives "STICK"; "/" gives an empty name, and a text without '/' is returned
  // whole.
  return folder.substr(folder.find_last_of('/') + 1);  // npos + 1 == 0
}

}  // namespace

// mountinfo writes a space in a path as a backslash and three octal digits: "/media/My\040Stick"
// becomes "/media/My Stick". A backslash not followed by three octal digits is kept as it is.
std::string UnescapeOctal(std::string_view field) {
  std::string text;
  for (std::size_t i = 0; i < field.size(); ++i) {
    if (field[i] == '\\' && i + 3 < field.size() &&
        std::all_of(field.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                    field.begin() + static_cast<std::ptrdiff_t>(i) + 4,
                    [](char c) { return c >= '0' && c <= '7'; })) {
      text +=
          static_cast<char>(((field[i + 1] - '0') << 6) |
                            ((field[i + 2] - '0') << 3) | (field[i + 3] - '0'));
      i += 3;
    } else {
      text += field[i];
    }
  }
  return text;
}

std::string UnescapeHex(std::string_view name) {
  std::string text;
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (name[i] == '\\' && i + 3 < name.size() && name[i + 1] == 'x' &&
        HexDigit(name[i + 2]) >= 0 && HexDigit(name[i + 3]) >= 0) {
      text +=
          static_cast<char>(HexDigit(name[i + 2]) * 16 + HexDigit(name[i + 3]));
      i += 3;
    } else {
      text += name[i];
    }
  }
  return text;
}

std::vector<Mount> ParseMountInfo(std::string_view text) {
  std::vector<Mount> mounts;
  for (const std::string_view line : SplitOn(text, '\n')) {
    std::vector<std::string_view> fields;
    for (const std::string_view field : SplitOn(line, ' ')) {
      if (!field.empty()) fields.push_back(field);
    }
    // ID, parent, major:minor, root, mount point, options, optional fields,
    // "-", file system, source, super options.
    const auto dash = std::find(fields.begin(), fields.end(), "-");
    // Needs six fields before the "-" and two after it; shorter lines, such as the empty one after
    // the final newline, are skipped.
    if (fields.size() < 6 || dash - fields.begin() < 6 ||
        fields.end() - dash < 3) {
      continue;
    }
    // From "36 35 8:1 / /media/s rw - vfat /dev/sdb1 rw" this takes "8:1", "/media/s", "vfat" and
    // "/dev/sdb1".
    mounts.push_back(Mount{std::string(fields[2]), UnescapeOctal(fields[4]),
                           UnescapeOctal(dash[1]), UnescapeOctal(dash[2])});
  }
  return mounts;
}

std::vector<StickMount> LetterStickMounts(
    std::vector<Mount> mounts,
    const std::function<bool(const Mount&)>& is_removable) {
  std::erase_if(mounts, [&](const Mount& mount) {
    // The source test runs first, so the predicate is never asked about a source outside /dev/.
    return !mount.source.starts_with("/dev/") || !is_removable(mount);
  });
  // A device mounted twice is one drive, at its first mount.
  std::set<std::string> seen;
  std::erase_if(mounts, [&](const Mount& mount) {
    // Runs before sorting, so the mount kept for each device is its first in mountinfo order.
    return !seen.insert(mount.device).second;
  });
  // Letters follow device names: "/dev/sdb1" gets an earlier letter than "/dev/sdc1" whatever
  // order they were mounted in.
  std::stable_sort(mounts.begin(), mounts.end(),
                   [](const Mount& a, const Mount& b) {
                     return std::tie(a.source, a.mount_point) <
                            std::tie(b.source, b.mount_point);
                   });
  std::vector<StickMount> sticks;
  char letter = kFirstStickLetter;
  for (Mount& mount : mounts) {
    // Mounts beyond 'Z' get no letter and are dropped.
    if (letter > 'Z') break;
    sticks.push_back(StickMount{
        LogicalDrive{letter++, WithSlash(mount.mount_point), kRemovableDrive},
        std::move(mount)});
  }
  return sticks;
}

std::vector<LogicalDrive> LetterStickFolders(std::string_view folders) {
  std::vector<LogicalDrive> drives;
  char letter = kFirstStickLetter;
  for (const std::string_view folder : SplitOn(folders, ':')) {
    // Empty entries, as in "/a::/b", use no letter.
    if (folder.empty()) continue;
    if (letter > 'Z') break;
    drives.push_back(LogicalDrive{letter++, WithSlash(std::string(folder)),
                                  kRemovableDrive});
  }
  return drives;
}

std::vector<LogicalDrive> PosixPlatform::LogicalDrives() {
  // When the variable is set, even to an empty text (which gives no drives), it replaces device
  // discovery entirely.
  if (const char* folders = std::getenv(kSticksVariable)) {
    return LetterStickFolders(folders);
  }
  std::vector<LogicalDrive> drives;
  for (StickMount& stick : SystemStickMounts()) {
    drives.push_back(std::move(stick.drive));
  }
  return drives;
}

VolumeDescription PosixPlatform::Volume(char letter) {
  VolumeDescription volume;
  if (const char* folders = std::getenv(kSticksVariable)) {
    // Lettering is recomputed the same way as in LogicalDrives, so a letter names the same folder
    // in both; serial number and file system stay empty.
    for (const LogicalDrive& drive : LetterStickFolders(folders)) {
      if (drive.letter == letter) {
        volume.letter = letter;
        volume.label = LastFolderName(drive.root);
      }
    }
    return volume;
  }
  // Each call scans the mounts again; a letter with no mount leaves the description empty with
  // letter 0.
  for (const StickMount& stick : SystemStickMounts()) {
    if (stick.drive.letter != letter) continue;
    volume.letter = letter;
    volume.label = DeviceLabel(stick.mount.source);
    volume.file_system = stick.mount.file_system;
  }
  return volume;
}

}  // namespace tovalu
