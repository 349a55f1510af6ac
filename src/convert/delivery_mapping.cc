/*
 * Rewrites the delivery-system and modulation codes in a settings record's transponder and channel
 * tables. MapS2ToS turns each record whose code passes IsS2Code into DVB-S, mapping its modulation
 * through kS2ToS. RelabelDeliverySystems works only on codes the `accepted` set lacks. Through the
 * shared private Relabel, it moves them from 9 to 8, or from 3 and 8 to 9, using kToPsk8 or kToS2.
 * The three tables are ModulationMap constants built at compile time; neither function keeps state
 * beyond the settings view and the accepted set.
 */
#include "convert/delivery_mapping.h"

#include <array>
#include <optional>

namespace tovalu {
namespace {

// A modulation table: pairs (from, to); codes not listed map to `other`, or
// stay when `other` is empty.
struct ModulationMap {
  // There is one slot for each byte value, so any uint8_t code indexes it without a range check.
  // An empty slot means the code is not listed.
  std::array<std::optional<uint8_t>, 256> to{};
  // When this holds a value, every unlisted code becomes that value (kS2ToS uses 0). When it is
  // empty, unlisted codes stay as they are (kToPsk8, kToS2).
  std::optional<uint8_t> other;

  constexpr ModulationMap(
      std::initializer_list<std::pair<uint8_t, uint8_t>> pairs,
      std::optional<uint8_t> other_value)
      : other(other_value) {
    // A `from` code listed twice keeps its last target.
    for (const auto& [from, target] : pairs) to[from] = target;
  }
  constexpr uint8_t operator()(uint8_t modulation) const {
    if (to[modulation]) return *to[modulation];
    // Example: kS2ToS(46) is 7 from the table, kS2ToS(45) is 0 from `other`, and kToS2(5) stays 5.
    return other ? *other : modulation;
  }
};

constexpr ModulationMap kS2ToS({{16, 51},
                                {25, 51},
                                {17, 3},
                                {26, 3},
                                {41, 3},
                                {18, 4},
                                {27, 4},
                                {42, 4},
                                {19, 6},
                                {29, 6},
                                {44, 6},
                                {20, 47},
                                {30, 47},
                                {21, 52},
                                {31, 52},
                                {24, 2},
                                {40, 2},
                                {28, 43},
                                {46, 7}},
                               0);
// DVB-S2 (9) to the 8PSK code 8.
constexpr ModulationMap kToPsk8({{40, 0},
                                 {43, 0},
                                 {41, 17},
                                 {42, 18},
                                 {44, 19},
                                 {47, 20},
                                 {51, 16},
                                 {52, 21}},
                                std::nullopt);
// Codes 3 and 8 to DVB-S2 (9).
constexpr ModulationMap kToS2({{16, 51},
                               {25, 51},
                               {17, 41},
                               {26, 41},
                               {18, 42},
                               {27, 42},
                               {19, 44},
                               {29, 44},
                               {20, 47},
                               {30, 47},
                               {21, 52},
                               {31, 52},
                               {24, 40},
                               {28, 43}},
                              std::nullopt);

bool IsS2Code(uint8_t system) {
  return system == 3 || system == 8 || system == 9 || system == 13 ||
         system == 14;
}

// Relabels one record's delivery system and modulation; true when 9 became 8.
template <typename Record, typename SystemField, typename ModulationField>
bool Relabel(Record record, SystemField system_field,
             ModulationField modulation_field, const CodeSet& accepted) {
  // A system already in `accepted` is left alone, modulation included, and counts as no 9-to-8
  // change.
  const uint8_t system = record.Get(system_field);
  if (accepted.test(system)) return false;
  const uint8_t modulation = record.Get(modulation_field);
  // This branch comes first and is the only one that returns true. A 3 with both 8 and 9 accepted
  // fails its test and becomes 9 below.
  if (system == kDvbS2 && accepted.test(kDvbS2Psk8)) {
    record.Set(system_field, kDvbS2Psk8);
    record.Set(modulation_field, kToPsk8(modulation));
    return true;
  }
  if ((system == kDvbS2Variant3 || system == kDvbS2Psk8) &&
      accepted.test(kDvbS2)) {
    record.Set(system_field, kDvbS2);
    record.Set(modulation_field, kToS2(modulation));
  }
  // Any other system outside `accepted` stays unchanged, as do 3 and 8 when 9 is not accepted.
  return false;
}

}  // namespace

uint8_t S2ToSModulation(uint8_t modulation) { return kS2ToS(modulation); }

void MapS2ToS(SettingsRecordView<> settings) {
  const auto channels = settings.Channels();
  // The tables are numbered from 1 up to ClampedCount.
  for (std::size_t n = 1; n <= channels.ClampedCount(); ++n) {
    const Channel c = channels[n];
    if (IsS2Code(c.Get(channel::kDeliverySystem))) {
      c.Set(channel::kDeliverySystem, kDvbS);
      c.Set(channel::kModulation, kS2ToS(c.Get(channel::kModulation)));
    }
    // This sits outside the if, so Byte73 becomes 254 on each channel, S2 or not.
    c.Set(channel::kByte73, 254);
  }
  const auto transponders = settings.Transponders();
  for (std::size_t t = 1; t <= transponders.ClampedCount(); ++t) {
    const Transponder tr = transponders[t];
    if (IsS2Code(tr.Get(transponder::kDeliverySystem))) {
      tr.Set(transponder::kDeliverySystem, kDvbS);
      tr.Set(transponder::kModulation,
             kS2ToS(tr.Get(transponder::kModulation)));
    }
  }
}

bool RelabelDeliverySystems(SettingsRecordView<> settings,
                            const CodeSet& accepted) {
  // An empty set returns before any record is read, so nothing is relabelled; the test with
  // CodeSet() relies on this.
  if (accepted.none()) return false;
  bool made_psk8 = false;
  const auto transponders = settings.Transponders();
  for (std::size_t t = 1; t <= transponders.ClampedCount(); ++t) {
    // `|=` still evaluates Relabel for every record, so later records are relabelled even after
    // one has reported true.
    made_psk8 |= Relabel(transponders[t], transponder::kDeliverySystem,
                         transponder::kModulation, accepted);
  }
  const auto channels = settings.Channels();
  for (std::size_t n = 1; n <= channels.ClampedCount(); ++n) {
    const Channel c = channels[n];
    // Channels whose service type is kTvMarkerType or above keep their codes, even when their
    // transponder was relabelled above.
    if (c.Get(channel::kServiceType) >= kTvMarkerType) continue;
    made_psk8 |=
        Relabel(c, channel::kDeliverySystem, channel::kModulation, accepted);
  }
  return made_psk8;
}

}  // namespace tovalu
