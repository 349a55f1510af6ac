// What the STC receiver accepts, as the conversion's two byte sets: the
// service types (A) and the delivery systems (B). Both come from the
// capability lines of the editor information, so that the conversion and the
// host read one statement of them.
#ifndef TOVALU_CONVERT_TARGET_SETS_H_
#define TOVALU_CONVERT_TARGET_SETS_H_

#include <bitset>
#include <cstdint>
#include <span>
#include <string_view>

namespace tovalu {

using CodeSet = std::bitset<256>;

inline constexpr std::string_view kServiceTypesKey = "PossibleServiceTypes";
inline constexpr std::string_view kDeliverySystemsKey = "PossibleDVBTypes";

// The host's marker types, which every target holds: the conversion and the
// writer carry such channels along untouched.
inline constexpr uint8_t kTvMarkerType = 254;
inline constexpr uint8_t kRadioMarkerType = 255;

struct TargetSets {
  CodeSet service_types;     // A: the service types and the two marker types
  CodeSet delivery_systems;  // B
};

// Reads "Key=value, value, ..." lines: decimal values, or hexadecimal ones
// after "$". Values outside 0 to 255 and text that is no number are skipped;
// lines with other keys are ignored.
[[nodiscard]] TargetSets ParseTargetSets(
    std::span<const std::string_view> lines);

}  // namespace tovalu

#endif  // TOVALU_CONVERT_TARGET_SETS_H_
