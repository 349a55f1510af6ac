// The JSON form of the host's tables: satellites, transponders, channels,
// favourite lists, providers and regionals with their named fields, names in
// UTF-8, and the texts the set's documents hold beside them. Entry n of a table
// is element n - 1 of its array. Fields that are 0 are left out, and a missing
// field reads as 0; the host's unnamed bytes are not carried. It lives with the
// host because only a host (stc) builds or prints records this way; the plug-in
// never sees JSON.
#ifndef TOVALU_HOST_JSON_RECORDS_H_
#define TOVALU_HOST_JSON_RECORDS_H_

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/document_texts.h"
#include "records/settings_layout.h"

namespace tovalu::host {

using OrderedJson = nlohmann::ordered_json;

// A JSON form that does not describe records; the text names the table
// entry and the field, e.g. "channels[3].service_type: 300 is not 0 to 255".
class JsonFormError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The tables of `settings` (entries 1 to each count, cut to the table), with
// `texts` in the records' single-byte form as the open found them: an
// internet link (delivery system 12) whose ServiceId numbers one of the URLs
// carries it as "url"; the genre texts are "genres"; a regional whose text is
// not its name (a name is cut to its field) carries the text as "text"; the
// rest goes under "documents" when it says more than a plain set.
[[nodiscard]] OrderedJson RecordsToJson(ConstSettingsRecordView settings,
                                        const DocumentTexts& texts = {});

// Stores the tables of `json` into `settings`: each described entry is
// cleared and filled, each count set; tables the JSON leaves out become
// empty. Satellites stop below the host information area. Into `texts` goes
// what the set's documents must say beside the records, texts in UTF-8 as the
// JSON gives them: a channel's "url" at its ServiceId (a channel without one
// gets the next number), the genres, each regional's text (its name without
// one) and the "documents" facts. Throws JsonFormError.
void RecordsFromJson(const nlohmann::json& json, SettingsRecordView<> settings,
                     DocumentTexts* texts = nullptr);

// Throws JsonFormError, naming the channel's entry, its name and the number,
// when a channel's transponder or satellite lies beyond its table's count: its
// transponder data would be lost on the way into the set.
void CheckChannelReferences(ConstSettingsRecordView settings);

}  // namespace tovalu::host

#endif  // TOVALU_HOST_JSON_RECORDS_H_
