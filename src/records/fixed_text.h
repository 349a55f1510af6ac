// Texts in the records' zero-padded fixed-size fields, and the range checks
// for indices that other records store.
#ifndef TOVALU_RECORDS_FIXED_TEXT_H_
#define TOVALU_RECORDS_FIXED_TEXT_H_

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "records/table_records.h"

namespace tovalu {

// Zero-fills `field` and copies at most its size of `text` into it: a longer
// text is cut, a text of exactly the field's size has no terminating zero.
void StoreFixedText(std::string_view text, std::span<uint8_t> field);

// The text of `field` up to its first zero byte or its end.
[[nodiscard]] std::string ReadFixedText(std::span<const uint8_t> field);

// `text` up to its first zero byte or byte 0xFF.
[[nodiscard]] std::string_view TextBeforeMarker(std::string_view text);

// A favourite list's TV name: its Name before the first 0xFF, or the whole
// name when it has none.
[[nodiscard]] std::string ListTvName(ConstFavouriteList list);
// A favourite list's radio name: its Name after the first 0xFF, or the whole
// name when it has none.
[[nodiscard]] std::string ListRadioName(ConstFavouriteList list);

// True when `value` is 0 to 1500, 10000 and 20000 respectively: the slots of
// the settings record's satellite, transponder and channel tables.
[[nodiscard]] bool IsSatelliteIndex(int64_t value);
[[nodiscard]] bool IsTransponderIndex(int64_t value);
[[nodiscard]] bool IsChannelIndex(int64_t value);

}  // namespace tovalu

#endif  // TOVALU_RECORDS_FIXED_TEXT_H_
