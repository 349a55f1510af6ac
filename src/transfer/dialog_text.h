// The message dialog's texts by language: the conversion of its 8-bit texts to
// Unicode, the message font, and the captions of the cancel button and the
// check box.
#ifndef TOVALU_TRANSFER_DIALOG_TEXT_H_
#define TOVALU_TRANSFER_DIALOG_TEXT_H_

#include <string>
#include <string_view>

#include "platform/dialog_window.h"

namespace tovalu {

// `bytes` in Unicode as the language's code page reads them: Greek (7),
// Cyrillic (11), Central European (8, 9, 12, 19, 20), Turkish (15, 115),
// Latin-1 for every other language.
[[nodiscard]] std::u16string ConvertDialogText(std::string_view bytes,
                                               int language);

// `bytes` in Unicode as UTF-8 reads them (the system's paths and volume labels
// where the system writes UTF-8); a byte that is no part of a UTF-8 sequence
// reads as Latin-1.
[[nodiscard]] std::u16string ConvertUtf8DialogText(std::string_view bytes);

// The message font: "Arial" for languages 1 to 7, else "MS Sans Serif"; the
// character set of the language's script (1, the default set, for most).
[[nodiscard]] DialogFont DialogFontFor(int language);

// The cancel button's caption in the language of `language_index`.
[[nodiscard]] std::u16string CancelCaption(int language_index);

// "Diese Meldung nicht mehr anzeigen" for language 0, else the English text.
[[nodiscard]] std::u16string CheckBoxCaption(int language);

}  // namespace tovalu

#endif  // TOVALU_TRANSFER_DIALOG_TEXT_H_
