// What stc read and stc write share: the options that name the sticks and
// answer the dialogs, and the lines the workflows left in their log file.
#ifndef TOVALU_TOOLS_STC_STICK_OPTIONS_H_
#define TOVALU_TOOLS_STC_STICK_OPTIONS_H_

#include <string>
#include <string_view>
#include <vector>

namespace tovalu::stc {

struct StickOptions {
  std::vector<std::string> sticks;  // --stick DIR, in order
  bool yes = false;                 // --yes
};

// Hands the options to the plug-in's platform: the named sticks replace the
// system's removable drives, --yes answers every dialog with OK and its first
// choice.
void ApplyStickOptions(const StickOptions& options);

// The folder the plug-in writes its log files to, as its start-up resolves
// it in this process.
std::string LogFolder();

// The text after `prefix` of each entry of the log file `path` that has it
// (the entry's time taken off); empty when the file cannot be read.
std::vector<std::string> LogEntries(const std::string& path,
                                    std::string_view prefix);

// Prints each status text the host's progress window is given.
void PrintStatus(const std::string& text);

}  // namespace tovalu::stc

#endif  // TOVALU_TOOLS_STC_STICK_OPTIONS_H_
