// The conversion's working tables: made fresh for every conversion and
// handed from step to step.
#ifndef TOVALU_CONVERT_CONVERSION_WORK_H_
#define TOVALU_CONVERT_CONVERSION_WORK_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "records/settings_layout.h"

namespace tovalu {

// The old satellites the re-basing matches and the size of the satellite map
// and of the free-slot list.
inline constexpr std::size_t kMappedSatellites = 1000;
// The delete mark the conversion drops channels by.
inline constexpr uint16_t kDeleteMark = 6942;
// The settings record's table limits.
inline constexpr std::size_t kMaxChannels =
    settings_record::ChannelTable::kCapacity;
inline constexpr std::size_t kMaxTransponders =
    settings_record::TransponderTable::kCapacity;
inline constexpr std::size_t kMaxSatellites =
    settings_record::SatelliteTable::kCapacity;

// A copy of channel slots 1 to 20000 (slot 0 unused), 9 MB on the heap.
class ChannelBackup {
 public:
  ChannelBackup()
      : bytes_(settings_record::ChannelTable::kArraySize, uint8_t{0}) {}

  Channel operator[](std::size_t n) {
    return Channel(bytes_.data() + n * ChannelRecord::kSize);
  }
  ConstChannel operator[](std::size_t n) const {
    return ConstChannel(bytes_.data() + n * ChannelRecord::kSize);
  }
  // Copies channel slots 1 to `count` of `settings` in one block.
  void Take(SettingsRecordView<> settings, std::size_t count) {
    std::memcpy(bytes_.data() + ChannelRecord::kSize,
                settings.Channels().AllSlots().data() + ChannelRecord::kSize,
                count * ChannelRecord::kSize);
  }

 private:
  std::vector<uint8_t> bytes_;
};

// For channel n (entry n, entry 0 unused), the backup slot that holds what it
// was when the groupings were backed up: its own number at first; a
// duplicate takes its source's; drops keep each number beside its channel.
using BackupNumbers = std::vector<uint16_t>;

// Numbers 1 to `count`, each channel its own.
inline BackupNumbers OwnBackupNumbers(std::size_t count) {
  BackupNumbers numbers(count + 1);
  for (std::size_t n = 0; n <= count; ++n)
    numbers[n] = static_cast<uint16_t>(n);
  return numbers;
}

// What an old satellite was before the stored list replaced it.
struct OldSatellite {
  uint16_t position = 0;  // Position read as unsigned
  uint8_t kind = 0;
};

struct SatelliteRebase {
  std::array<OldSatellite, kMappedSatellites + 1> old_satellites{};
  // Entry i: the new number of old satellite i, 0 when none was found.
  std::array<uint16_t, kMappedSatellites + 1> map{};
  // Satellite numbers that may take new satellites; at most 1000 are stored
  // while `free_slot_count` (which may be negative) counts them all.
  std::vector<uint16_t> free_slots;
  int64_t free_slot_count = 0;
  // The satellite load replaced the host's transponders.
  bool transponders_loaded = false;
  // Otherwise the transponder count the host held, and the transponders
  // above it that no channel used (the table was cut to that count).
  std::size_t host_transponder_count = 0;
  std::size_t transponders_cut = 0;
};

// The names noted before the groupings are rebuilt, each cut at its first
// byte 0 or 255; entry 0 is the first name.
struct SourceNames {
  std::vector<std::string> regionals;
  std::vector<std::string> favourite_lists;
  std::vector<std::string> providers;
};

}  // namespace tovalu

#endif  // TOVALU_CONVERT_CONVERSION_WORK_H_
