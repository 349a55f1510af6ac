// The conversions between the receiver's UTF-8 and the records' single-byte
// texts, whose optional first byte selects the character set (1 Cyrillic in
// the Windows-1251 arrangement, 2 Arabic, 3 Greek in the ISO/IEC 8859-7
// arrangement; none: Western, Latin-1 with 0x95 bullet and 0x96 dash).
#ifndef TOVALU_DOCUMENT_TEXT_CONVERSION_H_
#define TOVALU_DOCUMENT_TEXT_CONVERSION_H_

#include <cstdint>
#include <string>
#include <string_view>

namespace tovalu {

// The charset bytes that lead a single-byte text.
inline constexpr uint8_t kCyrillicMarker = 1;
inline constexpr uint8_t kArabicMarker = 2;
inline constexpr uint8_t kGreekMarker = 3;

// The receiver's UTF-8 as a single-byte text with a leading charset byte when
// a Cyrillic, Greek or Arabic letter occurs. A character the records cannot
// hold becomes its stand-in (document/stand_ins.h), or "?"; so does a byte
// that is not part of well-formed UTF-8.
[[nodiscard]] std::string TextFromUtf8(std::string_view utf8);
// The same into `out`, whose memory is reused; true when a stand-in or "?"
// took a character's place.
bool TextFromUtf8(std::string_view utf8, std::string& out);

// A single-byte text (taken up to its first zero byte) as the receiver's
// UTF-8; its first byte selects the mapping and is not written when it is a
// charset byte.
[[nodiscard]] std::string Utf8FromText(std::string_view text);
// The same, appended to `out`.
void AppendUtf8FromText(std::string_view text, std::string& out);

// True when `text` is well-formed UTF-8: no stray, overlong or cut sequence.
[[nodiscard]] bool IsWellFormedUtf8(std::string_view text);

}  // namespace tovalu

#endif  // TOVALU_DOCUMENT_TEXT_CONVERSION_H_
