// The named integer fields of the host's table records as the JSON form
// names them, taken from the record model's field constants.
#ifndef TOVALU_HOST_JSON_RECORD_FIELDS_H_
#define TOVALU_HOST_JSON_RECORD_FIELDS_H_

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <utility>

#include "records/table_records.h"

namespace tovalu::host {

// A named integer field: its JSON key and its place in the record.
struct FieldForm {
  // The key written to and looked up in a JSON entry; a key need only be unique within one table's
  // array.
  std::string_view key;
  // Byte offset of the field from the start of its record, taken from the Field constant's Offset
  // parameter.
  std::size_t offset;
  // Size in bytes of the field's type; ReadValue and WriteValue treat 1 and 2 as such and any
  // other width as 4.
  std::size_t width;
  // Whether the field's type is signed, which chooses sign extension on reading and the range
  // RangeOf gives.
  bool is_signed;
};

// Builds a FieldForm at compile time from a record model constant, deducing offset, width and
// signedness from the Field type itself, so the JSON form follows the record layout without
// restating it.
template <typename Layout, typename T, std::size_t Offset>
constexpr FieldForm Form(std::string_view key, Field<Layout, T, Offset>) {
  return {key, Offset, sizeof(T), std::is_signed_v<T>};
}

// Each array's order is the order its keys appear in a JSON entry written by PutFields; FindField
// looks a key up here before the table's other keys, so these keys take precedence.
inline constexpr FieldForm kSatelliteFields[] = {
    Form("position", satellite::kPosition),
    Form("word84", satellite::kWord84),
    Form("kind", satellite::kSatelliteKind),
    Form("byte143", satellite::kByte143),
};

// Transponders take no name or other non-integer key, so these are all the keys a transponder
// entry may carry.
inline constexpr FieldForm kTransponderFields[] = {
    Form("frequency", transponder::kFrequency),
    Form("symbol_rate", transponder::kSymbolRate),
    Form("network_word", transponder::kNetworkWord),
    Form("stream_word", transponder::kStreamWord),
    Form("polarisation", transponder::kPolarisation),
    Form("modulation", transponder::kModulation),
    Form("satellite", transponder::kSatelliteIndex),
    Form("keep_tuning", transponder::kKeepTuning),
    Form("frequency_fraction", transponder::kFrequencyFraction),
    Form("key_value", transponder::kKeyValue),
    Form("plp_id", transponder::kPlpId),
    Form("delivery_system", transponder::kDeliverySystem),
    Form("system_extra", transponder::kSystemExtra),
};

// The channel's integer fields; name, url and lists are handled apart from this array.
inline constexpr FieldForm kChannelFields[] = {
    Form("frequency", channel::kFrequency),
    Form("polarisation", channel::kPolarisation),
    Form("plp_id", channel::kPlpId),
    Form("symbol_rate", channel::kSymbolRate),
    Form("delivery_system", channel::kDeliverySystem),
    Form("byte73", channel::kByte73),
    Form("system_extra", channel::kSystemExtra),
    Form("modulation", channel::kModulation),
    Form("int76", channel::kInt76),
    Form("service_id", channel::kServiceId),
    Form("video_pid", channel::kVideoPid),
    Form("regional", channel::kRegionalIndex),
    Form("epg_marked", channel::kEpgMarked),
    Form("network_word", channel::kNetworkWord),
    Form("stream_word", channel::kStreamWord),
    Form("service_type", channel::kServiceType),
    Form("transponder", channel::kTransponderIndex),
    Form("satellite", channel::kSatelliteIndex),
    Form("regional_group", channel::kRegionalGroup),
    Form("parent_lock", channel::kParentLock),
    Form("byte117", channel::kByte117),
    Form("byte118", channel::kByte118),
    Form("byte119", channel::kByte119),
    Form("word125", channel::kWord125),
    Form("word129", channel::kWord129),
    Form("word133", channel::kWord133),
    Form("word137", channel::kWord137),
    Form("frequency_fraction", channel::kFrequencyFraction),
    Form("word164", channel::kWord164),
    Form("word166", channel::kWord166),
    Form("word168", channel::kWord168),
    Form("delete_mark", channel::kDeleteMark),
    Form("genre", channel::kGenreIndex),
    Form("provider", channel::kProviderIndex),
    Form("byte382", channel::kByte382),
    Form("byte383", channel::kByte383),
    Form("byte384", channel::kByte384),
    Form("hide_url", channel::kHideUrl),
    Form("is_website", channel::kIsWebsite),
    Form("keep_tuning", channel::kKeepTuning),
    Form("service_element_type", channel::kServiceElementType),
    Form("int401", channel::kInt401),
    Form("duplicate_source", channel::kDuplicateSource),
    Form("child_lock", channel::kChildLock),
    Form("entry_id", channel::kEntryId),
    Form("key_value", channel::kKeyValue),
    Form("int439", channel::kInt439),
    Form("drop_flags", channel::kDropFlags),
    Form("word449", channel::kWord449),
    Form("defaults_applied", channel::kDefaultsApplied),
};

// Favourite lists carry only this integer field; their names go under name, tv_name or radio_name.
inline constexpr FieldForm kFavouriteListFields[] = {
    Form("locked", favourite_list::kLocked),
};

// The field's value, widened; and stored back, cut to its width.
[[nodiscard]] int64_t ReadValue(const uint8_t* record, const FieldForm& f);
void WriteValue(uint8_t* record, const FieldForm& f, int64_t value);
// The lowest and highest value the field holds.
[[nodiscard]] std::pair<int64_t, int64_t> RangeOf(const FieldForm& f);

}  // namespace tovalu::host

#endif  // TOVALU_HOST_JSON_RECORD_FIELDS_H_
