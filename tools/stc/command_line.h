// stc's command line: the options each command takes, the check of a command
// line against them (made before the plug-in is loaded), the help they print,
// and the exit statuses every command shares.
#ifndef TOVALU_TOOLS_STC_COMMAND_LINE_H_
#define TOVALU_TOOLS_STC_COMMAND_LINE_H_

#include <cstdio>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tovalu::stc {

// Exit statuses: success; a set or a step that failed (or, for check and diff,
// a loss found or a difference); a command line stc does not take.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitUsage = 2;

struct OptionSpec {
  std::string_view name;   // "--channels"
  std::string_view value;  // what the option takes ("FILE"); empty: a switch
  std::string_view help;   // what it does, in one or more lines
  bool developer = false;  // listed apart, under the developer's options
  bool repeats = false;    // may be given more than once
};

// A command line checked against a command's options.
class Arguments {
 public:
  std::vector<std::string> operands;
  // The command's words as given, for commands that read them again.
  std::vector<char*> words;

  bool Has(std::string_view option) const;
  // The option's (last) value; empty when it was not given.
  std::string Value(std::string_view option) const;
  // Every value of a repeated option, in order.
  std::vector<std::string> Values(std::string_view option) const;

  void Add(std::string_view option, std::string value);

 private:
  std::map<std::string, std::vector<std::string>, std::less<>> options_;
};

// One command of stc: its words, its options and its help.
struct CommandSpec {
  std::string_view name;      // "open"
  std::string_view operands;  // "SET.tvtpp"
  std::size_t min_operands = 0, max_operands = 0;
  std::string_view summary;  // one line for the list of commands
  std::string_view details;  // what the command does, before its options
  std::span<const OptionSpec> options;
  std::string_view notes;  // after the options: exit statuses, examples
  // Runs the checked command line; returns the exit status. The plug-in is
  // loaded, if at all, only in here.
  int (*run)(const std::string& plugin, const Arguments& arguments);
};

// The command's help: usage line, what it does, its options (the
// developer's apart) and its notes.
void PrintHelp(std::FILE* out, const CommandSpec& command);

// Checks `words` against `command`; nullopt after a line on standard error
// that names the unknown option, the option without its value or the
// operands that are missing or too many.
std::optional<Arguments> ParseArguments(const CommandSpec& command,
                                        std::span<char* const> words);

// Prints "stc COMMAND: " + `message` and a pointer to the command's help on
// standard error; returns kExitUsage.
int UsageError(std::string_view command, const std::string& message);

}  // namespace tovalu::stc

#endif  // TOVALU_TOOLS_STC_COMMAND_LINE_H_
