// stc log FILE.logc
#include "log_command.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/posix/posix_platform.h"
#include "support/log_file.h"
#include "terminal_text.h"

namespace tovalu::stc {
namespace {

// A read log carries the log file of the first read whole, compressed,
// between an entry with the first text and a line with the second.
constexpr std::string_view kFirstReadStart = "FirstRead\r\n";
constexpr std::string_view kFirstReadEnd = "\r\nEnde FirstRead";

}  // namespace

std::string ShownLogText(std::string_view text) {
  std::string shown;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t start = text.find(kFirstReadStart, at);
    // The marker is a log entry's text: after its time or a line start.
    while (start != std::string_view::npos && start != 0 &&
           text[start - 1] != '\n' && text[start - 1] != ' ') {
      start = text.find(kFirstReadStart, start + 1);
    }
    const std::size_t block = start == std::string_view::npos
                                  ? start
                                  : start + kFirstReadStart.size();
    const std::size_t end = block == std::string_view::npos
                                ? block
                                : text.find(kFirstReadEnd, block);
    if (end == std::string_view::npos) {
      shown += Printable(text.substr(at), /*keep_line_breaks=*/true);
      break;
    }
    shown += Printable(text.substr(at, block - at), true);
    const std::string_view bytes = text.substr(block, end - block);
    try {
      const std::string inner = DecodeLogFile(bytes);
      shown += "[the log of the first read, " + std::to_string(bytes.size()) +
               " bytes compressed:]\r\n" + ShownLogText(inner);
    } catch (const std::exception&) {
      shown +=
          "[" + std::to_string(bytes.size()) + " bytes that are no log file]";
    }
    at = end;
  }
  return shown;
}

bool HandleLog(const std::string& path) {
  std::string text;
  // A log file is a regular file of bounded size: a device or a pipe could
  // be read until memory runs out.
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  if (!error && std::filesystem::exists(status) &&
      !std::filesystem::is_regular_file(status)) {
    std::fprintf(stderr, "stc: %s is not a regular file\n",
                 Printable(path).c_str());
    return false;
  }
  if (!error && std::filesystem::is_regular_file(status) &&
      std::filesystem::file_size(path, error) > kMaxLogFileText) {
    std::fprintf(stderr, "stc: %s is larger than any log file\n",
                 Printable(path).c_str());
    return false;
  }
  try {
    PosixPlatform platform;
    text = ReadLogFile(platform, path);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "stc: %s\n", Printable(error.what()).c_str());
    return false;
  }
  const std::string shown = ShownLogText(text);
  if (std::fwrite(shown.data(), 1, shown.size(), stdout) != shown.size() ||
      std::fflush(stdout) != 0) {
    std::fprintf(stderr, "stc: cannot write the log text to standard output\n");
    return false;
  }
  return true;
}

}  // namespace tovalu::stc
