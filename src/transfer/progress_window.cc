/*
 * Wraps the host's TovaluProgressWindow callback table. The constructor accepts the table only
 * behind one of two magic numbers. Each method calls its callback with the host's context only
 * when the window and that callback are both present.
 */
#include "transfer/progress_window.h"

namespace tovalu {

ProgressWindow::ProgressWindow(void* reference) {
  if (reference == nullptr) return;
  // `reference` points to a variable that holds the window pointer, so the pointer is read through
  // one indirection.
  const auto* window = *static_cast<TovaluProgressWindow* const*>(reference);
  if (window == nullptr) return;
  if (window->magic == TOVALU_PROGRESS_WINDOW_MAGIC ||
      window->magic == TOVALU_PROGRESS_WINDOW_MAGIC_RESULT) {
    window_ = window;
  }
}

void ProgressWindow::ReportResult(int32_t result) const {
  // Only a window carrying the result magic number receives the transfer's result.
  if (window_ != nullptr &&
      window_->magic == TOVALU_PROGRESS_WINDOW_MAGIC_RESULT &&
      window_->transfer_ended != nullptr) {
    window_->transfer_ended(window_->context, result);
  }
}

void ProgressWindow::Hide() const {
  if (window_ != nullptr && window_->hide != nullptr) {
    window_->hide(window_->context);
  }
}

void ProgressWindow::SetStatusText(const std::string& text) const {
  if (window_ != nullptr && window_->set_status_text != nullptr) {
    window_->set_status_text(window_->context, text.c_str());
  }
}

void ProgressWindow::RepaintStatus() const {
  if (window_ != nullptr && window_->repaint_status != nullptr) {
    window_->repaint_status(window_->context);
  }
}

}  // namespace tovalu
