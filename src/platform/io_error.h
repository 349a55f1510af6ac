// The exception a file, folder or drive operation throws when it fails.
#ifndef TOVALU_PLATFORM_IO_ERROR_H_
#define TOVALU_PLATFORM_IO_ERROR_H_

#include <stdexcept>

namespace tovalu {

// A file or folder operation failed; the message names the path and the cause.
class IoError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace tovalu

#endif  // TOVALU_PLATFORM_IO_ERROR_H_
