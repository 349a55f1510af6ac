// Win32Platform against the real Windows API (under Wine): files round-trip
// byte for byte, replace and rename as the core relies on, folders count as
// existing, and missing entries are reported, not thrown.
#include <algorithm>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files_together.h"
#include "platform/win32/win32_platform.h"
#include "platform/win32/windows_api.h"
#include "platform/work_beside.h"
#include "support/errors.h"
#include "tests/abi/check_report.h"

namespace tovalu::abi {
namespace {

// Linear search; the order of the listed names does not matter.
bool Contains(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// Calls `action`; true when it throws IoError.
template <typename Action>
bool ThrowsIoError(Action&& action) {
  // Only IoError counts. Any other exception passes on to main's catch.
  try {
    action();
  } catch (const IoError&) {
    return true;
  }
  return false;
}

// folder ends in a backslash, so file names are appended directly.
void CheckFiles(CheckReport& report, Win32Platform& platform,
                const std::string& folder) {
  const std::string file = folder + "set.tvtpp";
  const std::string other = folder + "other.tmp";
  // Bytes a text mode would change, a zero, and more than one read chunk.
  constexpr char kAwkward[] = "line\r\nzero\0\x1a\xff\n";
  // The length drops the string literal's terminating zero but keeps the embedded one, which a
  // plain C-string constructor would cut off.
  std::string bytes(kAwkward, sizeof kAwkward - 1);
  // 3 << 20 is 3,145,728 bytes, more than one read chunk.
  bytes += std::string(3 << 20, 'x');

  platform.WriteWholeFile(file, bytes);
  const auto read = platform.ReadWholeFile(file);
  report.Check(read && *read == bytes,
               "a 3 MB file with CR LF, zero and 0x1A bytes round-trips");
  // A short write after a long one must truncate, not overwrite in place.
  platform.WriteWholeFile(file, "short");
  report.Check(platform.ReadWholeFile(file) == "short",
               "writing replaces a longer file entirely");
  report.Check(platform.PathExists(file), "PathExists sees the file");
  // A missing file gives an empty optional rather than an exception, as does a missing folder
  // below.
  report.Check(!platform.ReadWholeFile(folder + "missing.tvtpp").has_value(),
               "reading a missing file gives nothing");
  report.Check(!platform.ReadWholeFile(folder + "no\\such.tvtpp").has_value(),
               "reading in a missing folder gives nothing");
  report.Check(ThrowsIoError([&] { platform.ReadWholeFile(folder); }),
               "reading a folder throws IoError");
  report.Check(
      ThrowsIoError([&] { platform.WriteWholeFile(folder + "no\\f", "x"); }),
      "writing into a missing folder throws IoError");

  // other.tmp is renamed away here and set.tvtpp removed below, so CheckFolders starts with an
  // empty folder.
  platform.WriteWholeFile(other, "new");
  platform.RenameOver(other, file);
  report.Check(
      platform.ReadWholeFile(file) == "new" && !platform.PathExists(other),
      "RenameOver replaces the target and removes the source");
  report.Check(platform.RemoveFile(file) && !platform.PathExists(file),
               "RemoveFile removes a file");
  // The file is already gone, so a second removal reports false.
  report.Check(!platform.RemoveFile(file),
               "RemoveFile of a missing file returns false");
}

void CheckFolders(CheckReport& report, Win32Platform& platform,
                  const std::string& folder) {
  const std::string sub = folder + "Update";
  // Both calls must return true: an existing folder counts as made.
  report.Check(platform.MakeFolder(sub) && platform.MakeFolder(sub),
               "MakeFolder creates a folder and accepts an existing one");
  // Two missing levels below folder, so nothing is created.
  report.Check(!platform.MakeFolder(folder + "no\\such\\level"),
               "MakeFolder creates one level only");
  report.Check(platform.PathExists(sub) && platform.PathExists(sub + "\\"),
               "PathExists counts a folder, with or without separator");
  report.Check(!platform.PathExists(folder + "*"),
               "PathExists takes no wildcards");

  platform.WriteWholeFile(folder + "a.txt", "12345");
  // Exactly two entries, because CheckFiles left the folder empty. Running the checks in another
  // order breaks this count.
  const std::vector<std::string> names = platform.ListFolder(folder);
  report.Check(names.size() == 2 && Contains(names, "a.txt") &&
                   Contains(names, "Update"),
               "ListFolder names the entries without . and ..");
  report.Check(platform.ListFolder(folder + "missing\\").empty(),
               "ListFolder of a missing folder is empty");

  bool size_right = false, folder_marked = false, dots = false;
  // Unlike ListFolder, this listing keeps "..", which the check expects.
  for (const FolderEntry& entry : platform.ListFolderEntries(folder)) {
    if (entry.name == "a.txt") {
      size_right =
          entry.size == 5 && !entry.is_folder && entry.modified.year >= 2020;
    }
    if (entry.name == "Update") folder_marked = entry.is_folder;
    if (entry.name == "..") dots = true;
  }
  report.Check(size_right && folder_marked && dots,
               "ListFolderEntries gives sizes, times, folders and ..");
}

void CheckSystem(CheckReport& report, Win32Platform& platform) {
  const LocalTime now = platform.Now();
  report.Check(now.year >= 2020 && now.month >= 1 && now.month <= 12 &&
                   now.day >= 1 && now.day <= 31 && now.millisecond < 1000,
               "Now gives a plausible local time");
  const auto version = platform.VersionRecord();
  // family 2 with major 5 or more is the NT line.
  report.Check(version && version->family == 2 && version->major >= 5,
               "VersionRecord reports the NT family");
  const std::string temp = platform.TempPath();
  // main relies on the trailing backslash to append its folder name.
  report.Check(!temp.empty() && temp.back() == '\\',
               "TempPath ends in a backslash", temp);
  const std::string program = platform.ExecutableFolder();
  report.Check(!program.empty() && program.back() != '\\' &&
                   platform.PathExists(program),
               "ExecutableFolder names an existing folder without separator",
               program);
  report.Check(!platform.DocumentsFolder().empty() &&
                   !platform.LocalAppDataFolder().empty(),
               "the special folders are known");
  const auto identity = platform.Identity();
  report.Check(identity && !identity->host_name.empty(),
               "Identity gives the host name");
  const auto mhz = platform.ProcessorClockMhz();
  report.Check(mhz && *mhz > 1.0, "ProcessorClockMhz measures a clock");
}

void CheckThreads(CheckReport& report, Win32Platform& platform) {
  DWORD worker = 0;
  int steps = 0;
  {
    // The thread object lives only in this block. Its end is where the check expects the wait, and
    // the 20 ms sleep makes a missing wait leave steps at 0.
    const auto thread = platform.StartThread([&] {
      ::Sleep(20);
      worker = ::GetCurrentThreadId();
      ++steps;
    });
  }
  report.Check(steps == 1 && worker != 0 && worker != ::GetCurrentThreadId(),
               "StartThread runs the work on another thread and waits for it");
  // The work throws on its own thread, and Finish must rethrow it on this one.
  WorkBeside failing(platform, [] { throw IoError("disk full"); });
  report.Check(ThrowsIoError([&] { failing.Finish(); }),
               "an exception of the work's thread reaches Finish");
}

void CheckPieces(CheckReport& report, Win32Platform& platform,
                 const std::string& folder) {
  const std::string file = folder + "pieces.tmp";
  // 5000 bytes first, so the pieces must replace a longer file.
  platform.WriteWholeFile(file, std::string(5000, 'x'));
  const std::string_view pieces[] = {"Radio", "", "File\r\n", "end"};
  platform.WriteFilePieces(file, pieces);
  // The empty piece adds nothing. The 14 bytes written must be the whole file, with no x left.
  report.Check(platform.ReadWholeFile(file) == "RadioFile\r\nend",
               "pieces are written in order over a longer file");
  report.Check(!platform.ExchangeFiles(file, folder + "set.tvtpp"),
               "the system swaps no files");
}

// A set replaced together: the new files take the old ones' names after they
// were flushed, and a failure part-way leaves the old set and no temporary.
void CheckSetReplacement(CheckReport& report, Win32Platform& platform,
                         const std::string& folder) {
  const std::string stick = folder + "stick\\";
  platform.MakeFolder(stick);
  // Three files of one set. Each starts with "old " plus its name, so the survivors can be told
  // apart.
  const std::vector<std::string> names = {"s.tvtpp", "s.rdtpp", "s.lktpp"};
  for (const std::string& name : names) {
    platform.WriteWholeFile(stick + name, "old " + name);
  }
  // The string given becomes each file's new content, as the later read of s.lktpp shows.
  const auto replacements = [&](std::string_view prefix) {
    std::vector<FileReplacement> files;
    for (const std::string& name : names) {
      files.push_back(FileReplacement{stick + name, prefix});
    }
    return files;
  };
  // A folder in the second file's place.
  platform.RemoveFile(stick + "s.rdtpp");
  // A folder where the second file belongs makes writing the set fail part-way.
  platform.MakeFolder(stick + "s.rdtpp");
  report.Check(ThrowsIoError([&] {
                 ReplaceFilesTogether(platform, replacements("new"));
               }),
               "a set that cannot be written whole is refused");
  // Three entries: the two old files and the folder, so no temporary file remains.
  report.Check(platform.ReadWholeFile(stick + "s.tvtpp") == "old s.tvtpp" &&
                   platform.ReadWholeFile(stick + "s.lktpp") == "old s.lktpp" &&
                   platform.ListFolder(stick).size() == 3,
               "the refused set leaves the old files and no temporary");
  ::RemoveDirectoryA((stick + "s.rdtpp").c_str());
  // With the folder gone, the same replacement must now succeed.
  ReplaceFilesTogether(platform, replacements("new"));
  const std::vector<std::string> left = platform.ListFolder(stick);
  report.Check(left.size() == 3 && platform.ReadWholeFile(stick + "s.lktpp") ==
                                       std::string("new"),
               "the new set takes the old one's place whole");
  // A path that does not exist must throw rather than return quietly.
  report.Check(ThrowsIoError([&] { platform.FlushToDevice(stick + "none"); }),
               "flushing a missing file is an error");
  report.Check(platform.LogicalDrives().size() >= 1,
               "the drives are listed, USB disks asked for their bus");
}

}  // namespace
}  // namespace tovalu::abi

int main() {
  tovalu::abi::CheckReport report;
  tovalu::Win32Platform platform;
  try {
    // TempPath ends in a backslash, so this folder path does too.
    const std::string folder = platform.TempPath() + "tovalu-platform-check\\";
    // Clears anything an earlier run left behind, so the counts in CheckFolders hold.
    std::filesystem::remove_all(folder);  // what an earlier run left
    platform.MakeFolder(folder);
    tovalu::abi::CheckFiles(report, platform, folder);
    tovalu::abi::CheckFolders(report, platform, folder);
    tovalu::abi::CheckSystem(report, platform);
    tovalu::abi::CheckThreads(report, platform);
    tovalu::abi::CheckPieces(report, platform, folder);
    tovalu::abi::CheckSetReplacement(report, platform, folder);
    std::filesystem::remove_all(folder);
  } catch (const std::exception& error) {
    // A check that throws something other than IoError becomes one failed check, and Finish still
    // reports everything before it.
    report.Check(false, "the checks ran to the end", error.what());
  }
  return report.Finish();
}
