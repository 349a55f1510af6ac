/*
 * Defines every stc command as one CommandSpec row in kCommandTable: operand text and counts,
 * option table, help texts and a run function. Each Run function first checks what ParseArguments
 * cannot, such as mutually exclusive switches, required options, number formats and output paths,
 * without loading the plug-in. It then hands a HostSession to the matching Handle function through
 * WithPlugin. WithPlugin turns a thrown error into a message and an exit status, and Status maps a
 * handler's boolean result onto kExitOk or kExitFailed. Commands, FindCommand, PrintMainHelp and
 * PrintVersions expose the table and the top-level help.
 */
#include "commands.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "check_command.h"
#include "diff_command.h"
#include "host/host_session.h"
#include "info_command.h"
#include "json_commands.h"
#include "log_command.h"
#include "open_command.h"
#include "read_command.h"
#include "save_command.h"
#include "set_paths.h"
#include "terminal_text.h"
#include "write_command.h"

namespace tovalu::stc {
namespace {

// Loads the plug-in and runs `command` with it; a plug-in that does not load
// or a step that throws is reported on standard error and ends with
// `failure`.
int WithPlugin(const std::string& plugin,
               const std::function<int(host::HostSession&)>& command,
               int failure = kExitFailed) {
  // The session is created inside the try block, so a plug-in that fails to load is reported the
  // same way as a step that throws. The unique_ptr destroys the session on return and on throw
  // alike.
  std::unique_ptr<host::HostSession> session;
  try {
    session = std::make_unique<host::HostSession>(plugin);
    return command(*session);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "stc: %s\n", Printable(error.what()).c_str());
    // failure is a parameter so diff can report trouble with its own status rather than the one
    // meaning the sets differ.
    return failure;
  }
}

int Status(bool succeeded) { return succeeded ? kExitOk : kExitFailed; }

// --- the commands' options and how each command runs

constexpr OptionSpec kOpenOptions[] = {
    {"--channels", "",
     "after the summary, a table of the channels: number, "
     "name, kind,\nsatellite, frequency, polarisation, "
     "symbol rate, service id, lists"},
    {"--csv", "",
     "instead of the summary, one CSV row per channel (RFC 4180, UTF-8):\n"
     "the columns of --channels and the link's URL"},
    {"--json", "",
     "instead of the summary, the records in JSON form (the "
     "form stc import\nreads), with the genre and regional texts, URLs, list "
     "order, item style and\nXML declaration the set's documents hold"},
    {"--dump-settings", "FILE",
     "write the settings record's bytes to FILE (its address fields zeroed)",
     true},
    {"--dump-host", "FILE",
     "write the host context record's bytes to FILE (its address fields "
     "zeroed)",
     true},
};

int RunOpen(const std::string& plugin, const Arguments& arguments) {
  OpenOptions options;
  // operands[0] exists because the table gives open a minimum of one operand, which ParseArguments
  // has enforced.
  options.set = arguments.operands[0];
  options.channels = arguments.Has("--channels");
  options.csv = arguments.Has("--csv");
  options.json = arguments.Has("--json");
  // The bools add as 0 or 1, so the sum passes 1 when two or more of the three switches are given.
  if (options.channels + options.csv + options.json > 1) {
    return UsageError("open",
                      "--channels, --csv and --json exclude each other");
  }
  options.settings_dump = arguments.Value("--dump-settings");
  options.host_dump = arguments.Value("--dump-host");
  // Each dump path that was given is checked against the set before the plug-in loads.
  // OverwriteRefusal's text becomes the usage error.
  for (const std::string& dump : {options.settings_dump, options.host_dump}) {
    if (dump.empty()) continue;
    if (const auto refusal = OverwriteRefusal(dump, {options.set})) {
      return UsageError("open", *refusal);
    }
  }
  return WithPlugin(plugin, [&](host::HostSession& session) {
    return Status(HandleOpen(session, options));
  });
}

constexpr OptionSpec kCheckOptions[] = {
    {"--json", "", "print the findings as one JSON object, for scripts"},
};

int RunCheck(const std::string& plugin, const Arguments& arguments) {
  return WithPlugin(plugin, [&](host::HostSession& session) {
    // HandleCheck already returns an exit status, so its result passes through without Status.
    return HandleCheck(session, arguments.operands[0], arguments.Has("--json"));
  });
}

constexpr OptionSpec kDiffOptions[] = {
    {"--json", "", "print the differences as one JSON object, for scripts"},
};

int RunDiff(const std::string& plugin, const Arguments& arguments) {
  // Passes kDiffTrouble as the failure status, so a plug-in that does not load, or a step that
  // throws, is told apart from sets that merely differ.
  return WithPlugin(
      plugin,
      [&](host::HostSession& session) {
        return HandleDiff(session, arguments.operands[0], arguments.operands[1],
                          arguments.Has("--json"));
      },
      kDiffTrouble);
}

int RunSave(const std::string& plugin, const Arguments& arguments) {
  const std::string& in = arguments.operands[0];
  const std::string& out = arguments.operands[1];
  // The output path is checked against the input before the plug-in loads.
  if (const auto refusal = OutputRefusal(out, {in})) {
    return UsageError("save", *refusal);
  }
  return WithPlugin(plugin, [&](host::HostSession& session) {
    return Status(HandleSave(session, in, out));
  });
}

constexpr std::string_view kStickHelp =
    "use the folder DIR as a USB stick instead of the computer's removable\n"
    "drives; give it more than once for more sticks";
constexpr std::string_view kYesHelp =
    "answer every dialog with OK and its first choice, without asking";

// --stick may repeat, so all its folders are kept in order; --yes is a plain switch.
StickOptions StickOptionsOf(const Arguments& arguments) {
  return {arguments.Values("--stick"), arguments.Has("--yes")};
}

// The trailing false, true mark --stick as a normal option that may be given more than once.
constexpr OptionSpec kReadOptions[] = {
    {"--stick", "DIR", kStickHelp, false, true},
    {"--yes", "", kYesHelp},
    {"--channels", "", "after the summary, the table of stc open --channels"},
};

int RunRead(const std::string& plugin, const Arguments& arguments) {
  return WithPlugin(plugin, [&](host::HostSession& session) {
    return Status(HandleRead(session, StickOptionsOf(arguments),
                             arguments.Has("--channels")));
  });
}

constexpr OptionSpec kWriteOptions[] = {
    {"--stick", "DIR", kStickHelp, false, true},
    {"--yes", "", kYesHelp},
    {"--firmware", "",
     "write as the host's firmware write does: the same set reaches the "
     "stick,\nbut the log goes to TovaluSTCfirmwarewrite.logc and a failure "
     "names it"},
};

int RunWrite(const std::string& plugin, const Arguments& arguments) {
  return WithPlugin(plugin, [&](host::HostSession& session) {
    return Status(HandleWrite(session, arguments.operands[0],
                              StickOptionsOf(arguments),
                              arguments.Has("--firmware")));
  });
}

constexpr OptionSpec kImportOptions[] = {
    {"--out", "SET.tvtpp",
     "the set to save (required); its .rdtpp and .lktpp files are written "
     "beside it"},
    {"--base", "BASE.tvtpp",
     "open this set first: the saved set takes its XML declaration, list\n"
     "ids, URLs, genres and regional texts (without it: those of the JSON "
     "form)"},
};

int RunImport(const std::string& plugin, const Arguments& arguments) {
  // --out is required, which the option table cannot express. When --base is absent, Value gives
  // an empty string in the list of paths that --out must not overwrite.
  if (!arguments.Has("--out")) return UsageError("import", "--out is missing");
  if (const auto refusal =
          OutputRefusal(arguments.Value("--out"),
                        {arguments.operands[0], arguments.Value("--base")})) {
    return UsageError("import", *refusal);
  }
  return WithPlugin(plugin, [&](host::HostSession& session) {
    // import reads its words again itself.
    std::vector<char*> words = arguments.words;
    return Status(
        HandleImport(session, static_cast<int>(words.size()), words.data()));
  });
}

constexpr OptionSpec kConvertOptions[] = {
    {"--out", "SET.tvtpp",
     "the set to save (required); its .rdtpp and .lktpp files are written "
     "beside it"},
    {"--options", "HEX",
     "the host's conversion options, a hexadecimal sum of these bits:\n"
     "  0x0001 drop the channels marked for deletion, then sort the "
     "channels\n"
     "         by satellite\n"
     "  0x0004 regionals become favourite lists\n"
     "  0x0010 regionals become providers\n"
     "  0x0020 favourite lists become providers\n"
     "  0x0040 providers become favourite lists\n"
     "  0x0080 keep the channels the other receiver marks as not to be\n"
     "         taken over (without it they are dropped)\n"
     "  0x0200 move the other receiver's favourite lists (or regionals) up\n"
     "         by the favourite-list offset\n"
     "  0x0400 every favourite list becomes a satellite of its own, with\n"
     "         copies of its channels\n"
     "default 0"},
    {"--tolerance", "N",
     "transponders count as one when their frequencies (MHz) and symbol\n"
     "rates (ksymbol/s) each differ by at most 5 x N; default 0: only equal "
     "ones"},
    {"--satellites", "SET.tvtpp",
     "store this set as the plug-in's satellite set first (ExportSaveSat):\n"
     "the conversion matches the satellites against it"},
    {"--dump-foreign", "FILE",
     "write the settings record as handed to the conversion to FILE", true},
};

// The value of a number option in `base`, or nullopt when it is none or out
// of range.
std::optional<long long> NumberValue(const std::string& text, int base,
                                     long long low, long long high) {
  // For base 16 an optional 0x or 0X prefix is stripped first. Signs and a leading space are
  // refused explicitly because strtoll would accept them. An empty string, including a bare "0x",
  // fails.
  std::string digits = text;
  if (base == 16 && (digits.starts_with("0x") || digits.starts_with("0X"))) {
    digits.erase(0, 2);
  }
  if (digits.empty() || digits[0] == '-' || digits[0] == '+' ||
      digits[0] == ' ') {
    return std::nullopt;
  }
  char* end = nullptr;
  const long long value = std::strtoll(digits.c_str(), &end, base);
  // The whole text must be consumed, so *end must be the terminator. An overflowing text is
  // clamped by strtoll to its limit and then fails the range test. For example, "0x0041" in base
  // 16 gives 65, while "41z" gives nullopt.
  if (*end != '\0' || value < low || value > high) return std::nullopt;
  return value;
}

int RunConvert(const std::string& plugin, const Arguments& arguments) {
  if (!arguments.Has("--out")) return UsageError("convert", "--out is missing");
  // Only the form of the value is checked here; HandleConvert reads the words again for the value
  // itself.
  if (arguments.Has("--options") &&
      !NumberValue(arguments.Value("--options"), 16, 0, 0xFFFFFFFFLL)) {
    return UsageError("convert",
                      "--options takes a hexadecimal number such "
                      "as 0x0041, not '" +
                          arguments.Value("--options") + "'");
  }
  // The tolerance must be a decimal number from 0 to 0x7FFFFFFF.
  if (arguments.Has("--tolerance") &&
      !NumberValue(arguments.Value("--tolerance"), 10, 0, 0x7FFFFFFF)) {
    return UsageError("convert",
                      "--tolerance takes a whole number from 0, "
                      "not '" +
                          arguments.Value("--tolerance") + "'");
  }
  // Both the JSON input and the --satellites set (an empty path when absent) are checked against
  // the --out path.
  if (const auto refusal = OutputRefusal(
          arguments.Value("--out"),
          {arguments.operands[0], arguments.Value("--satellites")})) {
    return UsageError("convert", *refusal);
  }
  return WithPlugin(plugin, [&](host::HostSession& session) {
    // convert reads its words again itself.
    std::vector<char*> words = arguments.words;
    return Status(
        HandleConvert(session, static_cast<int>(words.size()), words.data()));
  });
}

constexpr OptionSpec kInfoOptions[] = {
    {"--first-call", "",
     "print the record after the first call (before the channel panel is "
     "added)"},
    {"--dump", "DIR",
     "write the record's bytes (DIR/record.bin) and its texts "
     "(DIR/strings.txt)",
     true},
};

int RunInfo(const std::string& plugin, const Arguments& arguments) {
  // Built before the plug-in loads. Without --dump, the dump directory is an empty string.
  const InfoOptions options{arguments.Has("--first-call"),
                            arguments.Value("--dump")};
  return WithPlugin(plugin, [&](host::HostSession& session) {
    return Status(HandleInfo(session, options));
  });
}

// log needs no plug-in, so it runs its handler directly and ignores the plug-in path.
int RunLog(const std::string&, const Arguments& arguments) {
  return Status(HandleLog(arguments.operands[0]));
}

int RunVersion(const std::string& plugin, const Arguments&) {
  // Also run by PrintVersions with empty Arguments, which it never reads.
  return WithPlugin(plugin, [](host::HostSession& session) {
    const std::string name = session.PluginName();
    std::printf("%s, interface version %d\n", Printable(name).c_str(),
                session.InterfaceVersion());
    return kExitOk;
  });
}

// The notes shared by the commands whose failure status means a set that does not open or a failed
// step.
constexpr std::string_view kSetFails =
    "exit status: 0 done, 1 the set does not open or a step failed, 2 a "
    "command line\nstc does not take";

// Each row holds: name, operand text, minimum and maximum operand counts, summary, details,
// options, notes and run. An empty {} for notes makes PrintHelp skip the notes section. The row
// order is the order PrintMainHelp lists the commands in, and the order FindCommand searches.
const CommandSpec kCommandTable[] = {
    {"open", "SET.tvtpp", 1, 1,
     "open a set as the editor does and summarise it",
     "Opens the set (SET.tvtpp with SET.rdtpp and SET.lktpp beside it) "
     "through the\nplug-in, as the editor does, and prints what the editor "
     "gets: channels by kind,\nsatellites, transponders, favourite lists, "
     "providers and regionals.",
     kOpenOptions, kSetFails, RunOpen},
    {"check", "SET.tvtpp", 1, 1,
     "tell what a save or a write to the receiver would lose or change",
     "Opens the set as the editor does and lists everything a save or a "
     "write to the\nreceiver would lose or change, with counts and the "
     "channels concerned: channels\nbeyond the receiver's limits, names the "
     "receiver's records cannot hold, documents\ncut short or missing, list "
     "members that name no channel, and lists, providers,\nregionals and "
     "satellites over their limits.",
     kCheckOptions,
     "exit status: 0 nothing would be lost, 1 something would (or the set "
     "does not\nopen), 2 a command line stc does not take",
     RunCheck},
    {"diff", "A.tvtpp B.tvtpp", 2, 2, "compare two sets",
     "Opens both sets as the editor does and lists what changed from A to "
     "B: channels\nadded, removed, renamed, moved to another place or "
     "transponder (a channel is the\nsame when its service id, transponder "
     "and satellite are), favourite lists whose\nmembers or order changed, "
     "satellites and transponders added or removed.",
     kDiffOptions,
     "exit status, as diff's: 0 the sets are the same, 1 they differ, 2 "
     "trouble (a set\nthat does not open, a command line stc does not take)",
     RunDiff},
    {"save",
     "IN.tvtpp OUT.tvtpp",
     2,
     2,
     "open a set and save it as the "
     "editor does",
     "Opens IN and saves it as OUT.tvtpp, OUT.rdtpp and OUT.lktpp through "
     "the plug-in,\nas the editor does, and prints each file written with "
     "its size, items and lists.\nOUT must end in .tvtpp and may not be "
     "IN.",
     {},
     kSetFails,
     RunSave},
    {"read", "", 0, 0, "read the receiver's backup from a USB stick",
     "Runs the editor's read from the receiver: shows the instructions, "
     "finds the\nbackup on the USB stick, opens it and prints the summary of "
     "stc open. The\ndialogs are asked on the terminal.",
     kReadOptions, kSetFails, RunRead},
    {"write", "SET.tvtpp", 1, 1, "write a set to the root of a USB stick",
     "Opens the set and runs the editor's write to the receiver: saves it as "
     "TovaluSTC.tvtpp,\n.rdtpp and .lktpp, shows the instructions and copies "
     "them to the root of the USB\nstick. Run stc check first to see what the "
     "receiver will not get.",
     kWriteOptions, kSetFails, RunWrite},
    {"import", "FILE.json", 1, 1, "save records given in JSON form as a set",
     "Puts the records of FILE.json (the form stc open --json prints) into "
     "the editor's\nrecords and saves them as a set through the plug-in: a "
     "set printed by stc open\n--json comes back as it was. A channel whose "
     "transponder or satellite number\nnames no entry of its table is "
     "refused.",
     kImportOptions, kSetFails, RunImport},
    {"convert", "FILE.json", 1, 1,
     "convert another receiver's records given in JSON form",
     "Puts another receiver's records from FILE.json into the editor's "
     "records, runs\nthe plug-in's conversion on them, as the editor does, "
     "and saves the result as a\nset. What the conversion tells the user "
     "goes to standard error.",
     kConvertOptions, kSetFails, RunConvert},
    {"info",
     "",
     0,
     0,
     "print what the editor learns from the plug-in's description",
     "Calls the plug-in's start-up as the editor does (twice, as the editor "
     "does) and\nprints the receiver family's description: names, file "
     "type, version history,\nlimits, capabilities and the working folders.",
     kInfoOptions,
     {},
     RunInfo},
    {"log",
     "FILE.logc",
     1,
     1,
     "print the text of a compressed log file",
     "Prints the text of one of the plug-in's log files (TovaluSTCread.logc, "
     "...). Control\ncharacters are shown escaped; the log of the first read "
     "that a read log carries\nis shown decoded.",
     {},
     {},
     RunLog},
    {"version",
     "",
     0,
     0,
     "load the plug-in and print its name and interface "
     "version",
     "Loads the plug-in and prints its name and interface version.",
     {},
     {},
     RunVersion},
};

}  // namespace

std::span<const CommandSpec> Commands() { return kCommandTable; }

// A linear search by exact name; it returns nullptr for an unknown name.
const CommandSpec* FindCommand(std::string_view name) {
  for (const CommandSpec& command : kCommandTable) {
    if (command.name == name) return &command;
  }
  return nullptr;
}

void PrintMainHelp(std::FILE* out) {
  std::fprintf(out,
               "usage: stc [--plugin LIBRARY] COMMAND [ARGUMENTS]\n"
               "       stc -h | --help | --version\n"
               "       stc COMMAND --help\n\n"
               "stc drives the TovaluSTC plug-in as the channel-list editor "
               "does, to open, check,\ncompare, save and convert the "
               "channel lists of STC receivers.\n\n"
               "options:\n"
               "  --plugin LIBRARY  the plug-in to load (default: the one "
               "built with stc)\n"
               "  -h, --help        this help; after a command, the "
               "command's help\n"
               "  --version         stc's version and the plug-in's\n\n"
               "commands:\n");
  for (const CommandSpec& command : kCommandTable) {
    // %-9.*s pads each name to nine columns; the longest names, "convert" and "version", have
    // seven letters.
    std::fprintf(out, "  %-9.*s %.*s\n", static_cast<int>(command.name.size()),
                 command.name.data(), static_cast<int>(command.summary.size()),
                 command.summary.data());
  }
  std::fprintf(out,
               "\nexit status: 0 done, 1 a set or a step failed (check: "
               "something would be lost;\ndiff: the sets differ), 2 a "
               "command line stc does not take\n");
}

int PrintVersions(const std::string& plugin) {
  std::printf("stc %.*s\n", static_cast<int>(kStcVersion.size()),
              kStcVersion.data());
  // stdout is flushed before the plug-in loads, so stc's own version line is already written even
  // when loading fails and the error goes to standard error.
  std::fflush(stdout);
  return RunVersion(plugin, Arguments());
}

}  // namespace tovalu::stc
