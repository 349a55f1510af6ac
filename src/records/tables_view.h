// A view of one of the two big records (the settings record or the host
// context): its own fields, its seven tables and the host information area.
#ifndef TOVALU_RECORDS_TABLES_VIEW_H_
#define TOVALU_RECORDS_TABLES_VIEW_H_

#include <cstdint>

#include "records/field.h"
#include "records/host_information.h"
#include "records/record_table.h"

namespace tovalu {

// `Tables` names the record layout (Record) and its table layouts. Fields of
// the record itself are read and written with the inherited Get/Set.
template <typename Tables, typename Byte = std::uint8_t>
class TablesView : public RecordView<typename Tables::Record, Byte> {
  using Base = RecordView<typename Tables::Record, Byte>;

 public:
  using Base::Base;

  Table<typename Tables::ChannelTable, Byte> Channels() const {
    return Of<typename Tables::ChannelTable>();
  }
  Table<typename Tables::TransponderTable, Byte> Transponders() const {
    return Of<typename Tables::TransponderTable>();
  }
  Table<typename Tables::SatelliteTable, Byte> Satellites() const {
    return Of<typename Tables::SatelliteTable>();
  }
  Table<typename Tables::RegionalTable, Byte> Regionals() const {
    return Of<typename Tables::RegionalTable>();
  }
  Table<typename Tables::FavouriteListTable, Byte> FavouriteLists() const {
    return Of<typename Tables::FavouriteListTable>();
  }
  Table<typename Tables::ProviderTable, Byte> Providers() const {
    return Of<typename Tables::ProviderTable>();
  }
  Table<typename Tables::AuxiliaryTable, Byte> AuxiliaryRecords() const {
    return Of<typename Tables::AuxiliaryTable>();
  }

  // Satellite slot 1500, which holds the host information area.
  RecordView<HostInformationArea, Byte> HostInformation() const {
    return RecordView<HostInformationArea, Byte>(
        this->data() +
        Tables::SatelliteTable::EntryOffset(host_information::kSatelliteSlot));
  }

 private:
  template <typename Layout>
  Table<Layout, Byte> Of() const {
    return Table<Layout, Byte>(this->data());
  }
};

}  // namespace tovalu

#endif  // TOVALU_RECORDS_TABLES_VIEW_H_
