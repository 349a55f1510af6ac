/*
 * Gives the recorder's form a fixed 800 by 600 area and fixed geometry, and points its callbacks
 * at static functions that find the recorder again through host_data. SetLabel stores and measures
 * the label, and Show appends the label last set to the recorded texts.
 */
#include "host/message_form_recorder.h"

#include <algorithm>

namespace tovalu::host {
namespace {

// A label's character cell in pixels, and the form as the host lays it out.
constexpr int32_t kCharacterWidth = 6;
constexpr int32_t kLineHeight = 13;
constexpr int32_t kFrameHeight = 30;

}  // namespace

MessageFormRecorder::MessageFormRecorder(int32_t language) {
  form_.tag = language;
  form_.area_width = 800;
  form_.area_height = 600;
  form_.height = 120;
  // 120 - 30 = 90 pixels: the form's height less its frame.
  form_.client_height = form_.height - kFrameHeight;
  form_.label_top = 8;
  form_.control_height = 25;
  form_.button_visible = 1;
  form_.host_data = this;
  form_.set_label = &SetLabel;
  form_.process_messages = &ProcessMessages;
  form_.is_visible = &IsVisible;
  form_.show = &Show;
}

void MessageFormRecorder::SetLabel(TovaluMessageForm* form, int32_t,
                                   const char*, const char* text) {
  auto* self = static_cast<MessageFormRecorder*>(form->host_data);
  self->label_ = text != nullptr ? text : "";
  // The longest line sets the width, the lines the height.
  int32_t lines = 1, longest = 0, current = 0;
  // For "ab\r\ncde", lines ends at 2 and longest at 3, so the label is 18 by 26 pixels; carriage
  // returns take no cell.
  for (const char c : self->label_) {
    if (c == '\n') {
      ++lines;
      current = 0;
    } else if (c != '\r') {
      longest = std::max(longest, ++current);
    }
  }
  form->label_width = longest * kCharacterWidth;
  form->label_height = lines * kLineHeight;
}

void MessageFormRecorder::Show(TovaluMessageForm* form, int32_t) {
  auto* self = static_cast<MessageFormRecorder*>(form->host_data);
  // The modal flag is ignored and nothing waits; the call only records the label.
  self->texts_.push_back(self->label_);
}

}  // namespace tovalu::host
