// Threads on Linux.
#include <system_error>
#include <thread>
#include <utility>

#include "platform/posix/posix_platform.h"

namespace tovalu {
namespace {

class PosixWorkThread : public WorkThread {
 public:
  explicit PosixWorkThread(std::thread thread) : thread_(std::move(thread)) {}
  ~PosixWorkThread() override { thread_.join(); }

 private:
  std::thread thread_;
};

}  // namespace

std::unique_ptr<WorkThread> PosixPlatform::StartThread(
    std::function<void()> work) {
  try {
    return std::make_unique<PosixWorkThread>(std::thread(work));
  } catch (const std::system_error&) {
    work();  // no thread to be had: the work is done here
    return std::make_unique<WorkThread>();
  }
}

}  // namespace tovalu
