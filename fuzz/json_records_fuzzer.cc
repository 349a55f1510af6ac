// The JSON form of the records, as stc import reads it: any text either is
// refused (not JSON, or a JsonFormError naming the field) or fills a record
// whose JSON form reads back into a record with the same JSON form.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "host/json_records.h"
#include "records/settings_layout.h"
#include "fuzz_support.h"

namespace {

using tovalu::fuzz::Check;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace tovalu;
  static std::vector<uint8_t>& first =
      *new std::vector<uint8_t>(SettingsRecord::kSize);
  static std::vector<uint8_t>& second =
      *new std::vector<uint8_t>(SettingsRecord::kSize);
  const nlohmann::json json =
      nlohmann::json::parse(data, data + size, nullptr, false);
  if (json.is_discarded()) return 0;
  std::memset(first.data(), 0, first.size());
  try {
    host::RecordsFromJson(json, SettingsRecordView<>(first.data()));
  } catch (const host::JsonFormError&) {
    return 0;
  }
  // Names lose what UTF-8 cannot carry (a leading charset byte) once; from
  // then on the JSON form and the record give each other back unchanged.
  const host::OrderedJson once =
      host::RecordsToJson(ConstSettingsRecordView(first.data()));
  std::string text;
  try {
    text = once.dump();
  } catch (const nlohmann::json::type_error&) {
    // Some single-byte names (Greek-marked texts holding other letters) give
    // no valid UTF-8; stc prints them with replacement characters.
    return 0;
  }
  std::memset(second.data(), 0, second.size());
  host::RecordsFromJson(nlohmann::json::parse(text),
                        SettingsRecordView<>(second.data()));
  Check(host::RecordsToJson(ConstSettingsRecordView(second.data())) == once);
  return 0;
}
