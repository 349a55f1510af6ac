// Showing a text in the host's message form: the label's font by the host's
// language, the form sized around the label and centred in its area, shown
// without waiting or modally as the form is set up.
#ifndef TOVALU_CONVERT_MESSAGE_FORM_H_
#define TOVALU_CONVERT_MESSAGE_FORM_H_

#include <cstdint>
#include <string_view>

#include "tovalu/host_abi.h"

namespace tovalu {

struct LabelFont {
  int32_t charset;  // a Windows character set
  std::string_view face;
};

// The label font for the host's language index: Greek, Central European,
// Cyrillic and Turkish character sets in "arial", else the default set in
// "MS Sans Serif".
[[nodiscard]] LabelFont LabelFontFor(int32_t language_index);

// Shows `text` in `form` (nothing happens for a null form).
void ShowInMessageForm(TovaluMessageForm* form, std::string_view text);

}  // namespace tovalu

#endif  // TOVALU_CONVERT_MESSAGE_FORM_H_
