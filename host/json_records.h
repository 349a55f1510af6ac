// The JSON form of the host's tables: satellites, transponders, channels,
// favourite lists, providers and regionals with their named fields, names in
// UTF-8. Entry n of a table is element n - 1 of its array. Fields that are 0
// are left out, and a missing field reads as 0; the host's unnamed bytes are
// not carried. It lives with the host because only a host (stc) builds or
// prints records this way; the plug-in never sees JSON.
#ifndef TOVALU_HOST_JSON_RECORDS_H_
#define TOVALU_HOST_JSON_RECORDS_H_

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "records/settings_layout.h"

namespace tovalu::host {

using OrderedJson = nlohmann::ordered_json;

// A JSON form that does not describe records; the text names the table
// entry and the field, e.g. "channels[3].service_type: 300 is not 0 to 255".
class JsonFormError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The tables of `settings` (entries 1 to each count, cut to the table). An
// internet link (delivery system 12) whose ServiceId numbers one of `urls`
// (the URL list the open handed over) carries it as "url".
[[nodiscard]] OrderedJson RecordsToJson(
    ConstSettingsRecordView settings,
    const std::vector<std::string>& urls = {});

// Stores the tables of `json` into `settings`: each described entry is
// cleared and filled, each count set; tables the JSON leaves out become
// empty. Satellites stop below the host information area. A channel's "url"
// goes into `urls` at its ServiceId (a channel without one gets the next
// number), in UTF-8 as the JSON gives it. Throws
// JsonFormError.
void RecordsFromJson(const nlohmann::json& json, SettingsRecordView<> settings,
                     std::vector<std::string>* urls = nullptr);

}  // namespace tovalu::host

#endif  // TOVALU_HOST_JSON_RECORDS_H_
