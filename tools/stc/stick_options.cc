/*
 * Helpers shared by the stick workflows. ApplyStickOptions hands its options over through
 * environment variables, so it must run before the plug-in reads them. LogFolder and LogEntries
 * find the workflow's log file and pull entries out of it by prefix. PrintStatus echoes
 * progress-window status texts to standard error.
 */
#include "stick_options.h"

#include <cstdio>
#include <cstdlib>
#include <exception>

#include "editorinfo/working_folders.h"
#include "platform/posix/posix_drives.h"
#include "platform/system_platform.h"
#include "support/log_file.h"

namespace tovalu::stc {

void ApplyStickOptions(const StickOptions& options) {
  if (!options.sticks.empty()) {
    std::string folders;
    for (const std::string& stick : options.sticks) {
      // The folders are joined with colons: "/a" then "/b" gives "/a:/b".
      if (!folders.empty()) folders += ':';
      folders += stick;
    }
    ::setenv(kSticksVariable, folders.c_str(), 1);
  }
  // Without --yes the variable is left as the environment already has it.
  if (options.yes) ::setenv("TOVALU_DIALOG_ANSWER", "yes", 1);
}

std::string LogFolder() {
  return ResolveWorkingFolders(SystemPlatform()).AppDataFolder;
}

std::vector<std::string> LogEntries(const std::string& path,
                                    std::string_view prefix) {
  std::vector<std::string> entries;
  std::string text;
  try {
    text = ReadLogFile(SystemPlatform(), path);
  } catch (const std::exception&) {
    // An unreadable log yields no entries instead of an error.
    return entries;
  }
  // Each entry starts with its time, "hh:nn:ss.zzz ", at the start of a line.
  const std::string marker = " " + std::string(prefix);
  for (std::size_t at = text.find(marker); at != std::string::npos;
       at = text.find(marker, at + 1)) {
    // The time "hh:nn:ss.zzz" is 12 characters, so a real entry's marker sits at offset 12; at
    // exactly 12 it begins the file, otherwise the character 13 before it must be a newline.
    if (at < 12 || (at > 12 && text[at - 13] != '\n')) continue;
    const std::size_t start = at + marker.size();
    // On the last line no line break follows; end is npos and substr takes the rest of the text.
    const std::size_t end = text.find_first_of("\r\n", start);
    entries.push_back(text.substr(start, end - start));
  }
  return entries;
}

void PrintStatus(const std::string& text) {
  std::fprintf(stderr, "stc: status: %s\n", text.c_str());
}

}  // namespace tovalu::stc
