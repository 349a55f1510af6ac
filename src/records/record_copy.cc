#include "records/record_copy.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace tovalu {
namespace {

namespace hc = host_context;
namespace sr = settings_record;

// Copies slots `First` to `Last` of table `From` onto the same slots of `To`
// in one block; both tables must hold all of them.
template <typename To, typename From, std::size_t First, std::size_t Last>
void CopySlots(uint8_t* to, const uint8_t* from) {
  static_assert(
      std::is_same_v<typename To::EntryLayout, typename From::EntryLayout>);
  static_assert(First >= To::kFirstIndex && First >= From::kFirstIndex);
  static_assert(Last <= To::kCapacity && Last <= From::kCapacity);
  std::memcpy(to + To::EntryOffset(First), from + From::EntryOffset(First),
              (Last - First + 1) * To::kStride);
}

// Copies every slot that tables `To` and `From` share (all of the host's).
template <typename To, typename From>
void CopySharedSlots(uint8_t* to, const uint8_t* from) {
  CopySlots<To, From, To::kFirstIndex,
            std::min(To::kCapacity, From::kCapacity)>(to, from);
}

// `source`'s count cut to the capacity of `target`.
template <typename TargetTable, typename SourceTable>
void SetClampedCount(TargetTable target, SourceTable source) {
  target.SetCount(static_cast<uint16_t>(
      std::min<std::size_t>(source.Count(), target.Capacity())));
}

}  // namespace

void CopySettingsToHost(HostContextView<> host, SettingsRecordView<> settings) {
  settings.HostInformation().CopyFrom(host.HostInformation());

  uint8_t* to = host.data();
  const uint8_t* from = settings.data();
  // Slot 0 stays the host's: it holds the host's Language byte, which the
  // settings record (cleared by every open) would otherwise reset.
  CopySlots<hc::ChannelTable, sr::ChannelTable, 1, hc::ChannelTable::kCapacity>(
      to, from);
  CopySharedSlots<hc::TransponderTable, sr::TransponderTable>(to, from);
  CopySharedSlots<hc::SatelliteTable, sr::SatelliteTable>(to, from);
  CopySharedSlots<hc::RegionalTable, sr::RegionalTable>(to, from);
  CopySharedSlots<hc::FavouriteListTable, sr::FavouriteListTable>(to, from);
  CopySharedSlots<hc::ProviderTable, sr::ProviderTable>(to, from);
  // Only the host's 31 records: the 32nd place holds its UrlList.
  CopySharedSlots<hc::AuxiliaryTable, sr::AuxiliaryTable>(to, from);

  const auto transponders = settings.Transponders();
  host.HostInformation().Set(host_information::kFullChannelCount,
                             settings.Channels().Count());
  host.HostInformation().Set(host_information::kFullTransponderCount,
                             transponders.Count());
  SetClampedCount(host.Channels(), settings.Channels());
  if (host.Transponders().Count() != hc::kTransponderCountMarker)
    SetClampedCount(host.Transponders(), transponders);
  SetClampedCount(host.Satellites(), settings.Satellites());
  SetClampedCount(host.Regionals(), settings.Regionals());
  SetClampedCount(host.FavouriteLists(), settings.FavouriteLists());
  SetClampedCount(host.Providers(), settings.Providers());
  SetClampedCount(host.AuxiliaryRecords(), settings.AuxiliaryRecords());
}

void CopyHostToSettings(ConstHostContextView host,
                        SettingsRecordView<> settings) {
  uint8_t* to = settings.data();
  const uint8_t* from = host.data();
  CopySharedSlots<sr::ChannelTable, hc::ChannelTable>(to, from);
  CopySharedSlots<sr::TransponderTable, hc::TransponderTable>(to, from);
  CopySharedSlots<sr::SatelliteTable, hc::SatelliteTable>(to, from);
  CopySharedSlots<sr::RegionalTable, hc::RegionalTable>(to, from);
  CopySharedSlots<sr::FavouriteListTable, hc::FavouriteListTable>(to, from);
  CopySharedSlots<sr::ProviderTable, hc::ProviderTable>(to, from);
  // All 32 settings records: the host's 31 and its UrlList place.
  static_assert(hc::AuxiliaryTable::kArrayOffset +
                    sr::AuxiliaryTable::kArraySize ==
                hc::kHostOwnedByte.kOffset);
  std::memcpy(to + sr::AuxiliaryTable::kArrayOffset,
              from + hc::AuxiliaryTable::kArrayOffset,
              sr::AuxiliaryTable::kArraySize);

  settings.Set(sr::kHostOwnedByte, host.Get(hc::kHostOwnedByte));

  SetClampedCount(settings.Channels(), host.Channels());
  SetClampedCount(settings.Transponders(), host.Transponders());
  SetClampedCount(settings.Satellites(), host.Satellites());
  SetClampedCount(settings.Regionals(), host.Regionals());
  SetClampedCount(settings.FavouriteLists(), host.FavouriteLists());
  SetClampedCount(settings.Providers(), host.Providers());
  SetClampedCount(settings.AuxiliaryRecords(), host.AuxiliaryRecords());
}

}  // namespace tovalu
