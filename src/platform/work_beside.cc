/*
 * Runs the work on a platform thread and keeps any exception it throws so that Finish can rethrow
 * it.
 */
#include "platform/work_beside.h"

#include <utility>

namespace tovalu {

WorkBeside::WorkBeside(Platform& platform, std::function<void()> work)
    : thread_(platform.StartThread([this, work = std::move(work)] {
        try {
          work();
        } catch (...) {
          failure_ = std::current_exception();
        }
      })) {}

void WorkBeside::Finish() {
  // Dropping the thread waits for the work, so failure_ is final here.
  thread_.reset();
  if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

}  // namespace tovalu
