/*
 * Lays out and shows a message form. The label gets a font chosen by the form's language index,
 * and the form is resized around the label and control. It is then centred in its area and shown.
 */
#include "convert/message_form.h"

#include <algorithm>
#include <string>

namespace tovalu {
namespace {

constexpr int32_t kGreekCharset = 161;
constexpr int32_t kEastEuropeCharset = 238;
constexpr int32_t kRussianCharset = 204;
constexpr int32_t kTurkishCharset = 162;
constexpr int32_t kDefaultCharset = 1;
constexpr std::string_view kArial = "arial";
constexpr std::string_view kDefaultFace = "MS Sans Serif";

constexpr int32_t kGapBelowLabel = 10;
constexpr int32_t kBottomMargin = 5;
constexpr int32_t kSideMargins = 30;
constexpr int32_t kMinimumWidth = 150;

}  // namespace

// Any index not listed gets the default charset and face.
LabelFont LabelFontFor(int32_t language_index) {
  switch (language_index) {
    case 7:
      return {kGreekCharset, kArial};
    case 8:
    case 9:
    case 12:
    case 19:
    case 20:
      return {kEastEuropeCharset, kArial};
    case 11:
      return {kRussianCharset, kArial};
    case 15:
      return {kTurkishCharset, kArial};
    default:
      return {kDefaultCharset, kDefaultFace};
  }
}

void ShowInMessageForm(TovaluMessageForm* form, std::string_view text) {
  if (form == nullptr) return;
  const LabelFont font = LabelFontFor(form->tag);
  // Owned copies give the callback NUL-terminated strings, which a string_view need not be.
  const std::string face(font.face);
  const std::string label(text);
  if (form->set_label != nullptr)
    form->set_label(form, font.charset, face.c_str(), label.c_str());

  // The frame, outer minus client height, is kept. With label_top 10, label_height 20,
  // control_height 25 and frame 30, control_top becomes 40 and height 100.
  const int32_t frame = form->height - form->client_height;
  form->control_top = form->label_top + form->label_height + kGapBelowLabel;
  form->height =
      form->control_top + form->control_height + frame + kBottomMargin;
  form->client_height = form->height - frame;
  // Width is at least 150; the division centres the form, rounding toward zero.
  form->width = std::max(form->label_width + kSideMargins, kMinimumWidth);
  form->left = form->area_left + (form->area_width - form->width) / 2;
  form->top = form->area_top + (form->area_height - form->height) / 2;
  form->button_visible = 0;

  // A missing is_visible callback counts as not visible.
  const bool visible =
      form->is_visible != nullptr && form->is_visible(form) != 0;
  if (form->control_tag > 0 || !visible) {
    if (form->process_messages != nullptr) form->process_messages(form);
  }
  if (!visible && form->show != nullptr)
    form->show(form, form->control_tag > 0 ? 0 : 1);
}

}  // namespace tovalu
