// stc import FILE.json --out SET.tvtpp [--base BASE.tvtpp]
// stc convert FILE.json --out SET.tvtpp [--options HEX] [--tolerance N]
//             [--satellites SET.tvtpp] [--dump-foreign FILE]
#include "json_commands.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "host/foreign_conversion.h"
#include "host/host_session.h"
#include "host/json_records.h"
#include "records/settings_layout.h"
#include "stick_options.h"

namespace tovalu::stc {
namespace {

struct JsonOptions {
  std::string json_file;
  std::string base;          // import
  std::string foreign_dump;  // convert
  host::ForeignConversion run;
};

std::optional<int64_t> Number(std::string_view text, int base) {
  if (base == 16 && (text.starts_with("0x") || text.starts_with("0X")))
    text.remove_prefix(2);
  if (text.empty()) return std::nullopt;
  const std::string copy(text);
  char* end = nullptr;
  const long long value = std::strtoll(copy.c_str(), &end, base);
  if (*end != '\0' || value < INT32_MIN || value > UINT32_MAX)
    return std::nullopt;
  return value;
}

bool ParseOptions(int count, char** arguments, bool convert,
                  JsonOptions& options) {
  for (int i = 0; i < count; ++i) {
    const std::string_view argument = arguments[i];
    const bool has_value = i + 1 < count;
    if (argument == "--out" && has_value) {
      options.run.out = arguments[++i];
    } else if (!convert && argument == "--base" && has_value) {
      options.base = arguments[++i];
    } else if (convert && argument == "--satellites" && has_value) {
      options.run.satellites = arguments[++i];
    } else if (convert && argument == "--dump-foreign" && has_value) {
      options.foreign_dump = arguments[++i];
    } else if (convert && argument == "--options" && has_value) {
      const auto word = Number(arguments[++i], 16);
      if (!word) return false;
      options.run.option_word = static_cast<int32_t>(*word);
    } else if (convert && argument == "--tolerance" && has_value) {
      const auto tolerance = Number(arguments[++i], 10);
      if (!tolerance || *tolerance > INT32_MAX) return false;
      options.run.tolerance = static_cast<int32_t>(*tolerance);
    } else if (!argument.starts_with("--") && options.json_file.empty()) {
      options.json_file = argument;
    } else {
      return false;
    }
  }
  return !options.json_file.empty() && !options.run.out.empty();
}

// A key given twice in one object: the JSON reader would keep the last
// silently.
struct RepeatedKey {
  std::string key;
};

std::optional<nlohmann::json> ReadJson(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    std::fprintf(stderr, "stc: cannot read %s\n", path.c_str());
    return std::nullopt;
  }
  std::vector<std::unordered_set<std::string>> open_objects;
  const auto refuse_repeated_keys =
      [&open_objects](int, nlohmann::json::parse_event_t event,
                      nlohmann::json& parsed) {
        using Event = nlohmann::json::parse_event_t;
        if (event == Event::object_start) {
          open_objects.emplace_back();
        } else if (event == Event::object_end) {
          open_objects.pop_back();
        } else if (event == Event::key) {
          std::string key = parsed.get<std::string>();
          if (!open_objects.back().insert(key).second)
            throw RepeatedKey{std::move(key)};
        }
        return true;
      };
  try {
    return nlohmann::json::parse(file, refuse_repeated_keys);
  } catch (const RepeatedKey& repeated) {
    std::fprintf(stderr, "stc: %s: the key \"%s\" comes twice in one object\n",
                 path.c_str(), repeated.key.c_str());
    return std::nullopt;
  } catch (const nlohmann::json::exception& error) {
    // A syntax fault, or a number too large for any field (1e400).
    std::fprintf(stderr, "stc: %s is no JSON: %s\n", path.c_str(),
                 error.what());
    return std::nullopt;
  }
}

// The records of the JSON form, written into the session's settings record.
host::RecordFiller FillFromJson(const nlohmann::json& json,
                                const std::string& json_file) {
  return [&json, json_file](SettingsRecordView<> settings) {
    try {
      host::RecordsFromJson(json, settings);
      return true;
    } catch (const host::JsonFormError& error) {
      std::fprintf(stderr, "stc: %s: %s\n", json_file.c_str(), error.what());
      return false;
    }
  };
}

// The settings record's bytes with its one address (SettingsPointer in the
// host's information area) zeroed, for the Wine check.
bool DumpForeign(const std::string& path, ConstSettingsRecordView settings) {
  std::vector<uint8_t> bytes(settings.data(),
                             settings.data() + SettingsRecord::kSize);
  const std::size_t pointer = settings_record::SatelliteTable::EntryOffset(
                                  host_information::kSatelliteSlot) +
                              host_information::kSettingsPointer.kOffset;
  std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(pointer), 4, 0);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  if (file.flush()) return true;
  std::fprintf(stderr, "stc: cannot write %s\n", path.c_str());
  return false;
}

// What the JSON form says the documents hold beside the records, read ahead
// of the hand-over so that the base the records are saved on carries it;
// false after a message when the form is no records, or, for an import, when
// a channel names a transponder or satellite the records do not have.
bool ReadDocumentTexts(const nlohmann::json& json, const std::string& json_file,
                       bool import, host::DocumentTexts& texts) {
  std::vector<uint8_t> scratch(SettingsRecord::kSize);
  const SettingsRecordView<> records(scratch.data());
  try {
    host::RecordsFromJson(json, records, &texts);
    if (import) host::CheckChannelReferences(records);
    return true;
  } catch (const host::JsonFormError& error) {
    std::fprintf(stderr, "stc: %s: %s\n", json_file.c_str(), error.what());
    return false;
  }
}

// The counts the saved files hold: the set is opened again.
bool Report(host::HostSession& session, const std::string& out) {
  if (!session.OpenFile(out, host::kRunWorkCopy)) {
    std::fprintf(stderr, "stc: %s was written but does not open again\n",
                 out.c_str());
    return false;
  }
  const ConstSettingsRecordView settings(session.settings_record().data());
  std::printf("saved %s: %u channels, %u transponders, %u satellites\n",
              out.c_str(), settings.Channels().Count(),
              settings.Transponders().Count(), settings.Satellites().Count());
  return true;
}

// The entries of the JSON form's tables that the saved set, opened again,
// does not hold (a set keeps what its channels use), told with counts.
void TellWhatTheSetLeftOut(const nlohmann::json& json,
                           ConstSettingsRecordView saved) {
  const struct {
    const char* table;
    std::size_t kept;
  } tables[] = {{"satellites", saved.Satellites().Count()},
                {"transponders", saved.Transponders().Count()},
                {"providers", saved.Providers().Count()},
                {"regionals", saved.Regionals().Count()}};
  std::string left_out;
  for (const auto& [table, kept] : tables) {
    const auto found = json.find(table);
    if (found == json.end() || !found->is_array() || found->size() <= kept)
      continue;
    left_out += (left_out.empty() ? "" : ", ") +
                std::to_string(found->size() - kept) + " of its " +
                std::to_string(found->size()) + " " + table;
  }
  if (!left_out.empty()) {
    std::fprintf(stderr,
                 "stc: the saved set does not hold all of the JSON form "
                 "(a set keeps what its channels use): %s\n",
                 left_out.c_str());
  }
}

// Without --satellites the conversion runs on the set an earlier run stored,
// if any: say which.
void NameStoredSatelliteSet() {
  const std::string stored = LogFolder() + "TovaluSTC.sat";
  if (std::filesystem::exists(stored)) {
    std::fprintf(stderr, "stc: converting with the stored satellite set %s\n",
                 stored.c_str());
  } else {
    std::fprintf(stderr,
                 "stc: no stored satellite set (%s); the channels keep their "
                 "satellites\n",
                 stored.c_str());
  }
}

}  // namespace

bool HandleImport(host::HostSession& session, int argument_count,
                  char** arguments) {
  JsonOptions options;
  if (!ParseOptions(argument_count, arguments, false, options)) {
    std::fprintf(stderr,
                 "stc: import takes FILE.json --out SET.tvtpp [--base "
                 "BASE.tvtpp]\n");
    return false;
  }
  const auto json = ReadJson(options.json_file);
  if (!json ||
      !ReadDocumentTexts(*json, options.json_file, true, options.run.texts))
    return false;
  if (!host::SaveRecordsAsSet(session, options.base, options.run.out,
                              FillFromJson(*json, options.json_file),
                              options.run.texts) ||
      !Report(session, options.run.out)) {
    return false;
  }
  TellWhatTheSetLeftOut(
      *json, ConstSettingsRecordView(session.settings_record().data()));
  return true;
}

bool HandleConvert(host::HostSession& session, int argument_count,
                   char** arguments) {
  JsonOptions options;
  if (!ParseOptions(argument_count, arguments, true, options)) {
    std::fprintf(stderr,
                 "stc: convert takes FILE.json --out SET.tvtpp [--options "
                 "HEX] [--tolerance N] [--satellites SET.tvtpp] "
                 "[--dump-foreign FILE]\n");
    return false;
  }
  const auto json = ReadJson(options.json_file);
  if (!json ||
      !ReadDocumentTexts(*json, options.json_file, false, options.run.texts))
    return false;
  // The conversion may renumber the lists: they go in their own order.
  options.run.texts.list_order.clear();
  if (options.run.satellites.empty()) NameStoredSatelliteSet();
  const host::RecordFiller from_json = FillFromJson(*json, options.json_file);
  const host::RecordFiller fill = [&](SettingsRecordView<> settings) {
    return from_json(settings) && (options.foreign_dump.empty() ||
                                   DumpForeign(options.foreign_dump, settings));
  };
  std::vector<std::string> texts;
  const bool converted =
      host::ConvertForeignRecords(session, options.run, fill, texts);
  for (const std::string& text : texts)
    std::fprintf(stderr, "stc: the conversion says: %s\n", text.c_str());
  return converted && Report(session, options.run.out);
}

}  // namespace tovalu::stc
