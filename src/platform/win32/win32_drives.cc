// Logical drives and volumes on Windows.
#include "platform/win32/system_message.h"
#include "platform/win32/win32_platform.h"
#include "platform/win32/windows_api.h"
#include "platform/io_error.h"

#include <winioctl.h>

#include <cstddef>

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

// True when the drive's disk hangs off a USB bus: Windows lists many USB
// sticks and card readers as fixed disks.
bool OnUsbBus(char letter) {
  const std::string device = std::string("\\\\.\\") + letter + ":";
  const HANDLE handle =
      ::CreateFileA(device.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, 0, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return false;
  STORAGE_PROPERTY_QUERY query = {};
  query.PropertyId = StorageDeviceProperty;
  query.QueryType = PropertyStandardQuery;
  STORAGE_DEVICE_DESCRIPTOR descriptor = {};  // the header holds the bus
  DWORD returned = 0;
  const bool answered =
      ::DeviceIoControl(handle, IOCTL_STORAGE_QUERY_PROPERTY, &query,
                        sizeof query, &descriptor, sizeof descriptor,
                        &returned, nullptr) &&
      returned >= offsetof(STORAGE_DEVICE_DESCRIPTOR, BusType) +
                      sizeof descriptor.BusType;
  ::CloseHandle(handle);
  return answered && descriptor.BusType == BusTypeUsb;
}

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
    auto type = static_cast<int32_t>(::GetDriveTypeA(root.c_str()));
    if (type == DRIVE_FIXED && OnUsbBus(buffer[at])) type = kRemovableDrive;
    drives.push_back(LogicalDrive{buffer[at], root, type});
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
