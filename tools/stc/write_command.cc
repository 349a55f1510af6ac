// stc write SET.tvtpp [--stick DIR]... [--yes] [--firmware]
#include "write_command.h"

#include <cstdio>
#include <string>

#include "host/host_session.h"
#include "stick_options.h"

namespace tovalu::stc {
namespace {

constexpr int32_t kWorkCopy = 1;
// ExportWrite's second argument for a firmware write (above 100).
constexpr int32_t kFirmwareWrite = 101;

}  // namespace

bool HandleWrite(host::HostSession& session, const std::string& set,
                 const StickOptions& options, bool firmware) {
  ApplyStickOptions(options);
  session.progress_window().on_status = PrintStatus;
  session.InterfaceVersion();
  session.EditorInformation();
  if (!session.OpenFile(set, kWorkCopy)) {
    std::fprintf(stderr, "stc: %s does not open\n", set.c_str());
    return false;
  }
  const bool written = session.Write(set, kWorkCopy, firmware ? kFirmwareWrite : 0);
  const std::string log =
      LogFolder() + "TovaluSTC" + (firmware ? "firmware" : "") + "write.logc";
  // The log names the copies; the write's own result says whether it worked.
  for (const std::string& file : LogEntries(log, "Copied ")) {
    std::printf("copied %s\n", file.c_str());
  }
  std::fprintf(stderr, "stc: log: %s\n", log.c_str());
  if (!written) {
    std::fprintf(stderr, "stc: the set did not reach a USB stick\n");
    return false;
  }
  return true;
}

}  // namespace tovalu::stc
