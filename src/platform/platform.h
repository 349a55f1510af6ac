// Everything the core needs of the operating system: files, the clock, message
// boxes and system information. The core never calls the system directly.
#ifndef TOVALU_PLATFORM_PLATFORM_H_
#define TOVALU_PLATFORM_PLATFORM_H_

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dialog_window.h"

namespace tovalu {

// The local time of day and date, to the millisecond.
struct LocalTime {
  int year = 0, month = 0, day = 0;
  int hour = 0, minute = 0, second = 0, millisecond = 0;
};

// The operating system's version record. `family` is 1 for Windows 9x, 2 for
// Windows NT, 0 for any other system, which names itself in `system_name`.
struct OsVersion {
  uint32_t major = 0, minor = 0, build = 0;
  uint32_t family = 0;
  std::string system_name;  // other systems: the kernel's name, e.g. "Linux"
  std::string release;      // other systems: the kernel's release text
};

// One entry of a folder listing.
struct FolderEntry {
  std::string name;
  int64_t size = 0;  // bytes; 0 for a folder
  LocalTime modified;
  bool is_folder = false;  // also for a link to a folder
  // A symbolic link, junction or other reparse point: what it leads to may
  // lie anywhere, the entry's own folder included.
  bool is_link = false;
};

// The computer's name and its IPv4 addresses in dotted form.
struct ComputerIdentity {
  std::string host_name;
  std::vector<std::string> addresses;
};

// What the system says of an existing path.
struct FileFacts {
  bool regular = false;  // a plain file: not a folder, device or pipe
  uint64_t size = 0;     // bytes, for a regular file
};

// A logical drive as the system lists it.
struct LogicalDrive {
  char letter = 0;
  std::string root;  // its files' folder, ending in the separator ("E:\\")
  int32_t type = 0;  // the system's drive-type code
};

// The drive-type code of removable drives (USB sticks, card readers).
inline constexpr int32_t kRemovableDrive = 2;

// A volume as the system describes it; empty texts and 0 when it cannot be
// read.
struct VolumeDescription {
  char letter = 0;
  std::string label;  // at most 260 characters
  uint32_t serial_number = 0;
  std::string file_system;
};

// Work running on a thread of its own.
class WorkThread {
 public:
  WorkThread() = default;
  WorkThread(const WorkThread&) = delete;
  WorkThread& operator=(const WorkThread&) = delete;
  // Waits for the work to end.
  virtual ~WorkThread() = default;
};

// Paths are 8-bit texts in the system's code page; folder paths given by the
// core end in PathSeparator(). Methods that can fail throw IoError unless their
// contract says otherwise.
class Platform {
 public:
  Platform() = default;
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;
  virtual ~Platform() = default;

  // --- files and folders
  // True when an entry of that exact name exists, a folder included.
  virtual bool PathExists(const std::string& path) = 0;
  // The whole file; nullopt when it does not exist. Throws IoError when it
  // exists but cannot be read.
  virtual std::optional<std::string> ReadWholeFile(const std::string& path) = 0;
  // Creates or replaces `path` with `bytes`.
  void WriteWholeFile(const std::string& path, std::string_view bytes) {
    WriteFilePieces(path, {&bytes, 1});
  }
  // Creates or replaces `path` with the pieces one after the other.
  virtual void WriteFilePieces(const std::string& path,
                               std::span<const std::string_view> pieces) = 0;
  // nullopt when nothing exists at `path`.
  virtual std::optional<FileFacts> ExamineFile(const std::string& path) = 0;
  // Writes the pieces to a new file in `target`'s folder, under a name that
  // no other writer (another process included) uses, flushed to the device
  // when `flush`; returns its path. Throws FileError naming `target` and the
  // cause (missing folder, no permission, disk full); nothing is left behind
  // then.
  virtual std::string WriteFreshFile(const std::string& target,
                                     std::span<const std::string_view> pieces,
                                     bool flush) = 0;
  // Replaces `to` by `from`, which is gone afterwards (same folder).
  virtual void RenameOver(const std::string& from, const std::string& to) = 0;
  // Swaps two existing files of one folder in one step; false, with both
  // as they were, where the system cannot.
  virtual bool ExchangeFiles(const std::string& first,
                             const std::string& second) = 0;
  // Removes a file; false when there was none.
  virtual bool RemoveFile(const std::string& path) = 0;
  // Makes the system write what it holds of the file or folder `path` to
  // the device, so that it survives a pulled stick or a power loss.
  virtual void FlushToDevice(const std::string& path) = 0;
  // Creates one folder level; true when it exists afterwards.
  virtual bool MakeFolder(const std::string& path) = 0;
  // The names (not paths) of the entries of a folder; empty when it is missing.
  virtual std::vector<std::string> ListFolder(const std::string& path) = 0;
  // The separator that ends folder paths: '\\' on Windows, '/' elsewhere.
  virtual char PathSeparator() const = 0;
  // True where the system's paths and volume labels are UTF-8 rather than
  // texts of a code page.
  virtual bool TextIsUtf8() const { return false; }

  // Every entry of a folder as the system lists it ("." and ".." included
  // where it has them); empty when the folder cannot be listed.
  virtual std::vector<FolderEntry> ListFolderEntries(
      const std::string& path) = 0;

  // --- the system's and the running program's folders
  // The user's documents folder and local application-data folder, without a
  // trailing separator; empty when the system has none.
  virtual std::string DocumentsFolder() = 0;
  virtual std::string LocalAppDataFolder() = 0;
  // The folder for temporary files, ending in PathSeparator().
  virtual std::string TempPath() = 0;
  // The folder of the running program's executable (the host), without a
  // trailing separator.
  virtual std::string ExecutableFolder() = 0;

  // --- clock
  virtual LocalTime Now() = 0;

  // --- user interface
  // A plain modal message box with an OK button.
  virtual void ShowMessage(const std::string& text) = 0;
  // Sends `message` to a window of the host and waits until it is handled;
  // lParam is the address of `text`. Nothing happens for window 0 or where
  // the system has no windows.
  virtual void SendWindowMessage(uint32_t window, uint32_t message,
                                 uint32_t w_param, const char* text) = 0;

  // --- drives
  // Every logical drive, in the system's (alphabetical) order. Throws IoError
  // when the system lists more drives than it can report.
  virtual std::vector<LogicalDrive> LogicalDrives() = 0;
  // The volume of drive `letter`, read without asking the user to insert a
  // medium.
  virtual VolumeDescription Volume(char letter) = 0;

  // --- message dialogs
  // Measures texts in `font` as a dialog shows them.
  virtual std::unique_ptr<TextMeasure> MeasureText(const DialogFont& font) = 0;
  virtual ScreenSize Screen() = 0;
  // Shows `window` modally until the user closes it.
  virtual DialogAnswer RunDialog(const DialogWindow& window) = 0;

  // --- threads
  // Starts `work`, which must not throw, on a thread of its own; the returned
  // object waits for it when it goes. Runs the work at once, on the calling
  // thread, where no thread can be started.
  virtual std::unique_ptr<WorkThread> StartThread(
      std::function<void()> work) = 0;

  // --- system information
  // nullopt when the system does not give its version.
  virtual std::optional<OsVersion> VersionRecord() = 0;
  // The processor clock in MHz: measured with the time-stamp counter where the
  // system allows it, else the system's own report; nullopt when neither
  // works. May block the calling thread for about half a second.
  virtual std::optional<double> ProcessorClockMhz() = 0;
  // nullopt when the system does not give the computer's name.
  virtual std::optional<ComputerIdentity> Identity() = 0;
};

}  // namespace tovalu

#endif  // TOVALU_PLATFORM_PLATFORM_H_
