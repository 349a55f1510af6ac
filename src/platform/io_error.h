// The exception a file, folder or drive operation throws when it fails.
#ifndef TOVALU_PLATFORM_IO_ERROR_H_
#define TOVALU_PLATFORM_IO_ERROR_H_

#include <stdexcept>
#include <string>
#include <utility>

namespace tovalu {

// A file or folder operation failed; the message names the path and the cause.
class IoError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A file could not be written or read: `path` names it and `cause` says why
// in the system's words ("No space left on device").
class FileError : public IoError {
 public:
  FileError(std::string path, std::string cause)
      : IoError(path + ": " + cause),
        path_(std::move(path)),
        cause_(std::move(cause)) {}
  const std::string& path() const { return path_; }
  const std::string& cause() const { return cause_; }

 private:
  std::string path_;
  std::string cause_;
};

}  // namespace tovalu

#endif  // TOVALU_PLATFORM_IO_ERROR_H_
