// The platform on Linux: real files, the local clock, terminal message boxes.
#ifndef TOVALU_PLATFORM_POSIX_POSIX_PLATFORM_H_
#define TOVALU_PLATFORM_POSIX_POSIX_PLATFORM_H_

#include <ctime>

#include "platform/platform.h"

namespace tovalu {

// The local time of `seconds` since the epoch, with the given milliseconds.
LocalTime LocalTimeOf(time_t seconds, int millisecond = 0);

class PosixPlatform : public Platform {
 public:
  bool PathExists(const std::string& path) override;
  std::optional<std::string> ReadWholeFile(const std::string& path) override;
  void WriteFilePieces(const std::string& path,
                       std::span<const std::string_view> pieces) override;
  std::optional<FileFacts> ExamineFile(const std::string& path) override;
  std::string WriteFreshFile(const std::string& target,
                             std::span<const std::string_view> pieces,
                             bool flush) override;
  void RenameOver(const std::string& from, const std::string& to) override;
  // renameat2 with RENAME_EXCHANGE; false where the file system has no such
  // exchange.
  bool ExchangeFiles(const std::string& first,
                     const std::string& second) override;
  bool RemoveFile(const std::string& path) override;
  void FlushToDevice(const std::string& path) override;
  bool MakeFolder(const std::string& path) override;
  std::vector<std::string> ListFolder(const std::string& path) override;
  std::vector<FolderEntry> ListFolderEntries(const std::string& path) override;
  char PathSeparator() const override { return '/'; }
  bool TextIsUtf8() const override { return true; }
  // XDG_DOCUMENTS_DIR of user-dirs.dirs, else $HOME/Documents.
  std::string DocumentsFolder() override;
  // $XDG_DATA_HOME, else $HOME/.local/share.
  std::string LocalAppDataFolder() override;
  // $TMPDIR, else /tmp.
  std::string TempPath() override;
  // The folder of /proc/self/exe.
  std::string ExecutableFolder() override;
  LocalTime Now() override;
  // Writes the text to standard error: the terminal's message box.
  void ShowMessage(const std::string& text) override;
  // No windows here: nothing is sent.
  void SendWindowMessage(uint32_t, uint32_t, uint32_t, const char*) override {}
  std::optional<OsVersion> VersionRecord() override;
  // "cpu MHz" of /proc/cpuinfo: user programs get no steady time-stamp
  // counter here.
  // A std::thread; lives in posix_thread.cc.
  std::unique_ptr<WorkThread> StartThread(std::function<void()> work) override;
  std::optional<double> ProcessorClockMhz() override;
  // The host name and the IPv4 addresses of the interfaces, loopback aside.
  std::optional<ComputerIdentity> Identity() override;
  // These two live in posix_drives.cc (see posix_drives.h).
  std::vector<LogicalDrive> LogicalDrives() override;
  VolumeDescription Volume(char letter) override;
  // These three live in posix_dialog.cc: the dialog is a prompt on the
  // terminal, answered OK with the first choice without asking when
  // TOVALU_DIALOG_ANSWER is "yes".
  std::unique_ptr<TextMeasure> MeasureText(const DialogFont& font) override;
  ScreenSize Screen() override;
  DialogAnswer RunDialog(const DialogWindow& window) override;
};

}  // namespace tovalu

#endif  // TOVALU_PLATFORM_POSIX_POSIX_PLATFORM_H_
