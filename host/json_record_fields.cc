/*
 * Reads, writes and bounds the integer fields that a FieldForm describes, using the field's byte
 * offset into a record and its width of 1, 2 or 4 bytes.
 */
#include "host/json_record_fields.h"

#include "support/le.h"

namespace tovalu::host {

int64_t ReadValue(const uint8_t* record, const FieldForm& f) {
  const uint8_t* at = record + f.offset;
  switch (f.width) {
    case 1:
      return f.is_signed ? int64_t{LoadLe<int8_t>(at)} : LoadLe<uint8_t>(at);
    case 2:
      return f.is_signed ? int64_t{LoadLe<int16_t>(at)} : LoadLe<uint16_t>(at);
    default:
      // Any width other than 1 or 2 is read as 4 bytes.
      return f.is_signed ? int64_t{LoadLe<int32_t>(at)} : LoadLe<uint32_t>(at);
  }
}

void WriteValue(uint8_t* record, const FieldForm& f, int64_t value) {
  uint8_t* at = record + f.offset;
  switch (f.width) {
    case 1:
      // The cast keeps only the low bytes: -1 at width 2 stores 0xFFFF, which a signed ReadValue
      // gives back as -1.
      StoreLe<uint8_t>(at, static_cast<uint8_t>(value));
      break;
    case 2:
      StoreLe<uint16_t>(at, static_cast<uint16_t>(value));
      break;
    default:
      StoreLe<uint32_t>(at, static_cast<uint32_t>(value));
  }
}

std::pair<int64_t, int64_t> RangeOf(const FieldForm& f) {
  // Width 2 signed gives 16 bits and -32768 to 32767; width 1 unsigned gives 0 to 255.
  const int bits = static_cast<int>(8 * f.width);
  if (f.is_signed)
    return {-(int64_t{1} << (bits - 1)), (int64_t{1} << (bits - 1)) - 1};
  return {0, (int64_t{1} << bits) - 1};
}

}  // namespace tovalu::host
