#include "document/document_reader.h"

#include "records/delivery_systems.h"

namespace tovalu {

ReadOutcome ReadDocumentSet(std::span<const std::string_view> lines,
                            SettingsRecordView<> settings,
                            const BackCopyFields& fields, LookupMode mode) {
  PrepareForWalk(settings);
  LineMatches matches(lines);
  return ReadIntoPreparedRecord(matches, settings, fields, mode);
}

ReadOutcome ReadIntoPreparedRecord(LineMatches& matches,
                                   SettingsRecordView<> settings,
                                   const BackCopyFields& fields,
                                   LookupMode mode) {
  ReadOutcome outcome;
  outcome.walk = WalkPreparedRecord(matches, settings, mode);
  if (outcome.refused()) return outcome;
  outcome.transponder_keys = BuildTransponders(settings, mode);
  CopyFrequencyFractions(settings);
  outcome.problem = CopyTransponderData(settings, fields);
  WriteDeliverySystemRecords(settings);
  return outcome;
}

}  // namespace tovalu
