/*
 * Implements the checked command line. ParseArguments makes one pass over the words, sorting them
 * into operands and options against a CommandSpec's OptionSpec table and storing every value in
 * Arguments. It then checks the operand count. Every rejection goes through UsageError, which
 * prints to standard error, so callers that get nullopt need not print again. PrintHelp and
 * PrintOptions render the same CommandSpec as help text, listing developer options apart.
 */
#include "command_line.h"

#include <algorithm>

namespace tovalu::stc {

bool Arguments::Has(std::string_view option) const {
  // options_ is ordered with std::less<>, so a string_view can look up an entry without building a
  // std::string.
  return options_.find(option) != options_.end();
}

std::string Arguments::Value(std::string_view option) const {
  const auto found = options_.find(option);
  // Gives the last value given. A switch stores an empty value, which looks the same as an absent
  // option, so Has is what tells them apart.
  return found == options_.end() ? std::string() : found->second.back();
}

std::vector<std::string> Arguments::Values(std::string_view option) const {
  const auto found = options_.find(option);
  return found == options_.end() ? std::vector<std::string>() : found->second;
}

// Appends, so every value keeps its order. The entry is created only on the option's first use.
void Arguments::Add(std::string_view option, std::string value) {
  auto found = options_.find(option);
  if (found == options_.end()) {
    found =
        options_.emplace(std::string(option), std::vector<std::string>()).first;
  }
  found->second.push_back(std::move(value));
}

int UsageError(std::string_view command, const std::string& message) {
  std::fprintf(stderr, "stc %.*s: %s\n(stc %.*s --help tells more)\n",
               static_cast<int>(command.size()), command.data(),
               message.c_str(), static_cast<int>(command.size()),
               command.data());
  return kExitUsage;
}

std::optional<Arguments> ParseArguments(const CommandSpec& command,
                                        std::span<char* const> words) {
  Arguments arguments;
  arguments.words.assign(words.begin(), words.end());
  bool options_end = false;  // after "--" every word is an operand
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string_view word = words[i];
    // Anything not starting with "-" is an operand, and so is a lone "-".
    if (options_end || !word.starts_with("-") || word == "-") {
      arguments.operands.emplace_back(word);
      continue;
    }
    if (word == "--") {
      options_end = true;
      continue;
    }
    // Matching is exact, with no abbreviations and no "--name=value" form; such a word is reported
    // as an unknown option.
    const auto option =
        std::find_if(command.options.begin(), command.options.end(),
                     [word](const OptionSpec& o) { return o.name == word; });
    if (option == command.options.end()) {
      UsageError(command.name, "unknown option '" + std::string(word) + "'");
      return std::nullopt;
    }
    // Has is checked before Add, so the first occurrence passes and a second occurrence of a
    // non-repeating option is refused.
    if (!option->repeats && arguments.Has(word)) {
      UsageError(command.name, std::string(word) + " is given twice");
      return std::nullopt;
    }
    // A switch records an empty value. An option that takes a value consumes the next word
    // whatever it looks like, so "--out --json" takes "--json" as the file.
    if (option->value.empty()) {
      arguments.Add(word, "");
    } else if (i + 1 < words.size()) {
      arguments.Add(word, words[++i]);
    } else {
      UsageError(command.name, std::string(word) + " needs a value (" +
                                   std::string(option->value) + ")");
      return std::nullopt;
    }
  }
  const std::size_t count = arguments.operands.size();
  if (count < command.min_operands) {
    UsageError(command.name, "missing " + std::string(command.operands));
    return std::nullopt;
  }
  if (count > command.max_operands) {
    // operands[max_operands] is the first surplus word: with a maximum of 1 and operands a b, the
    // message names b.
    UsageError(command.name, "too many operands: '" +
                                 arguments.operands[command.max_operands] +
                                 "' is one more");
    return std::nullopt;
  }
  return arguments;
}

namespace {

void PrintOptions(std::FILE* out, const CommandSpec& command, bool developer) {
  for (const OptionSpec& option : command.options) {
    if (option.developer != developer) continue;
    std::string head = "  " + std::string(option.name);
    if (!option.value.empty()) head += " " + std::string(option.value);
    if (option.repeats) head += " ...";
    std::fprintf(out, "%s\n", head.c_str());
    // Each line of the help indented under the option.
    std::string_view help = option.help;
    while (!help.empty()) {
      // The help is split at each newline. The min keeps remove_prefix inside the view when the
      // last piece has no newline after it.
      const std::size_t end = std::min(help.find('\n'), help.size());
      std::fprintf(out, "      %.*s\n", static_cast<int>(end), help.data());
      help.remove_prefix(std::min(end + 1, help.size()));
    }
  }
}

}  // namespace

void PrintHelp(std::FILE* out, const CommandSpec& command) {
  // The operands and " [options]" are left out when they are empty, so a command with neither
  // prints only its name on the usage line.
  std::fprintf(
      out, "usage: stc [--plugin LIBRARY] %.*s%s%.*s%s\n\n%.*s\n",
      static_cast<int>(command.name.size()), command.name.data(),
      command.operands.empty() ? "" : " ",
      static_cast<int>(command.operands.size()), command.operands.data(),
      command.options.empty() ? "" : " [options]",
      static_cast<int>(command.details.size()), command.details.data());
  const auto has = [&](bool developer) {
    return std::any_of(
        command.options.begin(), command.options.end(),
        [developer](const OptionSpec& o) { return o.developer == developer; });
  };
  // Each options heading is printed only when at least one option of its kind exists.
  if (has(false)) {
    std::fprintf(out, "\noptions:\n");
    PrintOptions(out, command, false);
  }
  if (has(true)) {
    std::fprintf(out, "\ndeveloper's options:\n");
    PrintOptions(out, command, true);
  }
  if (!command.notes.empty()) {
    std::fprintf(out, "\n%.*s\n", static_cast<int>(command.notes.size()),
                 command.notes.data());
  }
}

}  // namespace tovalu::stc
