// The host's progress window as the transfer exports see it: the object whose
// reference a host passes as ExportRead's and ExportWrite's eleventh argument.
// A session's window has no pixels: it remembers whether it is hidden and
// hands each status text to a printer.
#ifndef TOVALU_HOST_PROGRESS_WINDOW_H_
#define TOVALU_HOST_PROGRESS_WINDOW_H_

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "tovalu/host_abi.h"

namespace tovalu::host {

class ProgressWindow {
 public:
  ProgressWindow() = default;
  ProgressWindow(const ProgressWindow&) = delete;
  ProgressWindow& operator=(const ProgressWindow&) = delete;

  // The eleventh argument: the address of the variable holding the window.
  void* reference() { return &window_pointer_; }

  // Receives each status text as it is set; none by default.
  std::function<void(const std::string&)> on_status;
  bool hidden() const { return hidden_; }
  // The result the last transfer reported as it ended; nullopt when it did
  // not (it ended by an error) or before the first.
  std::optional<int32_t> transfer_result() const { return transfer_result_; }
  void ForgetTransferResult() { transfer_result_.reset(); }
  const std::string& status_text() const { return status_text_; }
  void Show() { hidden_ = false; }

 private:
  static ProgressWindow& Of(void* context) {
    return *static_cast<ProgressWindow*>(context);
  }
  static void TOVALU_REGISTER_CALL Hide(void* context) {
    Of(context).hidden_ = true;
  }
  static void TOVALU_REGISTER_CALL SetStatusText(void* context,
                                                 const char* text) {
    ProgressWindow& window = Of(context);
    window.status_text_ = text != nullptr ? text : "";
  }
  static void TOVALU_REGISTER_CALL RepaintStatus(void* context) {
    ProgressWindow& window = Of(context);
    if (window.on_status) window.on_status(window.status_text_);
  }

  static void TOVALU_REGISTER_CALL TransferEnded(void* context,
                                                 int32_t result) {
    Of(context).transfer_result_ = result;
  }

  bool hidden_ = false;
  std::string status_text_;
  std::optional<int32_t> transfer_result_;
  TovaluProgressWindow window_{TOVALU_PROGRESS_WINDOW_MAGIC_RESULT,
                               this,
                               &Hide,
                               &SetStatusText,
                               &RepaintStatus,
                               &TransferEnded};
  TovaluProgressWindow* window_pointer_ = &window_;
};

}  // namespace tovalu::host

#endif  // TOVALU_HOST_PROGRESS_WINDOW_H_
