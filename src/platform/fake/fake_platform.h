// A scripted platform for tests: files and folders in memory, a settable clock,
// recorded messages, and injected failures.
#ifndef TOVALU_PLATFORM_FAKE_FAKE_PLATFORM_H_
#define TOVALU_PLATFORM_FAKE_FAKE_PLATFORM_H_

#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace tovalu {

class FakePlatform : public Platform {
 public:
  // The folders below exist from the start, their parents included.
  FakePlatform();

  bool PathExists(const std::string& path) override;
  std::optional<std::string> ReadWholeFile(const std::string& path) override;
  void WriteFilePieces(const std::string& path,
                       std::span<const std::string_view> pieces) override;
  std::optional<FileFacts> ExamineFile(const std::string& path) override;
  std::string WriteFreshFile(const std::string& target,
                             std::span<const std::string_view> pieces,
                             bool flush) override;
  void RenameOver(const std::string& from, const std::string& to) override;
  bool ExchangeFiles(const std::string& first,
                     const std::string& second) override;
  // Throws IoError for an existing file in `undeletable`.
  bool RemoveFile(const std::string& path) override;
  // Records `path`, which must exist.
  void FlushToDevice(const std::string& path) override;
  bool MakeFolder(const std::string& path) override;
  std::vector<std::string> ListFolder(const std::string& path) override;
  // Files take their time from `modified` (else `now`).
  std::vector<FolderEntry> ListFolderEntries(const std::string& path) override;
  char PathSeparator() const override { return '/'; }
  bool TextIsUtf8() const override { return text_is_utf8; }
  std::string DocumentsFolder() override { return documents_folder; }
  std::string LocalAppDataFolder() override { return local_app_data_folder; }
  std::string TempPath() override { return temp_path; }
  std::string ExecutableFolder() override { return executable_folder; }
  LocalTime Now() override { return now; }
  void ShowMessage(const std::string& text) override {
    messages.push_back(text);
  }
  void SendWindowMessage(uint32_t window, uint32_t message, uint32_t w_param,
                         const char* text) override {
    window_messages.push_back({window, message, w_param, text ? text : ""});
  }
  std::optional<OsVersion> VersionRecord() override { return version; }
  // Runs the work at once, so that tests see one order of events.
  std::unique_ptr<WorkThread> StartThread(std::function<void()> work) override {
    work();
    return std::make_unique<WorkThread>();
  }
  std::optional<double> ProcessorClockMhz() override {
    ++clock_measurements;
    return processor_clock_mhz;
  }
  std::optional<ComputerIdentity> Identity() override { return identity; }
  // Throws IoError when `drive_list_overflows`.
  std::vector<LogicalDrive> LogicalDrives() override;
  // `volumes` of the letter; an empty description for others.
  VolumeDescription Volume(char letter) override;
  // Every character is `char_width` pixels wide, every line `line_height`.
  std::unique_ptr<TextMeasure> MeasureText(const DialogFont& font) override;
  ScreenSize Screen() override { return screen; }
  // Records the window and gives the next scripted answer; without one, OK
  // and the first choice.
  DialogAnswer RunDialog(const DialogWindow& window) override;

  // Adds `path` and every folder above it.
  void AddFolderChain(const std::string& path);
  // `path` with each linked folder replaced by the folder the link leads to;
  // empty for a chain of links that never ends.
  std::string ResolveLinks(std::string path) const;

  // Scripted state, open to the test.
  std::map<std::string, std::string> files;  // path -> bytes
  std::set<std::string> folders;      // paths without the trailing separator
  std::set<std::string> unwritable;   // writes to these paths fail
  std::set<std::string> unreadable;   // reads of these paths fail
  std::set<std::string> undeletable;  // removing these files fails
  std::set<std::string> unrenamable;  // renaming these files fails
  // The next rename onto each of these paths fails (once).
  std::set<std::string> rename_fails_once_onto;
  // Symbolic links: link path -> the folder it leads to (without trailing
  // separators). A link lists as a folder and as a link.
  std::map<std::string, std::string> links;
  std::vector<std::string> flushed_paths;  // every FlushToDevice path
  // Fresh files for these targets find the disk full.
  std::set<std::string> full_disk;
  // Paths that exist but are no regular files (pipes, devices).
  std::set<std::string> special_files;
  // Sizes that ExamineFile reports instead of the bytes' own.
  std::map<std::string, uint64_t> file_sizes;
  std::set<std::string> flushed;  // fresh files written with a flush
  unsigned fresh_files_made = 0;
  bool exchanges_files = true;  // ExchangeFiles works
  bool text_is_utf8 = false;    // TextIsUtf8
  LocalTime now{2026, 12, 12, 14, 3, 7, 45};
  std::optional<OsVersion> version = OsVersion{10, 0, 19045, 2, "", ""};
  std::vector<std::string> messages;  // every ShowMessage text
  struct WindowMessage {
    uint32_t window, message, w_param;
    std::string text;
  };
  std::vector<WindowMessage> window_messages;  // every SendWindowMessage
  std::vector<std::string> path_queries;       // every PathExists path
  std::map<std::string, LocalTime> modified;   // path -> modification time
  std::string documents_folder = "/home/user/Documents";
  std::string local_app_data_folder = "/home/user/.local/share";
  std::string temp_path = "/tmp/";  // ends in the separator
  std::string executable_folder = "/opt/tovalu";
  std::optional<double> processor_clock_mhz = 2394.5;
  int clock_measurements = 0;  // ProcessorClockMhz calls
  std::optional<ComputerIdentity> identity =
      ComputerIdentity{"stc-test", {"192.168.17.4"}};
  std::vector<LogicalDrive> drives;
  bool drive_list_overflows = false;
  std::map<char, VolumeDescription> volumes;
  int char_width = 6;
  int line_height = 13;
  std::vector<DialogFont> measured_fonts;  // every MeasureText font
  ScreenSize screen{1920, 1080};
  std::deque<DialogAnswer> dialog_answers;
  std::vector<DialogWindow> dialogs;  // every dialog shown
};

}  // namespace tovalu

#endif  // TOVALU_PLATFORM_FAKE_FAKE_PLATFORM_H_
