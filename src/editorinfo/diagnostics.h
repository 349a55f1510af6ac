// DiagnosticList: the program-folder file list that a transfer log ends with.
// Building it measures the processor clock, which can block for half a second,
// so it is built only when a log is written.
#ifndef TOVALU_EDITORINFO_DIAGNOSTICS_H_
#define TOVALU_EDITORINFO_DIAGNOSTICS_H_

#include <string>
#include <vector>

namespace tovalu {

class Platform;
struct FolderEntry;

// The lines: `program_folder`; one line per entry of that folder ("%8d" size,
// "dd.mm.yyyy hh.nn.ss" modification time, name); the system's version text,
// " CPU " and the processor clock in MHz with two decimals; the computer's
// name and IPv4 addresses. Only the first line when the folder cannot be
// listed.
std::vector<std::string> BuildDiagnosticList(Platform& platform,
                                             const std::string& program_folder);

// One entry's line.
std::string DiagnosticEntryLine(const FolderEntry& entry);

}  // namespace tovalu

#endif  // TOVALU_EDITORINFO_DIAGNOSTICS_H_
