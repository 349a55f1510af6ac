// The option word the host chooses for a conversion (ConversionOptions of the
// settings record), split into its bits.
#ifndef TOVALU_CONVERT_CONVERSION_OPTIONS_H_
#define TOVALU_CONVERT_CONVERSION_OPTIONS_H_

#include <cstdint>

namespace tovalu {

struct ConversionOptions {
  bool drop_marked_and_sort = false;    // 0x0001
  bool regionals_to_lists = false;      // 0x0004
  bool regionals_to_providers = false;  // 0x0010
  bool lists_to_providers = false;      // 0x0020
  bool providers_to_lists = false;      // 0x0040
  bool keep_byte118 = false;            // 0x0080
  bool lists_move_up = false;           // 0x0200
  bool lists_to_satellites = false;     // 0x0400

  static ConversionOptions FromWord(int32_t word) {
    const auto bit = [word](int32_t value) { return (word & value) != 0; };
    ConversionOptions o;
    o.drop_marked_and_sort = bit(0x0001);
    o.regionals_to_lists = bit(0x0004);
    o.regionals_to_providers = bit(0x0010);
    o.lists_to_providers = bit(0x0020);
    o.providers_to_lists = bit(0x0040);
    o.keep_byte118 = bit(0x0080);
    o.lists_move_up = bit(0x0200);
    o.lists_to_satellites = bit(0x0400);
    return o;
  }
};

}  // namespace tovalu

#endif  // TOVALU_CONVERT_CONVERSION_OPTIONS_H_
