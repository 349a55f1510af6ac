#include "document/line_split.h"

#include <cstring>

namespace tovalu {

void SplitLines(std::string_view text, std::vector<std::string_view>& lines) {
  const char* p = text.data();
  const char* const end = p + text.size();
  // The next LF at or after p (end when there is none), kept across lines so
  // that a file of lone CRs is still scanned once.
  const char* lf = p;
  while (p < end) {
    if (lf < p) lf = p;
    if (lf < end && *lf != '\n') {
      const void* found = std::memchr(lf, '\n', end - lf);
      lf = found != nullptr ? static_cast<const char*>(found) : end;
    }
    const void* cr = std::memchr(p, '\r', lf - p);
    const char* line_end = cr != nullptr ? static_cast<const char*>(cr) : lf;
    lines.emplace_back(p, static_cast<std::size_t>(line_end - p));
    p = line_end;
    if (p < end && *p == '\r') ++p;
    if (p < end && *p == '\n') ++p;
  }
}

}  // namespace tovalu
