/*
 * Turns a document set's lines into a filled settings record, with each entry point choosing how
 * the record is readied and which lookup mode is used. ReadDocumentSetWith readies the record with
 * PrepareForWalk and builds a LineMatches over the lines. The shared helper then walks the element
 * rules and, only when the set is not refused, builds the transponder keys, copies the frequency
 * fractions and transponder data, and writes the delivery-system records. The outcome gathers the
 * walk result, the transponder keys and any problem-channel message.
 */
#include "document/document_reader.h"

#include "document/lookup_modes.h"
#include "records/delivery_systems.h"

namespace tovalu {

namespace {

ReadOutcome ReadPreparedRecordWith(LineMatches& matches,
                                   SettingsRecordView<> settings,
                                   const BackCopyFields& fields,
                                   LookupMode mode) {
  ReadOutcome outcome;
  outcome.walk = WalkPreparedRecordWith(matches, settings, mode);
  // The refusal check comes right after the walk, so a set of more than kMaxChannels items returns
  // with only its walk result: no transponder keys, no problem text and no delivery-system
  // records.
  if (outcome.refused()) return outcome;
  outcome.transponder_keys = BuildTranspondersWith(settings, mode);
  CopyFrequencyFractions(settings);
  outcome.problem = CopyTransponderData(settings, fields);
  WriteDeliverySystemRecords(settings);
  return outcome;
}

}  // namespace

ReadOutcome ReadDocumentSetWith(std::span<const std::string_view> lines,
                                SettingsRecordView<> settings,
                                const BackCopyFields& fields, LookupMode mode) {
  // The record is readied before the LineMatches is built. ReadIntoPreparedRecord skips this step
  // and relies on its caller having called PrepareForWalk.
  PrepareForWalk(settings);
  LineMatches matches(lines);
  return ReadPreparedRecordWith(matches, settings, fields, mode);
}

ReadOutcome ReadDocumentSet(std::span<const std::string_view> lines,
                            SettingsRecordView<> settings,
                            const BackCopyFields& fields) {
  // Both public entry points use the hashed lookup mode; other modes are reached only through
  // ReadDocumentSetWith.
  return ReadDocumentSetWith(lines, settings, fields, LookupMode::kHashed);
}

ReadOutcome ReadIntoPreparedRecord(LineMatches& matches,
                                   SettingsRecordView<> settings,
                                   const BackCopyFields& fields) {
  return ReadPreparedRecordWith(matches, settings, fields, LookupMode::kHashed);
}

}  // namespace tovalu
