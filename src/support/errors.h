// The core's own exception types; each export turns them into its documented
// result.
#ifndef TOVALU_SUPPORT_ERRORS_H_
#define TOVALU_SUPPORT_ERRORS_H_

#include <stdexcept>
#include <string>

#include "platform/io_error.h"

namespace tovalu {

// Input (a document, a record from the host, a log file) is not what it must
// be.
class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace tovalu

#endif  // TOVALU_SUPPORT_ERRORS_H_
