// stc: a command-line host for the TovaluSTC plug-in.
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

#include "host/host_session.h"
#include "info_command.h"
#include "json_commands.h"
#include "log_command.h"
#include "open_command.h"
#include "read_command.h"
#include "save_command.h"
#include "write_command.h"

namespace {

void Usage(std::FILE* stream) {
  std::fprintf(stream,
               "usage: stc [--plugin LIBRARY] COMMAND\n"
               "commands:\n"
               "  version        load the plug-in and print its name and "
               "interface version\n"
               "  log FILE.logc  print the text of a compressed log file\n"
               "  info [--first-call] [--dump DIR]\n"
               "                 print what the host learns from the editor "
               "information\n"
               "                 record after a second call (or the first)\n"
               "  open SET.tvtpp [--channels | --json] [--dump-settings FILE] "
               "[--dump-host FILE]\n"
               "                 open a document set as the host does and "
               "summarise it\n"
               "                 (--json: print its records in JSON form)\n"
               "  import FILE.json --out SET.tvtpp [--base BASE.tvtpp]\n"
               "                 save records given in JSON form as a set\n"
               "  convert FILE.json --out SET.tvtpp [--options HEX] "
               "[--tolerance N]\n"
               "          [--satellites SET.tvtpp] [--dump-foreign FILE]\n"
               "                 convert another receiver's records given in "
               "JSON form\n"
               "  save IN.tvtpp OUT.tvtpp\n"
               "                 open a document set and save it as the host "
               "does\n"
               "  read [--stick DIR]... [--yes] [--channels]\n"
               "                 read the receiver's backup from a USB stick "
               "and summarise it\n"
               "  write SET.tvtpp [--stick DIR]... [--yes] [--firmware]\n"
               "                 write a set to the root of a USB stick\n"
               "                 (--stick: a folder as the stick; --yes: "
               "answer every dialog OK)\n");
}

bool HandleVersion(tovalu::host::HostSession& session) {
  const std::string name = session.PluginName();
  const int version = session.InterfaceVersion();
  std::printf("%s, interface version %d\n", name.c_str(), version);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::string plugin = TOVALU_DEFAULT_PLUGIN;
  int arg = 1;
  if (arg + 1 < argc && std::strcmp(argv[arg], "--plugin") == 0) {
    plugin = argv[arg + 1];
    arg += 2;
  }
  if (arg >= argc) {
    Usage(stderr);
    return 1;
  }
  const std::string command = argv[arg];
  if (command == "--help" || command == "help") {
    Usage(stdout);
    return 0;
  }
  if (command == "log") {
    if (arg + 2 != argc) {
      Usage(stderr);
      return 1;
    }
    return tovalu::stc::HandleLog(argv[arg + 1]) ? 0 : 1;
  }
  try {
    tovalu::host::HostSession session(plugin);
    if (command == "version") return HandleVersion(session) ? 0 : 1;
    if (command == "open") {
      return tovalu::stc::HandleOpen(session, argc - arg - 1, argv + arg + 1)
                 ? 0
                 : 1;
    }
    if (command == "read") {
      return tovalu::stc::HandleRead(session, argc - arg - 1, argv + arg + 1)
                 ? 0
                 : 1;
    }
    if (command == "write") {
      return tovalu::stc::HandleWrite(session, argc - arg - 1, argv + arg + 1)
                 ? 0
                 : 1;
    }
    if (command == "save") {
      return tovalu::stc::HandleSave(session, argc - arg - 1, argv + arg + 1)
                 ? 0
                 : 1;
    }
    if (command == "import") {
      return tovalu::stc::HandleImport(session, argc - arg - 1, argv + arg + 1)
                 ? 0
                 : 1;
    }
    if (command == "convert") {
      return tovalu::stc::HandleConvert(session, argc - arg - 1,
                                        argv + arg + 1)
                 ? 0
                 : 1;
    }
    if (command == "info") {
      return tovalu::stc::HandleInfo(session, argc - arg - 1, argv + arg + 1)
                 ? 0
                 : 1;
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "stc: %s\n", error.what());
    return 1;
  }
  std::fprintf(stderr, "stc: unknown command '%s'\n", command.c_str());
  Usage(stderr);
  return 1;
}
