// stc log FILE.logc
#include "log_command.h"

#include <cstdio>
#include <exception>
#include <string>

#include "platform/posix/posix_platform.h"
#include "support/log_file.h"

namespace tovalu::stc {

bool HandleLog(const char* path) {
  std::string text;
  try {
    PosixPlatform platform;
    text = ReadLogFile(platform, path);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "stc: %s\n", error.what());
    return false;
  }
  if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() ||
      std::fflush(stdout) != 0) {
    std::fprintf(stderr, "stc: cannot write the log text to standard output\n");
    return false;
  }
  return true;
}

}  // namespace tovalu::stc
