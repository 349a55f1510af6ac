// The host's progress window, which the transfer workflows hide and whose
// status text the write workflow sets (the host's TovaluProgressWindow).
#ifndef TOVALU_TRANSFER_PROGRESS_WINDOW_H_
#define TOVALU_TRANSFER_PROGRESS_WINDOW_H_

#include <cstdint>
#include <string>

#include "tovalu/host_abi.h"

namespace tovalu {

class ProgressWindow {
 public:
  // `reference`: the workflow's eleventh argument. No variable, an empty one
  // or an object without the magic number mean no window: every call then
  // does nothing.
  explicit ProgressWindow(void* reference);

  bool exists() const { return window_ != nullptr; }
  void Hide() const;
  void SetStatusText(const std::string& text) const;
  // Has the status text repaint at once.
  void RepaintStatus() const;
  // Tells a host that asks for it how the transfer ended.
  void ReportResult(int32_t result) const;

 private:
  const TovaluProgressWindow* window_ = nullptr;
};

}  // namespace tovalu

#endif  // TOVALU_TRANSFER_PROGRESS_WINDOW_H_
