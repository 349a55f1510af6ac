// The platform on Linux.
#include "platform/posix/posix_platform.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/uio.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <ctime>
#include <utility>
#include <vector>

#include "platform/system_platform.h"
#include "platform/io_error.h"

namespace tovalu {
namespace {

// Must be called right after the failing call, before anything else can change errno. The message
// joins the action, the path and the system's text for errno.
[[noreturn]] void Fail(const char* what, const std::string& path) {
  throw IoError(std::string(what) + " " + path + ": " + std::strerror(errno));
}

// Owns one file descriptor and closes it on destruction. release hands the descriptor over so that
// the caller can close it and check the result.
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

// Writes the pieces to `file` from its start; returns the size written, or
// -1 with errno set.
off_t WriteAll(int file, std::span<const std::string_view> pieces) {
  off_t size = 0;
  std::vector<iovec> rest;
  rest.reserve(pieces.size());
  // Empty pieces are dropped before writing. The total of the rest is the size returned, which
  // callers use to cut the file.
  for (const std::string_view piece : pieces) {
    if (piece.empty()) continue;
    rest.push_back({const_cast<char*>(piece.data()), piece.size()});
    size += static_cast<off_t>(piece.size());
  }
  for (std::size_t first = 0; first < rest.size();) {
    // At most IOV_MAX pieces go to one writev call, so longer lists take several rounds.
    const int count =
        static_cast<int>(std::min<std::size_t>(rest.size() - first, IOV_MAX));
    // writev may write fewer bytes than asked, so the loop below works out where it stopped.
    ssize_t n = ::writev(file, &rest[first], count);
    if (n < 0) {
      if (errno == EINTR) continue;
      return -1;
    }
    // Skips what was written; a piece written in part keeps its rest.
    for (; first < rest.size() &&
           static_cast<std::size_t>(n) >= rest[first].iov_len;
         ++first) {
      n -= static_cast<ssize_t>(rest[first].iov_len);
    }
    // For example, with pieces of 4 and 6 bytes and n = 7, the first piece is skipped and n
    // becomes 3. The second piece then keeps only its last 3 bytes.
    if (n > 0) {
      rest[first].iov_base = static_cast<char*>(rest[first].iov_base) + n;
      rest[first].iov_len -= static_cast<std::size_t>(n);
    }
  }
  return size;
}

}  // namespace

bool PosixPlatform::PathExists(const std::string& path) {
  struct stat status;
  // An empty path is reported missing without asking the system.
  return !path.empty() && ::stat(path.c_str(), &status) == 0;
}

std::optional<std::string> PosixPlatform::ReadWholeFile(
    const std::string& path) {
  Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (file.get() < 0) {
    // A missing file, or a path through something that is not a folder, gives nullopt. Every other
    // failure throws IoError.
    if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
    Fail("Cannot open", path);
  }
  struct stat status;
  if (::fstat(file.get(), &status) != 0) Fail("Cannot read", path);
  // Opening a folder read-only succeeds, so folders have to be refused here.
  if (S_ISDIR(status.st_mode)) {
    errno = EISDIR;
    Fail("Cannot read", path);
  }
  // Read straight into the text, with a byte to spare so that the end of
  // the file shows without growing it; a file that grows meanwhile is still
  // read whole.
  std::string bytes;
  bytes.resize(
      (status.st_size > 0 ? static_cast<std::size_t>(status.st_size) : 0) + 1);
  std::size_t used = 0;
  for (;;) {
    // The buffer doubles each time it fills. A /proc file with st_size 0 starts at 1 byte and
    // grows to 2, 4, 8 and so on.
    if (used == bytes.size()) bytes.resize(bytes.size() * 2);
    const ssize_t n =
        ::read(file.get(), bytes.data() + used, bytes.size() - used);
    // A read of zero bytes marks the end of the file.
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      Fail("Cannot read", path);
    }
    used += static_cast<std::size_t>(n);
  }
  // Drops the spare byte and any unused room.
  bytes.resize(used);
  return bytes;
}


void PosixPlatform::WriteFilePieces(const std::string& path,
                                    std::span<const std::string_view> pieces) {
  // An existing file is written over and then cut to size: its blocks are
  // reused, which costs the system far less than freeing them and finding
  // new ones.
  Descriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644));
  if (file.get() < 0) Fail("Cannot create", path);
  const off_t size = WriteAll(file.get(), pieces);
  if (size < 0) Fail("Cannot write", path);
  // The file was opened without O_TRUNC, so ftruncate cuts away the old bytes past the new end.
  // Writing "short" over 100000 bytes leaves 5.
  if (::ftruncate(file.get(), size) != 0) Fail("Cannot write", path);
  // The result of close is checked because a write error may be reported only when the file is
  // closed.
  if (::close(file.release()) != 0) Fail("Cannot write", path);
}

std::optional<FileFacts> PosixPlatform::ExamineFile(const std::string& path) {
  struct stat status;
  // A size is filled in only for regular files. For folders and devices it stays as FileFacts
  // starts it.
  if (path.empty() || ::stat(path.c_str(), &status) != 0) return std::nullopt;
  FileFacts facts;
  facts.regular = S_ISREG(status.st_mode);
  if (facts.regular) facts.size = static_cast<uint64_t>(status.st_size);
  return facts;
}

std::string PosixPlatform::WriteFreshFile(
    const std::string& target, std::span<const std::string_view> pieces,
    bool flush) {
  // The counter is shared by every call in the process and is atomic, so threads writing beside
  // the same target take different numbers.
  static std::atomic<unsigned> counter{0};
  const std::string stem = target + "." + std::to_string(::getpid()) + ".";
  for (;;) {
    // For target "a.txt" in process 123, the names are "a.txt.123.0.new", then "a.txt.123.1.new",
    // and so on.
    const std::string path = stem + std::to_string(counter++) + ".new";
    Descriptor file(::open(path.c_str(),
                           O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
    // O_EXCL makes creation fail on an existing name, and the loop then takes the next number, so
    // no existing file is written over.
    if (file.get() < 0) {
      if (errno == EEXIST) continue;
      throw FileError(target, std::strerror(errno));
    }
    // With flush set, fsync puts the bytes on the device before the name is returned. On any
    // failure the partial file is removed.
    if (WriteAll(file.get(), pieces) < 0 ||
        (flush && ::fsync(file.get()) != 0) || ::close(file.release()) != 0) {
      // errno is saved before unlink, which could change it.
      const int cause = errno;
      ::unlink(path.c_str());
      throw FileError(target, std::strerror(cause));
    }
    return path;
  }
}



bool PosixPlatform::ExchangeFiles(const std::string& first,
                                  const std::string& second) {
  // Both paths must exist. A missing one makes the call fail, and so does a file system without
  // the exchange.
  return ::renameat2(AT_FDCWD, first.c_str(), AT_FDCWD, second.c_str(),
                     RENAME_EXCHANGE) == 0;
}

void PosixPlatform::RenameOver(const std::string& from, const std::string& to) {
  if (::rename(from.c_str(), to.c_str()) != 0)
    Fail("Cannot rename", from + " to " + to);
}

bool PosixPlatform::RemoveFile(const std::string& path) {
  // A file that is already gone gives false rather than an error.
  if (::unlink(path.c_str()) == 0) return true;
  if (errno == ENOENT) return false;
  Fail("Cannot remove", path);
}

void PosixPlatform::FlushToDevice(const std::string& path) {
  // A folder opens read-only; fsync then writes its entries.
  Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (file.get() < 0) Fail("Cannot flush", path);
  // fsync is retried while a signal interrupts it.
  while (::fsync(file.get()) != 0) {
    if (errno != EINTR) Fail("Cannot flush", path);
  }
}

bool PosixPlatform::MakeFolder(const std::string& path) {
  // An existing folder counts as made, but an existing file of that name does not.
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
    // Skips "." and ".." so that only real entries are named.
    if (name != "." && name != "..") names.emplace_back(name);
  }
  ::closedir(folder);
  return names;
}

LocalTime LocalTimeOf(time_t seconds, int millisecond) {
  std::tm parts{};
  ::localtime_r(&seconds, &parts);
  // tm counts years from 1900 and months from zero, hence the two corrections.
  return LocalTime{parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,
                   parts.tm_hour,        parts.tm_min,     parts.tm_sec,
                   millisecond};
}

LocalTime PosixPlatform::Now() {
  timeval now;
  ::gettimeofday(&now, nullptr);
  // Microseconds are cut to whole milliseconds, from 0 to 999.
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
  // Reads up to three numbers from a release such as "6.1.0-13-amd64". Fields it cannot read keep
  // what OsVersion starts them with.
  std::sscanf(names.release, "%u.%u.%u", &version.major, &version.minor,
              &version.build);
  return version;
}

Platform& SystemPlatform() {
  // Made on the first call and never deleted, so it stays usable even during static destruction.
  static PosixPlatform* platform = new PosixPlatform;
  return *platform;
}

}  // namespace tovalu
