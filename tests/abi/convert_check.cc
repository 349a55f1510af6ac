// The conversion under Wine: TovaluSTC.dll converts another receiver's
// records as the editor calls it, through the register convention, so that
// the saved set can be compared with the native build's (`stc convert`).
// The records come as the settings record `stc convert --dump-foreign`
// wrote.
//
// Usage: convert_check PATH-TO-TovaluSTC.dll FOREIGN.bin SATELLITES.tvtpp
//                      OPTIONS-HEX TOLERANCE OUT.tvtpp
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "host/foreign_conversion.h"
#include "host/host_session.h"

int main(int argc, char** argv) {
  if (argc != 7) {
    std::fprintf(stderr,
                 "usage: convert_check PATH-TO-TovaluSTC.dll FOREIGN.bin "
                 "SATELLITES.tvtpp OPTIONS-HEX TOLERANCE OUT.tvtpp\n");
    return 2;
  }
  std::ifstream file(argv[2], std::ios::binary);
  const std::vector<char> foreign((std::istreambuf_iterator<char>(file)), {});
  if (foreign.size() != tovalu::SettingsRecord::kSize) {
    std::fprintf(stderr, "convert_check: %s is no settings record\n", argv[2]);
    return 1;
  }
  try {
    tovalu::host::HostSession session(argv[1]);
    tovalu::host::ForeignConversion run;
    run.satellites = argv[3];
    run.option_word = static_cast<int32_t>(std::strtoul(argv[4], nullptr, 16));
    run.tolerance = static_cast<int32_t>(std::strtol(argv[5], nullptr, 10));
    run.out = argv[6];
    std::vector<std::string> texts;
    const bool converted = tovalu::host::ConvertForeignRecords(
        session, run,
        [&](tovalu::SettingsRecordView<> settings) {
          std::memcpy(settings.data(), foreign.data(), foreign.size());
          return true;
        },
        texts);
    for (const std::string& text : texts)
      std::fprintf(stderr, "convert_check: the conversion says: %s\n",
                   text.c_str());
    return converted ? 0 : 1;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "convert_check: %s\n", error.what());
    return 1;
  }
}
