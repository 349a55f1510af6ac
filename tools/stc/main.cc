// stc: a command-line host for the TovaluSTC plug-in.
#include <cstdio>
#include <span>
#include <string>
#include <string_view>

#include "command_line.h"
#include "commands.h"

namespace {

using tovalu::stc::kExitOk;
using tovalu::stc::kExitUsage;

// Each "-h" or "--help" counts as help, whether it comes before the command or after it.
bool IsHelp(std::string_view word) { return word == "-h" || word == "--help"; }

int MainUsageError(const std::string& message) {
  std::fprintf(stderr, "stc: %s\n(stc --help lists the commands)\n",
               message.c_str());
  return kExitUsage;
}

}  // namespace

int main(int argc, char** argv) {
  std::string plugin = TOVALU_DEFAULT_PLUGIN;
  // The program name is skipped; with an argc of 0 the span is empty and the help goes to standard
  // error.
  std::span<char*> words(argv + 1, argc > 0 ? argc - 1 : 0);
  // stc's own options come before the command.
  while (!words.empty() && std::string_view(words[0]).starts_with("-")) {
    const std::string_view word = words[0];
    if (IsHelp(word)) {
      tovalu::stc::PrintMainHelp(stdout);
      return kExitOk;
    }
    // --version returns at once, so only a --plugin given before it is reported: "stc --version
    // --plugin X" names the default plug-in.
    if (word == "--version") return tovalu::stc::PrintVersions(plugin);
    if (word != "--plugin") {
      return MainUsageError("unknown option '" + std::string(word) + "'");
    }
    // A --plugin with no word after it is a usage error; given twice, the last one wins.
    if (words.size() < 2) return MainUsageError("--plugin needs a LIBRARY");
    plugin = words[1];
    words = words.subspan(2);
  }
  if (words.empty()) {
    tovalu::stc::PrintMainHelp(stderr);
    return kExitUsage;
  }
  const std::string_view name = words[0];
  // "help" with no name, or with an unknown one, prints the main help and still exits with
  // kExitOk.
  if (name == "help") {
    const tovalu::stc::CommandSpec* command =
        words.size() > 1 ? tovalu::stc::FindCommand(words[1]) : nullptr;
    if (command != nullptr) {
      tovalu::stc::PrintHelp(stdout, *command);
    } else {
      tovalu::stc::PrintMainHelp(stdout);
    }
    return kExitOk;
  }
  const tovalu::stc::CommandSpec* command = tovalu::stc::FindCommand(name);
  if (command == nullptr) {
    return MainUsageError("unknown command '" + std::string(name) + "'");
  }
  const auto rest = words.subspan(1);
  // A help word anywhere after the command name prints that command's help, but words after "--"
  // pass on unread, so a file named --help can be given there.
  for (const char* word : rest) {
    if (std::string_view(word) == "--") break;
    if (IsHelp(word)) {
      tovalu::stc::PrintHelp(stdout, *command);
      return kExitOk;
    }
  }
  // The whole command line is checked before the plug-in is loaded.
  const auto arguments = tovalu::stc::ParseArguments(*command, rest);
  if (!arguments) return kExitUsage;
  return command->run(plugin, *arguments);
}
