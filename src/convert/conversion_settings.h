// The editor-information values that steer the conversion, read once from
// the plug-in's editor information copy at the start of a conversion.
#ifndef TOVALU_CONVERT_CONVERSION_SETTINGS_H_
#define TOVALU_CONVERT_CONVERSION_SETTINGS_H_

#include <array>
#include <cstdint>
#include <string>

#include "convert/target_sets.h"

namespace tovalu {

// The favourite-list name tables hold entries 1 to 100.
inline constexpr std::size_t kNameTableEntries = 100;
// A name-table selector of this value picks the second table.
inline constexpr int32_t kSecondNameTable = 1001;

struct ConversionSettings {
  uint8_t keep_tuned_channels = 0;  // 0: drop channels with KeepTuning
  int32_t genre_bound = 0;          // GenreIndex stays below it
  uint8_t keep_byte117 = 0;         // 0: the rebuild moves Byte118 channels
  uint8_t match_network_word = 0;   // rebuild switches
  uint8_t match_stream_word = 0;
  int32_t name_table_selector = 0;  // kSecondNameTable: the second table
  std::array<std::string, kNameTableEntries + 1> first_names;  // [1..100]
  std::array<std::string, kNameTableEntries + 1> second_names;
  int32_t highest_list_position = 0;   // higher positions leave their list
  uint8_t free_slots_above_count = 0;  // nonzero: free slots after the count
  uint8_t list_count_from_bytes = 0;   // 1: count = max(automatic, offset)
  uint8_t copy_group_names = 0;        // nonzero: source names become names
  uint8_t keep_list_positions = 0;     // 0: renumber the favourite lists
  int32_t list_count_bound = 0;        // above 100: wide favourite lists
  uint8_t automatic_lists = 0;         // 1, 2 or 4: an automatic mode
  uint8_t list_offset = 0;             // groups become lists offset + 1 on
  int32_t channel_bound = 0;
  uint16_t channel_default_word = 0;    // bit value 1: Int439 becomes 1
  uint8_t match_key = 0;                // also: 0 sets every KeyValue to 1
  uint8_t provider_for_unassigned = 0;  // nonzero: provider 0 becomes 1
  int32_t highest_free_slot = 0;
  uint8_t keep_duplicate_satellites = 0;
  uint8_t key_from_channel = 0;     // 0 with match_key: key from satellite
  uint8_t clear_satellite_use = 0;  // 1: Byte143 cleared on satellites
  int32_t provider_bound = 0;
  std::string option_text;  // the capability lines, CR LF between
  TargetSets sets;          // A and B from the same lines
};

// "S2TpToSTp" in the option text: DVB-S2 transponders become DVB-S.
[[nodiscard]] bool MapsS2ToS(const ConversionSettings& settings);

// Reads the values from an editor information record (the plug-in's copy).
[[nodiscard]] ConversionSettings ReadConversionSettings(
    const uint8_t* editor_information);

}  // namespace tovalu

#endif  // TOVALU_CONVERT_CONVERSION_SETTINGS_H_
