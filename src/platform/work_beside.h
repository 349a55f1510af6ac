// Work done on a thread beside the caller's while the caller goes on.
#ifndef TOVALU_PLATFORM_WORK_BESIDE_H_
#define TOVALU_PLATFORM_WORK_BESIDE_H_

#include <exception>
#include <functional>
#include <memory>

#include "platform/platform.h"

namespace tovalu {

// Starts the work at once. Finish waits for it and throws what it threw;
// going without Finish (while unwinding) waits and drops that.
class WorkBeside {
 public:
  WorkBeside(Platform& platform, std::function<void()> work);
  WorkBeside(const WorkBeside&) = delete;
  WorkBeside& operator=(const WorkBeside&) = delete;

  void Finish();

 private:
  std::exception_ptr failure_;  // set by the work's thread before it ends
  std::unique_ptr<WorkThread> thread_;
};

}  // namespace tovalu

#endif  // TOVALU_PLATFORM_WORK_BESIDE_H_
