// The settings record (10,925,994 bytes): the host-allocated block that the
// reader fills, the writer reads and the conversion rewrites, with larger table
// limits than the host context. Including it gives the host context's layout
// too, since the two records are always used together.
#ifndef TOVALU_RECORDS_SETTINGS_LAYOUT_H_
#define TOVALU_RECORDS_SETTINGS_LAYOUT_H_

#include <cstddef>
#include <cstdint>

#include "records/field.h"
#include "records/host_context_layout.h"
#include "records/host_information.h"
#include "records/record_table.h"
#include "records/table_records.h"
#include "records/tables_view.h"

namespace tovalu {

struct SettingsRecord {
  static constexpr std::size_t kSize = 10'925'994;
};

namespace settings_record {
using ChannelTable =
    TableLayout<SettingsRecord, ChannelRecord, 23, 20001, true>;
using TransponderTable =
    TableLayout<SettingsRecord, TransponderRecord, 9'080'479, 10001, true>;
using SatelliteTable =
    TableLayout<SettingsRecord, SatelliteRecord, 10'200'593, 1501, true>;
using RegionalTable =
    TableLayout<SettingsRecord, RegionalRecord, 10'572'843, 1501, true>;
using FavouriteListTable =
    TableLayout<SettingsRecord, FavouriteListRecord, 10'674'913, 101, true>;
using ProviderTable =
    TableLayout<SettingsRecord, ProviderRecord, 10'785'989, 1000, false>;
// Numbered like the providers: 32 records for a count of at most 32.
using AuxiliaryTable =
    TableLayout<SettingsRecord, AuxiliaryRecord, 10'921'991, 32, false>;

// Set to 1 after a successful open or satellite load (host build 132 on).
inline constexpr Field<SettingsRecord, uint8_t, 14> kTablesFilled{};
// The conversion's option word; it lies inside satellite slot 1499.
inline constexpr Field<SettingsRecord, int32_t, 10'572'474>
    kConversionOptions{};
// A word of regional slot 0, which holds no regional.
inline constexpr Field<SettingsRecord, uint16_t, 10'572'907> kRegionalsMarker{};
// Host-owned; copied from the host context's last byte.
inline constexpr Field<SettingsRecord, uint8_t, 10'925'993> kHostOwnedByte{};

// Unused gaps that keep the later tables at the host's offsets.
inline constexpr std::size_t kGapAfterFavouriteLists = 103'600;
inline constexpr std::size_t kGapAfterProviders = 68'000;

static_assert(ChannelTable::EntryOffset(1) == 25 + 454);
static_assert(ChannelTable::kEnd == TransponderTable::kCountOffset);
static_assert(TransponderTable::EntryOffset(1) == 9'080'481 + 112);
static_assert(TransponderTable::kEnd == SatelliteTable::kCountOffset);
static_assert(SatelliteTable::EntryOffset(host_information::kSatelliteSlot) ==
              10'572'595);
static_assert(SatelliteTable::EntryOffset(1499) + 127 ==
              kConversionOptions.kOffset);
static_assert(SatelliteTable::kEnd == RegionalTable::kCountOffset);
static_assert(RegionalTable::EntryOffset(0) + 62 == kRegionalsMarker.kOffset);
static_assert(RegionalTable::kEnd == FavouriteListTable::kCountOffset);
static_assert(FavouriteListTable::kEnd + kGapAfterFavouriteLists ==
              ProviderTable::kCountOffset);
static_assert(ProviderTable::EntryOffset(1) == 10'785'991);
static_assert(ProviderTable::kEnd + kGapAfterProviders ==
              AuxiliaryTable::kCountOffset);
static_assert(AuxiliaryTable::kEnd <= kHostOwnedByte.kOffset);
static_assert(kHostOwnedByte.kOffset + 1 == SettingsRecord::kSize);

// The record's tables, for TablesView.
struct Tables {
  using Record = SettingsRecord;
  using ChannelTable = settings_record::ChannelTable;
  using TransponderTable = settings_record::TransponderTable;
  using SatelliteTable = settings_record::SatelliteTable;
  using RegionalTable = settings_record::RegionalTable;
  using FavouriteListTable = settings_record::FavouriteListTable;
  using ProviderTable = settings_record::ProviderTable;
  using AuxiliaryTable = settings_record::AuxiliaryTable;
};
}  // namespace settings_record

// A view of a SettingsRecord at `Byte*`; the caller guarantees its kSize bytes.
template <typename Byte = std::uint8_t>
using SettingsRecordView = TablesView<settings_record::Tables, Byte>;
using ConstSettingsRecordView = SettingsRecordView<const std::uint8_t>;

}  // namespace tovalu

#endif  // TOVALU_RECORDS_SETTINGS_LAYOUT_H_
