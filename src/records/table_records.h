// The host's table records: channel, transponder, satellite, delivery system,
// regional, provider, favourite list and auxiliary record, each a packed
// little-endian layout with its named fields. Bytes not named here belong to
// the host and travel with the record.
#ifndef TOVALU_RECORDS_TABLE_RECORDS_H_
#define TOVALU_RECORDS_TABLE_RECORDS_H_

#include <cstddef>
#include <cstdint>

#include "records/field.h"

namespace tovalu {

struct ChannelRecord {
  static constexpr std::size_t kSize = 454;
};
struct TransponderRecord {
  static constexpr std::size_t kSize = 112;
};
struct SatelliteRecord {
  static constexpr std::size_t kSize = 248;
};
// Lies in a satellite slot (1111 + delivery-system code) and tells the host
// how a transponder of that system is edited.
struct DeliverySystemRecord {
  static constexpr std::size_t kSize = 248;
};
struct RegionalRecord {
  static constexpr std::size_t kSize = 68;
};
struct ProviderRecord {
  static constexpr std::size_t kSize = 68;
};
struct FavouriteListRecord {
  static constexpr std::size_t kSize = 74;
};
// Host data that the plug-in only copies.
struct AuxiliaryRecord {
  static constexpr std::size_t kSize = 20;
};
static_assert(DeliverySystemRecord::kSize == SatelliteRecord::kSize,
              "delivery-system records occupy satellite slots");

namespace channel {
template <typename T, std::size_t Offset>
using FieldAt = Field<ChannelRecord, T, Offset>;

inline constexpr ByteField<ChannelRecord, 0, 60> kName{};
inline constexpr FieldAt<int32_t, 60> kFrequency{};  // MHz
inline constexpr FieldAt<uint8_t, 64> kPolarisation{};
inline constexpr FieldAt<uint8_t, 66> kPlpId{};
inline constexpr FieldAt<uint16_t, 68> kSymbolRate{};
inline constexpr FieldAt<uint8_t, 72> kDeliverySystem{};
inline constexpr FieldAt<uint8_t, 73> kByte73{};
inline constexpr FieldAt<uint8_t, 74> kSystemExtra{};
inline constexpr FieldAt<uint8_t, 75> kModulation{};
inline constexpr FieldAt<int32_t, 76> kInt76{};
// For an internet link: the 1-based number of its URL in the URL list.
inline constexpr FieldAt<uint16_t, 80> kServiceId{};
inline constexpr FieldAt<uint16_t, 82> kVideoPid{};
inline constexpr FieldAt<uint16_t, 92> kRegionalIndex{};
inline constexpr FieldAt<int16_t, 94> kEpgMarked{};
inline constexpr FieldAt<uint16_t, 96> kNetworkWord{};
inline constexpr FieldAt<uint16_t, 98> kStreamWord{};
inline constexpr FieldAt<uint8_t, 102> kServiceType{};
inline constexpr FieldAt<uint16_t, 107> kTransponderIndex{};
inline constexpr FieldAt<uint16_t, 109> kSatelliteIndex{};
inline constexpr FieldAt<uint16_t, 111> kRegionalGroup{};
inline constexpr FieldAt<uint8_t, 116> kParentLock{};
inline constexpr FieldAt<uint8_t, 117> kByte117{};
inline constexpr FieldAt<uint8_t, 118> kByte118{};
inline constexpr FieldAt<uint8_t, 119> kByte119{};
inline constexpr FieldAt<uint16_t, 125> kWord125{};
inline constexpr FieldAt<uint16_t, 129> kWord129{};
inline constexpr FieldAt<uint16_t, 133> kWord133{};
inline constexpr FieldAt<uint16_t, 137> kWord137{};
inline constexpr FieldAt<uint16_t, 161> kFrequencyFraction{};  // kHz, 0 to 999
inline constexpr FieldAt<uint16_t, 164> kWord164{};
inline constexpr FieldAt<uint16_t, 166> kWord166{};
inline constexpr FieldAt<uint16_t, 168> kWord168{};
inline constexpr FieldAt<uint16_t, 174> kDeleteMark{};
inline constexpr FieldAt<uint16_t, 176> kGenreIndex{};
inline constexpr FieldAt<uint16_t, 178> kProviderIndex{};
// 101 words: a flag word, then the position in favourite lists 1 to 100.
inline constexpr ByteField<ChannelRecord, 180, 202> kListPositions{};
// The pair count of the compact form (word 1 of ListPositions).
inline constexpr FieldAt<uint16_t, 182> kListPairCount{};
// Cleared together with HideUrl and IsWebsite; the host's meaning is unknown.
inline constexpr FieldAt<uint8_t, 382> kByte382{};
inline constexpr FieldAt<uint8_t, 383> kByte383{};
inline constexpr FieldAt<uint8_t, 384> kByte384{};
inline constexpr FieldAt<uint8_t, 385> kHideUrl{};
inline constexpr FieldAt<uint8_t, 386> kIsWebsite{};
inline constexpr FieldAt<uint8_t, 388> kKeepTuning{};
inline constexpr FieldAt<int32_t, 393> kServiceElementType{};
inline constexpr FieldAt<int32_t, 401> kInt401{};
inline constexpr FieldAt<uint8_t, 407> kDuplicateSource{};
inline constexpr FieldAt<uint8_t, 410> kChildLock{};
inline constexpr FieldAt<int32_t, 430> kEntryId{};
inline constexpr FieldAt<int32_t, 434> kKeyValue{};
inline constexpr FieldAt<int32_t, 439> kInt439{};
inline constexpr FieldAt<uint8_t, 447> kDropFlags{};
inline constexpr FieldAt<uint16_t, 449> kWord449{};
inline constexpr FieldAt<uint8_t, 453> kDefaultsApplied{};

static_assert(kListPositions.kOffset + kListPositions.kSize == 382,
              "the list positions end where the link bytes begin");
}  // namespace channel

namespace transponder {
template <typename T, std::size_t Offset>
using FieldAt = Field<TransponderRecord, T, Offset>;

inline constexpr FieldAt<int32_t, 0> kFrequency{};   // MHz
inline constexpr FieldAt<int32_t, 4> kSymbolRate{};  // ksymbol/s
inline constexpr FieldAt<uint16_t, 8> kNetworkWord{};
inline constexpr FieldAt<uint16_t, 10> kStreamWord{};
inline constexpr FieldAt<uint8_t, 12> kPolarisation{};
inline constexpr FieldAt<uint8_t, 13> kModulation{};
inline constexpr FieldAt<uint16_t, 20> kSatelliteIndex{};
inline constexpr FieldAt<uint8_t, 25> kKeepTuning{};
inline constexpr FieldAt<uint16_t, 26> kFrequencyFraction{};
inline constexpr FieldAt<int32_t, 32> kKeyValue{};
inline constexpr FieldAt<uint16_t, 78> kPlpId{};
inline constexpr FieldAt<uint8_t, 100> kDeliverySystem{};
inline constexpr FieldAt<uint8_t, 103> kSystemExtra{};
}  // namespace transponder

namespace satellite {
template <typename T, std::size_t Offset>
using FieldAt = Field<SatelliteRecord, T, Offset>;

inline constexpr ByteField<SatelliteRecord, 0, 38> kName{};
inline constexpr FieldAt<int16_t, 60> kPosition{};
inline constexpr FieldAt<uint16_t, 84> kWord84{};
inline constexpr FieldAt<uint8_t, 115> kSatelliteKind{};
inline constexpr FieldAt<uint8_t, 143> kByte143{};
}  // namespace satellite

namespace delivery_system {
template <typename T, std::size_t Offset>
using FieldAt = Field<DeliverySystemRecord, T, Offset>;

inline constexpr FieldAt<uint8_t, 0> kSystemType{};
inline constexpr FieldAt<uint16_t, 1> kFrequencyMin{};
inline constexpr FieldAt<uint16_t, 3> kFrequencyMax{};
inline constexpr FieldAt<uint16_t, 5> kSymbolRateMin{};
inline constexpr FieldAt<uint16_t, 7> kSymbolRateMax{};
inline constexpr FieldAt<uint16_t, 17> kSystemWord17{};
inline constexpr FieldAt<uint32_t, 19> kFieldFlags{};
inline constexpr ByteField<DeliverySystemRecord, 27, 20> kCaption{};
// Character sets: bit c of byte c / 8 set = character c allowed.
inline constexpr ByteField<DeliverySystemRecord, 107, 32> kFrequencyChars{};
inline constexpr ByteField<DeliverySystemRecord, 139, 32> kSymbolRateChars{};
inline constexpr FieldAt<uint8_t, 171> kSystemByte171{};
inline constexpr FieldAt<int32_t, 172> kSystemValue172{};
inline constexpr FieldAt<uint8_t, 176> kSystemByte176{};
}  // namespace delivery_system

namespace regional {
inline constexpr ByteField<RegionalRecord, 0, 60> kName{};
}  // namespace regional

namespace provider {
inline constexpr ByteField<ProviderRecord, 0, 50> kName{};
}  // namespace provider

namespace favourite_list {
// TV name, byte 0xFF, radio name; a name without 0xFF serves as both.
inline constexpr ByteField<FavouriteListRecord, 0, 40> kName{};
// A host value beside the name; the automatic lists set it on list 2.
inline constexpr Field<FavouriteListRecord, int32_t, 60> kListValue60{};
inline constexpr Field<FavouriteListRecord, int32_t, 64> kLocked{};
}  // namespace favourite_list

using Channel = RecordView<ChannelRecord>;
using ConstChannel = RecordView<ChannelRecord, const uint8_t>;
using Transponder = RecordView<TransponderRecord>;
using ConstTransponder = RecordView<TransponderRecord, const uint8_t>;
using Satellite = RecordView<SatelliteRecord>;
using ConstSatellite = RecordView<SatelliteRecord, const uint8_t>;
using DeliverySystem = RecordView<DeliverySystemRecord>;
using ConstDeliverySystem = RecordView<DeliverySystemRecord, const uint8_t>;
using Regional = RecordView<RegionalRecord>;
using ConstRegional = RecordView<RegionalRecord, const uint8_t>;
using Provider = RecordView<ProviderRecord>;
using ConstProvider = RecordView<ProviderRecord, const uint8_t>;
using FavouriteList = RecordView<FavouriteListRecord>;
using ConstFavouriteList = RecordView<FavouriteListRecord, const uint8_t>;
using Auxiliary = RecordView<AuxiliaryRecord>;
using ConstAuxiliary = RecordView<AuxiliaryRecord, const uint8_t>;

}  // namespace tovalu

#endif  // TOVALU_RECORDS_TABLE_RECORDS_H_
