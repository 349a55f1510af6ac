// stc log: prints the text of a compressed log file.
#ifndef TOVALU_TOOLS_STC_LOG_COMMAND_H_
#define TOVALU_TOOLS_STC_LOG_COMMAND_H_

namespace tovalu::stc {

// Writes the log text of `path` to standard output as it is stored. On a bad
// or unreadable file: one line naming the reason on standard error, false.
bool HandleLog(const char* path);

}  // namespace tovalu::stc

#endif  // TOVALU_TOOLS_STC_LOG_COMMAND_H_
