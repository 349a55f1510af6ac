// The table of stc's commands and the options stc itself takes.
#ifndef TOVALU_TOOLS_STC_COMMANDS_H_
#define TOVALU_TOOLS_STC_COMMANDS_H_

#include <cstdio>
#include <span>
#include <string_view>

#include "command_line.h"

namespace tovalu::stc {

// stc's own version, printed by --version with the plug-in's.
inline constexpr std::string_view kStcVersion = "1.1";

// Every command, in the order the help lists them.
std::span<const CommandSpec> Commands();

// The command named `name`; nullptr when there is none.
const CommandSpec* FindCommand(std::string_view name);

// stc's own help: its usage, its options and the list of commands.
void PrintMainHelp(std::FILE* out);

// stc --version: stc's version, then the plug-in's name and interface
// version (loading it); the exit status.
int PrintVersions(const std::string& plugin);

}  // namespace tovalu::stc

#endif  // TOVALU_TOOLS_STC_COMMANDS_H_
