// The platform on Windows: the ANSI Windows API.
#ifndef TOVALU_PLATFORM_WIN32_WIN32_PLATFORM_H_
#define TOVALU_PLATFORM_WIN32_WIN32_PLATFORM_H_

#include "platform/platform.h"

namespace tovalu {

class Win32Platform : public Platform {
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
  // The system has no such exchange.
  bool ExchangeFiles(const std::string&, const std::string&) override {
    return false;
  }
  bool RemoveFile(const std::string& path) override;
  void FlushToDevice(const std::string& path) override;
  bool MakeFolder(const std::string& path) override;
  std::vector<std::string> ListFolder(const std::string& path) override;
  char PathSeparator() const override { return '\\'; }
  // Modification times in local time, as the system's search records give.
  std::vector<FolderEntry> ListFolderEntries(const std::string& path) override;
  // The shell's special folders (CSIDL_PERSONAL, CSIDL_LOCAL_APPDATA).
  std::string DocumentsFolder() override;
  std::string LocalAppDataFolder() override;
  std::string TempPath() override;
  std::string ExecutableFolder() override;
  LocalTime Now() override;
  // A message box captioned with the module's name, as the host's runtime
  // captions the plain messages of a library.
  void ShowMessage(const std::string& text) override;
  // SendMessageA: the host's window handles the message before this returns.
  void SendWindowMessage(uint32_t window, uint32_t message, uint32_t w_param,
                         const char* text) override;
  // These three live in win32_system_info.cc.
  std::optional<OsVersion> VersionRecord() override;
  // The time-stamp counter over 500 ms at real-time priority.
  // A thread of CreateThread; lives in win32_thread.cc.
  std::unique_ptr<WorkThread> StartThread(std::function<void()> work) override;
  std::optional<double> ProcessorClockMhz() override;
  // The host name and the IPv4 addresses it resolves to.
  std::optional<ComputerIdentity> Identity() override;
  // These two live in win32_drives.cc.
  std::vector<LogicalDrive> LogicalDrives() override;
  VolumeDescription Volume(char letter) override;
  // These three live in win32_dialog.cc: a modal, topmost window composed of
  // Unicode controls.
  std::unique_ptr<TextMeasure> MeasureText(const DialogFont& font) override;
  ScreenSize Screen() override;
  DialogAnswer RunDialog(const DialogWindow& window) override;
};

}  // namespace tovalu

#endif  // TOVALU_PLATFORM_WIN32_WIN32_PLATFORM_H_
