// The host context (4,519,011 bytes): the host's own copy of the tables with
// its smaller limits, the host information area and a few host-owned fields.
#ifndef TOVALU_RECORDS_HOST_CONTEXT_LAYOUT_H_
#define TOVALU_RECORDS_HOST_CONTEXT_LAYOUT_H_

#include <cstddef>
#include <cstdint>

#include "records/field.h"
#include "records/host_information.h"
#include "records/record_table.h"
#include "records/table_records.h"
#include "records/tables_view.h"

namespace tovalu {

struct HostContext {
  static constexpr std::size_t kSize = 4'519'011;
};

namespace host_context {
using ChannelTable = TableLayout<HostContext, ChannelRecord, 0, 8001, true>;
using TransponderTable =
    TableLayout<HostContext, TransponderRecord, 3'632'456, 3001, true>;
using SatelliteTable =
    TableLayout<HostContext, SatelliteRecord, 3'968'570, 1501, true>;
using RegionalTable =
    TableLayout<HostContext, RegionalRecord, 4'340'820, 1501, true>;
using FavouriteListTable =
    TableLayout<HostContext, FavouriteListRecord, 4'442'890, 101, true>;
using ProviderTable =
    TableLayout<HostContext, ProviderRecord, 4'450'366, 1000, false>;
using AuxiliaryTable =
    TableLayout<HostContext, AuxiliaryRecord, 4'518'368, 31, false>;

// The host's user-interface language; it lies inside channel slot 0 and is
// valid only when LanguageValid is 99 and HostBuild is above 67.
inline constexpr Field<HostContext, uint8_t, 125> kLanguage{};
// 32-bit address of the string list of URLs; it takes the place of a 32nd
// auxiliary record.
inline constexpr Field<HostContext, uint32_t, 4'518'990> kUrlList{};
// Host-owned; copied to the settings record's last byte.
inline constexpr Field<HostContext, uint8_t, 4'519'010> kHostOwnedByte{};

// A TransponderCount the host sets as a marker; the copy to the host keeps it.
inline constexpr uint16_t kTransponderCountMarker = 12345;

// When this word (inside the provider table) holds kTransferBypass, the
// transfer workflows skip the stick after their instructions.
inline constexpr Field<HostContext, uint16_t, 4'518'290> kTransferBypassWord{};
inline constexpr uint16_t kTransferBypass = 6942;
static_assert(ProviderTable::kArrayOffset <= kTransferBypassWord.kOffset &&
              kTransferBypassWord.kOffset + 2 <= ProviderTable::kEnd);

static_assert(ChannelTable::EntryOffset(0) < kLanguage.kOffset &&
              kLanguage.kOffset < ChannelTable::EntryOffset(1));
static_assert(ChannelTable::kEnd == TransponderTable::kCountOffset);
static_assert(TransponderTable::kEnd == SatelliteTable::kCountOffset);
static_assert(SatelliteTable::EntryOffset(host_information::kSatelliteSlot) ==
              4'340'572);
static_assert(SatelliteTable::kEnd == RegionalTable::kCountOffset);
static_assert(RegionalTable::kEnd == FavouriteListTable::kCountOffset);
static_assert(FavouriteListTable::kEnd == ProviderTable::kCountOffset);
static_assert(ProviderTable::kEnd == AuxiliaryTable::kCountOffset);
static_assert(AuxiliaryTable::kEnd == kUrlList.kOffset);
// The UrlList place is one auxiliary record long; the host's byte follows it.
static_assert(kUrlList.kOffset + AuxiliaryRecord::kSize ==
              kHostOwnedByte.kOffset);
static_assert(kHostOwnedByte.kOffset + 1 == HostContext::kSize);

// Host-context offsets of the host information fields the plug-in reads there.
static_assert(SatelliteTable::EntryOffset(1500) +
                  host_information::kFullChannelCount.kOffset ==
              4'340'616);
static_assert(SatelliteTable::EntryOffset(1500) +
                  host_information::kHostBuild.kOffset ==
              4'340'636);
static_assert(SatelliteTable::EntryOffset(1500) +
                  host_information::kPluginFilled.kOffset ==
              4'340'683);
static_assert(SatelliteTable::EntryOffset(1500) +
                  host_information::kSettingsPointer.kOffset ==
              4'340'767);
static_assert(SatelliteTable::EntryOffset(1500) +
                  host_information::kHostWindow.kOffset ==
              4'340'771);

// The record's tables, for TablesView.
struct Tables {
  using Record = HostContext;
  using ChannelTable = host_context::ChannelTable;
  using TransponderTable = host_context::TransponderTable;
  using SatelliteTable = host_context::SatelliteTable;
  using RegionalTable = host_context::RegionalTable;
  using FavouriteListTable = host_context::FavouriteListTable;
  using ProviderTable = host_context::ProviderTable;
  using AuxiliaryTable = host_context::AuxiliaryTable;
};
}  // namespace host_context

// A view of a HostContext at `Byte*`; the caller guarantees its kSize bytes.
template <typename Byte = std::uint8_t>
using HostContextView = TablesView<host_context::Tables, Byte>;
using ConstHostContextView = HostContextView<const std::uint8_t>;

}  // namespace tovalu

#endif  // TOVALU_RECORDS_HOST_CONTEXT_LAYOUT_H_
