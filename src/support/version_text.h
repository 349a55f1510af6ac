// The one-line system version text of the diagnostic list.
#ifndef TOVALU_SUPPORT_VERSION_TEXT_H_
#define TOVALU_SUPPORT_VERSION_TEXT_H_

#include <cstddef>
#include <string>

namespace tovalu {

class Platform;

// The longest version text; longer ones are cut.
inline constexpr std::size_t kMaxVersionText = 51;

// The platform's version record as one line, e.g. "Microsoft Windows NT
// Version 10.00.19045"; "Fehler bei GetversionEx()!" when the platform gives
// none.
std::string WindowsVersionText(Platform& platform);

}  // namespace tovalu

#endif  // TOVALU_SUPPORT_VERSION_TEXT_H_
