// The dump of a TEditorInformation record that native and Windows builds are
// compared by: record.bin holds the record with every String field and the
// capability-list pointer zeroed (their values are addresses, which differ from
// run to run), strings.txt holds one line per non-empty String field: its
// decimal offset, a tab and its text as bytes.
#ifndef TOVALU_HOST_EDITOR_INFORMATION_DUMP_H_
#define TOVALU_HOST_EDITOR_INFORMATION_DUMP_H_

#include <cstdint>
#include <span>
#include <string>

namespace tovalu::host {

// Writes `folder`/record.bin and `folder`/strings.txt for the 22,848 bytes of
// `record`, creating `folder`. On a failed write: a line on standard error,
// false.
bool WriteEditorInformationDump(std::span<const uint8_t> record,
                                const std::string& folder);

}  // namespace tovalu::host

#endif  // TOVALU_HOST_EDITOR_INFORMATION_DUMP_H_
