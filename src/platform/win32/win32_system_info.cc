// What the platform tells of the system on Windows: its version, the processor
// clock and the computer's network identity.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <winsock2.h>
#include <ws2tcpip.h>
// after the socket headers
#include <windows.h>
#include <x86intrin.h>

#include <cstdio>

#include "platform/win32/win32_platform.h"

namespace tovalu {
namespace {

// Raises the process to real-time and the thread to time-critical priority for
// its lifetime, then puts back what was there before.
class TopPriority {
 public:
  TopPriority()
      : process_class_(::GetPriorityClass(::GetCurrentProcess())),
        thread_priority_(::GetThreadPriority(::GetCurrentThread())) {
    ::SetPriorityClass(::GetCurrentProcess(), REALTIME_PRIORITY_CLASS);
    ::SetThreadPriority(::GetCurrentThread(), THREAD_PRIORITY_TIME_CRITICAL);
  }
  ~TopPriority() {
    ::SetThreadPriority(::GetCurrentThread(),
                        thread_priority_ != THREAD_PRIORITY_ERROR_RETURN
                            ? thread_priority_
                            : THREAD_PRIORITY_NORMAL);
    ::SetPriorityClass(::GetCurrentProcess(), process_class_ != 0
                                                  ? process_class_
                                                  : NORMAL_PRIORITY_CLASS);
  }
  TopPriority(const TopPriority&) = delete;
  TopPriority& operator=(const TopPriority&) = delete;

 private:
  DWORD process_class_;
  int thread_priority_;
};

class SocketLibrary {
 public:
  SocketLibrary() {
    WSADATA data;
    started_ = ::WSAStartup(MAKEWORD(2, 2), &data) == 0;
  }
  ~SocketLibrary() {
    if (started_) ::WSACleanup();
  }
  SocketLibrary(const SocketLibrary&) = delete;
  SocketLibrary& operator=(const SocketLibrary&) = delete;
  bool started() const { return started_; }

 private:
  bool started_;
};

std::string DottedAddress(const in_addr& address) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(&address);
  char text[16];
  std::snprintf(text, sizeof text, "%u.%u.%u.%u", bytes[0], bytes[1], bytes[2],
                bytes[3]);
  return text;
}

}  // namespace

std::optional<OsVersion> Win32Platform::VersionRecord() {
  OSVERSIONINFOA info = {};
  info.dwOSVersionInfoSize = sizeof info;
  if (!::GetVersionExA(&info)) return std::nullopt;
  OsVersion version;
  version.major = info.dwMajorVersion;
  version.minor = info.dwMinorVersion;
  version.build = info.dwBuildNumber;
  version.family = info.dwPlatformId;  // 1 Windows 9x, 2 Windows NT
  return version;
}

std::optional<double> Win32Platform::ProcessorClockMhz() {
  uint32_t ticks;
  {
    TopPriority top;
    ::Sleep(10);
    const uint64_t start = __rdtsc();
    ::Sleep(500);
    // Taken as 32 bits, as the measurement always has been.
    ticks = static_cast<uint32_t>(__rdtsc() - start);
  }
  return ticks / 500000.0;  // ticks in 500 ms per µs: MHz
}

std::optional<ComputerIdentity> Win32Platform::Identity() {
  const SocketLibrary sockets;
  if (!sockets.started()) return std::nullopt;
  char name[256] = {};
  if (::gethostname(name, sizeof name) != 0) return std::nullopt;
  ComputerIdentity identity;
  identity.host_name = name;
  addrinfo hints = {};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_STREAM;  // one entry per address
  addrinfo* found = nullptr;
  if (::getaddrinfo(name, nullptr, &hints, &found) == 0) {
    for (const addrinfo* entry = found; entry != nullptr;
         entry = entry->ai_next) {
      const auto* address =
          reinterpret_cast<const sockaddr_in*>(entry->ai_addr);
      identity.addresses.push_back(DottedAddress(address->sin_addr));
    }
    ::freeaddrinfo(found);
  }
  return identity;
}

}  // namespace tovalu
