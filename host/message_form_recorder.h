// The message form a host hands to ConvertProcedure, as a command-line host
// has it: the label is measured at a fixed character size, the texts shown
// are recorded, and showing never waits.
#ifndef TOVALU_HOST_MESSAGE_FORM_RECORDER_H_
#define TOVALU_HOST_MESSAGE_FORM_RECORDER_H_

#include <cstdint>
#include <string>
#include <vector>

#include "tovalu/host_abi.h"

namespace tovalu::host {

class MessageFormRecorder {
 public:
  // `language` is the host's language index (the form's Tag).
  explicit MessageFormRecorder(int32_t language);
  MessageFormRecorder(const MessageFormRecorder&) = delete;
  MessageFormRecorder& operator=(const MessageFormRecorder&) = delete;

  // What ConvertProcedure takes: the address of the variable holding the
  // form.
  TovaluMessageForm** variable() { return &form_pointer_; }
  const TovaluMessageForm& form() const { return form_; }
  // The texts shown, in order.
  const std::vector<std::string>& texts() const { return texts_; }

 private:
  static void SetLabel(TovaluMessageForm* form, int32_t charset,
                       const char* face, const char* text);
  static void ProcessMessages(TovaluMessageForm*) {}
  static int32_t IsVisible(TovaluMessageForm*) { return 0; }
  static void Show(TovaluMessageForm* form, int32_t modal);

  TovaluMessageForm form_{};
  TovaluMessageForm* form_pointer_ = &form_;
  std::string label_;
  std::vector<std::string> texts_;
};

}  // namespace tovalu::host

#endif  // TOVALU_HOST_MESSAGE_FORM_RECORDER_H_
