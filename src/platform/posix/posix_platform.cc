// The platform on Linux.
#include "platform/posix/posix_platform.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <utility>

#include "platform/system_platform.h"
#include "support/errors.h"

namespace tovalu {
namespace {

[[noreturn]] void Fail(const char* what, const std::string& path) {
  throw IoError(std::string(what) + " " + path + ": " + std::strerror(errno));
}

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  int release() { return std::exchange(fd_, -1); }

 private:
  int fd_;
};

}  // namespace

bool PosixPlatform::PathExists(const std::string& path) {
  struct stat status;
  return !path.empty() && ::stat(path.c_str(), &status) == 0;
}

std::optional<std::string> PosixPlatform::ReadWholeFile(
    const std::string& path) {
  Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (file.get() < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
    Fail("Cannot open", path);
  }
  struct stat status;
  if (::fstat(file.get(), &status) != 0) Fail("Cannot read", path);
  if (S_ISDIR(status.st_mode)) {
    errno = EISDIR;
    Fail("Cannot read", path);
  }
  std::string bytes;
  bytes.reserve(status.st_size > 0 ? static_cast<std::size_t>(status.st_size)
                                   : 0);
  char buffer[1 << 16];
  for (;;) {
    const ssize_t n = ::read(file.get(), buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      Fail("Cannot read", path);
    }
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  return bytes;
}

void PosixPlatform::WriteWholeFile(const std::string& path,
                                   std::string_view bytes) {
  Descriptor file(
      ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
  if (file.get() < 0) Fail("Cannot create", path);
  while (!bytes.empty()) {
    const ssize_t n = ::write(file.get(), bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      Fail("Cannot write", path);
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  if (::close(file.release()) != 0) Fail("Cannot write", path);
}

void PosixPlatform::RenameOver(const std::string& from, const std::string& to) {
  if (::rename(from.c_str(), to.c_str()) != 0)
    Fail("Cannot rename", from + " to " + to);
}

bool PosixPlatform::RemoveFile(const std::string& path) {
  if (::unlink(path.c_str()) == 0) return true;
  if (errno == ENOENT) return false;
  Fail("Cannot remove", path);
}

bool PosixPlatform::MakeFolder(const std::string& path) {
  if (::mkdir(path.c_str(), 0755) == 0) return true;
  struct stat status;
  return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

std::vector<std::string> PosixPlatform::ListFolder(const std::string& path) {
  std::vector<std::string> names;
  DIR* folder = ::opendir(path.c_str());
  if (folder == nullptr) return names;
  while (const dirent* entry = ::readdir(folder)) {
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") names.emplace_back(name);
  }
  ::closedir(folder);
  return names;
}

LocalTime LocalTimeOf(time_t seconds, int millisecond) {
  std::tm parts{};
  ::localtime_r(&seconds, &parts);
  return LocalTime{parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,
                   parts.tm_hour,        parts.tm_min,     parts.tm_sec,
                   millisecond};
}

LocalTime PosixPlatform::Now() {
  timeval now;
  ::gettimeofday(&now, nullptr);
  return LocalTimeOf(now.tv_sec, static_cast<int>(now.tv_usec / 1000));
}

void PosixPlatform::ShowMessage(const std::string& text) {
  std::fprintf(stderr, "%s\n", text.c_str());
}

std::optional<OsVersion> PosixPlatform::VersionRecord() {
  utsname names;
  if (::uname(&names) != 0) return std::nullopt;
  OsVersion version;
  version.family = 0;
  version.system_name = names.sysname;
  version.release = names.release;
  std::sscanf(names.release, "%u.%u.%u", &version.major, &version.minor,
              &version.build);
  return version;
}

Platform& SystemPlatform() {
  static PosixPlatform* platform = new PosixPlatform;
  return *platform;
}

}  // namespace tovalu
