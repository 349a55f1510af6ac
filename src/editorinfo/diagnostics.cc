// Building DiagnosticList.
#include "editorinfo/diagnostics.h"

#include <cinttypes>
#include <cstdio>
#include <optional>

#include "platform/platform.h"
#include "support/version_text.h"

namespace tovalu {

// The size is right-aligned in at least eight digits as a 64-bit value and widens when longer; the
// name is appended after the formatted head, so the 64-byte buffer never limits it.
std::string DiagnosticEntryLine(const FolderEntry& entry) {
  const LocalTime& t = entry.modified;
  char head[64];
  const int length = std::snprintf(
      head, sizeof head, "%8" PRId64 " %02d.%02d.%04d %02d.%02d.%02d ",
      entry.size, t.day, t.month, t.year, t.hour, t.minute, t.second);
  return std::string(head, static_cast<std::size_t>(length)) + entry.name;
}

// The folder itself is always the first line, even when nothing else follows.
std::vector<std::string> BuildDiagnosticList(
    Platform& platform, const std::string& program_folder) {
  std::vector<std::string> lines{program_folder};
  const std::vector<FolderEntry> entries =
      platform.ListFolderEntries(program_folder);
  // Returning here skips the clock measurement as well; an existing empty folder goes on and still
  // gets the system and computer lines.
  if (entries.empty() && !platform.PathExists(program_folder)) return lines;
  for (const FolderEntry& entry : entries) {
    lines.push_back(DiagnosticEntryLine(entry));
  }
  // Without a measurement or a report of the system the clock shows as 0.
  const double mhz = platform.ProcessorClockMhz().value_or(0.0);
  char clock[48];
  // Two decimals, e.g. 2394.5 MHz becomes "2394.50" and an unknown clock "0.00".
  std::snprintf(clock, sizeof clock, "%.2f", mhz);
  lines.push_back(WindowsVersionText(platform) + " CPU " + clock);
  // Without an identity, neither the host name nor any address line is added.
  if (const std::optional<ComputerIdentity> identity = platform.Identity()) {
    lines.push_back(identity->host_name);
    lines.insert(lines.end(), identity->addresses.begin(),
                 identity->addresses.end());
  }
  return lines;
}

}  // namespace tovalu
