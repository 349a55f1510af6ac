// The log entry format.
#include "support/log.h"

#include <cstdio>

#include "platform/platform.h"

namespace tovalu {

// Before Create the entry is dropped without reading the clock.
void Log::Append(Platform& clock, std::string_view text) {
  if (!created_) return;
  const LocalTime now = clock.Now();
  char stamp[64];
  const int length =
      std::snprintf(stamp, sizeof stamp, "%02d:%02d:%02d.%03d ", now.hour,
                    now.minute, now.second, now.millisecond);
  bytes_.append(stamp, static_cast<std::size_t>(length));
  bytes_.append(text);
  // Only a trailing line feed stops the CR LF, so a text ending in a lone CR gets CR CR LF.
  if (!text.ends_with('\n')) bytes_.append("\r\n");
}

void Log::AppendBytes(std::string_view bytes) {
  if (created_) bytes_.append(bytes);
}

}  // namespace tovalu
