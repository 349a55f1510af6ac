// Logical drives and volumes on Windows.
#include "platform/win32/system_message.h"
#include "platform/win32/win32_platform.h"
#include "platform/win32/windows_api.h"
#include "platform/io_error.h"

namespace tovalu {
namespace {

// The drive strings' buffer: 32 drives of "X:\" and a zero each, and more.
constexpr DWORD kDriveBufferLength = 129;
constexpr DWORD kVolumeTextLength = 261;

// Critical-error prompts ("insert a disk") are off while it lives.
class NoCriticalErrorPrompts {
 public:
  NoCriticalErrorPrompts()
      : previous_(::SetErrorMode(SEM_FAILCRITICALERRORS)) {}
  ~NoCriticalErrorPrompts() { ::SetErrorMode(previous_); }
  NoCriticalErrorPrompts(const NoCriticalErrorPrompts&) = delete;
  NoCriticalErrorPrompts& operator=(const NoCriticalErrorPrompts&) = delete;

 private:
  UINT previous_;
};

}  // namespace

std::vector<LogicalDrive> Win32Platform::LogicalDrives() {
  char buffer[kDriveBufferLength + 1] = {};
  const DWORD length = ::GetLogicalDriveStringsA(kDriveBufferLength, buffer);
  std::vector<LogicalDrive> drives;
  if (length == 0) return drives;
  if (length > kDriveBufferLength) {
    throw IoError(SystemMessage(ERROR_OUTOFMEMORY));
  }
  // Entries of "X:\" and a zero, up to an empty one.
  for (DWORD at = 0; at + 3 < kDriveBufferLength && buffer[at] != '\0';
       at += 4) {
    const std::string root(buffer + at, 3);
    drives.push_back(LogicalDrive{
        buffer[at], root, static_cast<int32_t>(::GetDriveTypeA(root.c_str()))});
  }
  return drives;
}

VolumeDescription Win32Platform::Volume(char letter) {
  VolumeDescription volume;
  volume.letter = letter;
  const std::string root = std::string(1, letter) + ":\\";
  char label[kVolumeTextLength] = {};
  char file_system[kVolumeTextLength] = {};
  DWORD serial = 0, longest_name = 0, flags = 0;
  const NoCriticalErrorPrompts quiet;
  if (::GetVolumeInformationA(root.c_str(), label, kVolumeTextLength, &serial,
                              &longest_name, &flags, file_system,
                              kVolumeTextLength)) {
    volume.label = label;
    volume.serial_number = serial;
    volume.file_system = file_system;
  }
  return volume;
}

}  // namespace tovalu
