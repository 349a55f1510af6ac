// A set saved through the plug-in's ExportSaveToFile, and which of its files
// that save wrote.
#ifndef TOVALU_HOST_SET_SAVE_H_
#define TOVALU_HOST_SET_SAVE_H_

#include <cstdint>
#include <string>
#include <vector>

#include "host/host_session.h"

namespace tovalu::host {

// The TV file and its two companions, as the plug-in names them.
std::vector<std::string> SetFilesOf(const std::string& tv_file);

struct SetSaveOutcome {
  std::vector<std::string> written;      // in the set's order: TV, radio, links
  std::vector<std::string> not_written;  // the plug-in said why
};

// Saves the session's records as the set at `tv_file`. A file counts as
// written only when this save gave it a new time: a file that was there
// before and kept its time is the old one, and a missing one was not written.
SetSaveOutcome SaveSet(HostSession& session, const std::string& tv_file,
                       int32_t work_copy);

}  // namespace tovalu::host

#endif  // TOVALU_HOST_SET_SAVE_H_
