// The document writer under Wine: TovaluSTC.dll opens a set and saves it as
// the editor calls it, through the register convention, so that the saved
// files can be compared with the native build's (`stc save`).
//
// Usage: save_check PATH-TO-TovaluSTC.dll IN.tvtpp OUT.tvtpp
#include <cstdio>
#include <exception>
#include <string>

#include "host/host_session.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(
        stderr, "usage: save_check PATH-TO-TovaluSTC.dll IN.tvtpp OUT.tvtpp\n");
    return 2;
  }
  try {
    tovalu::host::HostSession session(argv[1]);
    session.InterfaceVersion();  // ExportBaseVersion makes the line list
    session.EditorInformation();
    if (!session.OpenFile(argv[2], 1)) {
      std::fprintf(stderr, "save_check: %s does not open\n", argv[2]);
      return 1;
    }
    session.SaveToFile(argv[3], 1);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "save_check: %s\n", error.what());
    return 1;
  }
  return 0;
}
