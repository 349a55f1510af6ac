// The host information area: satellite slot 1500 of both the host context and
// the settings record is not a satellite but the host's own block. Every copy
// between the two records keeps the host's version of it.
#ifndef TOVALU_RECORDS_HOST_INFORMATION_H_
#define TOVALU_RECORDS_HOST_INFORMATION_H_

#include <cstddef>
#include <cstdint>

#include "records/field.h"
#include "records/table_records.h"

namespace tovalu {

struct HostInformationArea {
  static constexpr std::size_t kSize = 248;
};
static_assert(HostInformationArea::kSize == SatelliteRecord::kSize);

namespace host_information {
template <typename T, std::size_t Offset>
using FieldAt = Field<HostInformationArea, T, Offset>;

// The satellite slot that holds the area.
inline constexpr std::size_t kSatelliteSlot = 1500;

inline constexpr FieldAt<uint8_t, 42> kHostByte42{};
// The settings record's counts before the copy to the host cut them.
inline constexpr FieldAt<uint16_t, 44> kFullChannelCount{};
inline constexpr FieldAt<uint16_t, 46> kFullTransponderCount{};
inline constexpr FieldAt<uint16_t, 60> kTempFileNumber{};
inline constexpr FieldAt<uint16_t, 62> kLanguageValid{};
inline constexpr FieldAt<uint16_t, 64> kHostBuild{};
inline constexpr FieldAt<uint16_t, 103> kTvChannelCount{};
inline constexpr FieldAt<uint16_t, 105> kRadioChannelCount{};
inline constexpr FieldAt<uint8_t, 111> kPluginFilled{};
inline constexpr FieldAt<uint16_t, 119> kTvCountNoData{};
inline constexpr FieldAt<uint16_t, 121> kRadioCountNoData{};
// 32-bit host addresses (hostrt resolves them on 64-bit builds).
inline constexpr FieldAt<uint32_t, 195> kSettingsPointer{};
inline constexpr FieldAt<uint32_t, 199> kHostWindow{};

// LanguageValid holds this when the host's Language byte is meaningful.
inline constexpr uint16_t kLanguageValidMarker = 99;
}  // namespace host_information

using HostInformation = RecordView<HostInformationArea>;
using ConstHostInformation = RecordView<HostInformationArea, const uint8_t>;

}  // namespace tovalu

#endif  // TOVALU_RECORDS_HOST_INFORMATION_H_
