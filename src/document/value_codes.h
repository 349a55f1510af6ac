// The codes the documents' texts stand for: delivery systems, modulations and
// the item kinds, as the reader stores them in the records.
#ifndef TOVALU_DOCUMENT_VALUE_CODES_H_
#define TOVALU_DOCUMENT_VALUE_CODES_H_

#include <cstdint>
#include <optional>
#include <string_view>

namespace tovalu {

// ServiceType of TV items (internet links included) and of radio items.
inline constexpr uint8_t kTvServiceType = 1;
inline constexpr uint8_t kRadioServiceType = 2;

// DeliverySystem codes the reader sets itself.
inline constexpr uint8_t kCableSystem = 2;
inline constexpr uint8_t kInternetLinkSystem = 12;

// ServiceElementType: the item's type attribute.
inline constexpr int32_t kDvbElement = 1;     // "dvb"
inline constexpr int32_t kApricoElement = 2;  // "aprico"

// The delivery-system code of an msys text ("dvb-s", "dvb-s2", "dvb-t",
// "dvb-t2", "dvb-c"); nullopt for any other text.
[[nodiscard]] std::optional<uint8_t> DeliverySystemOfMsys(
    std::string_view msys);

// The Modulation code of a cable mod text ("16" to "256"); 0 for any other
// text, a prefix or blanks included.
[[nodiscard]] uint8_t ModulationOfMod(std::string_view mod);

}  // namespace tovalu

#endif  // TOVALU_DOCUMENT_VALUE_CODES_H_
