// What a host does to convert another receiver's records and to save records
// of its own as a set: open a base set, hand the records over, call
// ConvertProcedure, save. stc and the Wine check share it, so that both
// builds of the plug-in see the same calls.
#ifndef TOVALU_HOST_FOREIGN_CONVERSION_H_
#define TOVALU_HOST_FOREIGN_CONVERSION_H_

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "host/document_texts.h"
#include "host/host_session.h"
#include "records/settings_layout.h"

namespace tovalu::host {

// The work-copy number the runs give their sets.
inline constexpr int32_t kRunWorkCopy = 1;

// Fills the session's settings record with the records to hand over; false
// (after a message) stops the run.
using RecordFiller = std::function<bool(SettingsRecordView<> settings)>;

struct ForeignConversion {
  std::string satellites;  // a set stored as the satellite set first, or ""
  int32_t option_word = 0;
  int32_t tolerance = 0;
  std::string out;  // the TV file of the set to save
  // What the documents say beside the records (texts in UTF-8): the base the
  // records are saved on carries it, so the saved set keeps it.
  DocumentTexts texts;
};

// Starts the plug-in, opens `base` (or, for "", a set made beside `out` whose
// documents say `texts`), lets `fill` replace the records, hands them to the
// host context and saves them. The save is judged by the files it wrote:
// they are written under a fresh name and then put in place of `out` and its
// companions. False with a line on standard error when a step fails.
bool SaveRecordsAsSet(HostSession& session, const std::string& base,
                      const std::string& out, const RecordFiller& fill,
                      const DocumentTexts& texts = {});

// The same with `run.satellites` as the base, stored through ExportSaveSat
// (false when the plug-in then finds no stored set), the option word in the
// records and ConvertProcedure between hand-over and save. `form_texts` gets
// what the message form showed.
bool ConvertForeignRecords(HostSession& session, const ForeignConversion& run,
                           const RecordFiller& fill,
                           std::vector<std::string>& form_texts);

}  // namespace tovalu::host

#endif  // TOVALU_HOST_FOREIGN_CONVERSION_H_
