// What a channel is to the writer: the service-type sets that put it into the
// TV or the radio document, and the delivery-system groups that choose its
// details block.
#ifndef TOVALU_DOCUMENT_CHANNEL_KINDS_H_
#define TOVALU_DOCUMENT_CHANNEL_KINDS_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "document/value_codes.h"
#include "records/table_records.h"

namespace tovalu {

namespace channel_kinds_internal {
constexpr std::array<bool, 256> ServiceTypeSet(
    std::initializer_list<uint8_t> members) {
  std::array<bool, 256> set{};
  for (const uint8_t member : members) set[member] = true;
  return set;
}
inline constexpr std::array<bool, 256> kTvTypes = ServiceTypeSet(
    {1, 4, 5, 6, 17, 22, 24, 25, 27, 28, 31, 130, 134, 211, 254});
inline constexpr std::array<bool, 256> kRadioTypes =
    ServiceTypeSet({2, 10, 255});
}  // namespace channel_kinds_internal

[[nodiscard]] constexpr bool IsTvServiceType(uint8_t service_type) {
  return channel_kinds_internal::kTvTypes[service_type];
}
[[nodiscard]] constexpr bool IsRadioServiceType(uint8_t service_type) {
  return channel_kinds_internal::kRadioTypes[service_type];
}
// ServiceType 254 and 255 mark data services, which the no-data counts leave
// out.
[[nodiscard]] constexpr bool IsDataServiceType(uint8_t service_type) {
  return service_type == 254 || service_type == 255;
}

// The three documents of a set, in the order they are written.
enum class DocumentKind : uint8_t { kTv, kRadio, kLinks };
inline constexpr std::array<DocumentKind, 3> kDocumentKinds = {
    DocumentKind::kTv, DocumentKind::kRadio, DocumentKind::kLinks};
inline constexpr std::size_t kDocumentCount = kDocumentKinds.size();

// The document that carries a channel as its item and its list references:
// internet links the links document, radio types the radio document, every
// other channel the TV document (so a channel is written exactly once).
[[nodiscard]] inline DocumentKind DocumentKindOf(ConstChannel channel) {
  if (channel.Get(channel::kDeliverySystem) == kInternetLinkSystem) {
    return DocumentKind::kLinks;
  }
  return IsRadioServiceType(channel.Get(channel::kServiceType))
             ? DocumentKind::kRadio
             : DocumentKind::kTv;
}

// The groups of delivery-system codes that have a details block.
enum class DeliveryGroup : uint8_t {
  kSatellite,    // 0, 3, 8, 9, 13, 14
  kTerrestrial,  // 1, 10
  kCable,        // 2, 5, 11
  kNone,         // every other code, internet links (12) among them
};

[[nodiscard]] constexpr DeliveryGroup DeliveryGroupOf(uint8_t code) {
  switch (code) {
    case 0:
    case 3:
    case 8:
    case 9:
    case 13:
    case 14:
      return DeliveryGroup::kSatellite;
    case 1:
    case 10:
      return DeliveryGroup::kTerrestrial;
    case 2:
    case 5:
    case 11:
      return DeliveryGroup::kCable;
    default:
      return DeliveryGroup::kNone;
  }
}

}  // namespace tovalu

#endif  // TOVALU_DOCUMENT_CHANNEL_KINDS_H_
