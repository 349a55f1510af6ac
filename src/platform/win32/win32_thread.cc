// Threads on Windows: CreateThread, as the runtime's thread classes are not
// built into this toolchain.
#include <utility>

#include "platform/win32/win32_platform.h"
#include "platform/win32/windows_api.h"

namespace tovalu {
namespace {

DWORD WINAPI RunWork(void* work) {
  (*static_cast<std::function<void()>*>(work))();
  return 0;
}

class Win32WorkThread : public WorkThread {
 public:
  Win32WorkThread(std::unique_ptr<std::function<void()>> work, HANDLE thread)
      : work_(std::move(work)), thread_(thread) {}
  ~Win32WorkThread() override {
    ::WaitForSingleObject(thread_, INFINITE);
    ::CloseHandle(thread_);
  }

 private:
  std::unique_ptr<std::function<void()>> work_;  // read by the thread
  HANDLE thread_;
};

}  // namespace

std::unique_ptr<WorkThread> Win32Platform::StartThread(
    std::function<void()> work) {
  auto owned = std::make_unique<std::function<void()>>(std::move(work));
  const HANDLE thread =
      ::CreateThread(nullptr, 0, RunWork, owned.get(), 0, nullptr);
  if (thread == nullptr) {
    (*owned)();  // no thread to be had: the work is done here
    return std::make_unique<WorkThread>();
  }
  return std::make_unique<Win32WorkThread>(std::move(owned), thread);
}

}  // namespace tovalu
