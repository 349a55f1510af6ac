// stc log: prints the text of a compressed log file.
#ifndef TOVALU_TOOLS_STC_LOG_COMMAND_H_
#define TOVALU_TOOLS_STC_LOG_COMMAND_H_

#include <string>
#include <string_view>

namespace tovalu::stc {

// The log text as stc shows it: control characters escaped (line breaks and
// tabs kept), and the compressed log of the first read that a read log
// carries shown decoded, or by its size when it does not decode.
std::string ShownLogText(std::string_view text);

// Writes the log text of `path` to standard output as ShownLogText shows it.
// On a bad or unreadable file: one line naming the reason on standard error,
// false.
bool HandleLog(const std::string& path);

}  // namespace tovalu::stc

#endif  // TOVALU_TOOLS_STC_LOG_COMMAND_H_
