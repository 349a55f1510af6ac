// stc import and stc convert: document sets made from the records' JSON form
// through the plug-in's exports, as a host makes them.
#ifndef TOVALU_TOOLS_STC_JSON_COMMANDS_H_
#define TOVALU_TOOLS_STC_JSON_COMMANDS_H_

namespace tovalu::host {
class HostSession;
}

namespace tovalu::stc {

// `arguments`: FILE.json --out SET.tvtpp [--base BASE.tvtpp]. Opens the base
// (an empty set without one), puts the JSON records in the host's records and
// saves them with ExportSaveToFile.
bool HandleImport(host::HostSession& session, int argument_count,
                  char** arguments);

// `arguments`: FILE.json --out SET.tvtpp [--options HEX] [--tolerance N]
// [--satellites SET.tvtpp] [--dump-foreign FILE]. Stores the satellite set
// first (ExportSaveSat), puts the JSON records (another receiver's) in the
// host's records, runs ConvertProcedure and saves the result. The texts of
// the message form go to standard error; --dump-foreign writes the settings
// record as handed over, for the Wine check.
bool HandleConvert(host::HostSession& session, int argument_count,
                   char** arguments);

}  // namespace tovalu::stc

#endif  // TOVALU_TOOLS_STC_JSON_COMMANDS_H_
