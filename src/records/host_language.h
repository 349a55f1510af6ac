// The host's language, as the plug-in chooses its texts by it.
#ifndef TOVALU_RECORDS_HOST_LANGUAGE_H_
#define TOVALU_RECORDS_HOST_LANGUAGE_H_

#include "records/settings_layout.h"

namespace tovalu {

// The host's language index: its Language byte when the host marks it valid
// (LanguageValid 99, build above 67), else 1 (English).
[[nodiscard]] int HostLanguageIndex(ConstHostContextView host);

}  // namespace tovalu

#endif  // TOVALU_RECORDS_HOST_LANGUAGE_H_
