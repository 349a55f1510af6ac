/*
 * Moves text between strings and zero-padded fixed-size record fields, splits favourite-list names
 * at a 0xFF byte into a TV part and a radio part, and range-checks indices against the settings
 * record's table capacities. ListTvName and ListRadioName read the name with ReadFixedText first,
 * so a zero byte ends the name before any split is looked for.
 */
#include "records/fixed_text.h"

#include <algorithm>
#include <cstring>

#include "records/settings_layout.h"

namespace tovalu {
namespace {

constexpr char kListNameSeparator = '\xFF';

}  // namespace

void StoreFixedText(std::string_view text, std::span<uint8_t> field) {
  std::memset(field.data(), 0, field.size());
  // An empty view may have no data at all, which memcpy must not be given.
  if (!text.empty()) {
    // A text longer than the field is cut to the field's size; a shorter one leaves the zeros from
    // the memset after it.
    std::memcpy(field.data(), text.data(), std::min(text.size(), field.size()));
  }
}

std::string ReadFixedText(std::span<const uint8_t> field) {
  // With no zero byte, end is the field's end and the whole field is returned.
  const auto end = std::find(field.begin(), field.end(), uint8_t{0});
  return std::string(field.begin(), end);
}

std::string_view TextBeforeMarker(std::string_view text) {
  // The explicit length 2 is needed because the literal starts with '\0'; without it the set would
  // be empty. With neither byte present, find_first_of gives npos and substr returns the whole
  // text.
  return text.substr(0, text.find_first_of(std::string_view("\0\xFF", 2)));
}

std::string ListTvName(ConstFavouriteList list) {
  std::string name = ReadFixedText(list.Bytes(favourite_list::kName));
  // With no separator, find gives npos and the whole name is returned.
  return name.substr(0, name.find(kListNameSeparator));
}

std::string ListRadioName(ConstFavouriteList list) {
  std::string name = ReadFixedText(list.Bytes(favourite_list::kName));
  const std::size_t separator = name.find(kListNameSeparator);
  // A separator as the last byte gives separator + 1 == size, so the radio name is empty, as in
  // "Film\xFF".
  return separator == std::string::npos ? name : name.substr(separator + 1);
}

// The checks accept exactly the slots of the settings record's tables.
static_assert(settings_record::SatelliteTable::kCapacity == 1500);
// These capacities tie each check below to its table; the tests accept the capacity itself as the
// highest index.
static_assert(settings_record::TransponderTable::kCapacity == 10000);
static_assert(settings_record::ChannelTable::kCapacity == 20000);

bool IsSatelliteIndex(int64_t value) {
  return Table<settings_record::SatelliteTable>::Contains(value);
}

bool IsTransponderIndex(int64_t value) {
  return Table<settings_record::TransponderTable>::Contains(value);
}

bool IsChannelIndex(int64_t value) {
  return Table<settings_record::ChannelTable>::Contains(value);
}

}  // namespace tovalu
