// The transponder build keeps the key list as the format defines it (the keys
// are the line list afterwards); a hash map over it gives the first match.
#include "document/transponder_build.h"

#include <algorithm>
#include <string_view>

#include "document/first_match_index.h"
#include "plugin/fixed_text.h"

namespace tovalu {
namespace {

constexpr uint8_t kInternetLink = 12;  // DeliverySystem
constexpr uint16_t kTransponderSlots = 10000;

// Appends `value` in decimal with at least `digits` digits (after any sign),
// as printf's "%0.<digits>d" does.
void AppendDecimal(std::string& out, int64_t value, int digits) {
  char buffer[24];
  char* end = buffer + sizeof buffer;
  char* p = end;
  uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value)
                                 : static_cast<uint64_t>(value);
  do {
    *--p = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  while (end - p < digits) *--p = '0';
  if (value < 0) *--p = '-';
  out.append(p, end);
}

// Appends a 16-bit value as four lower-case hexadecimal digits ("%0.4x").
void AppendHex16(std::string& out, uint16_t value) {
  constexpr char kDigits[] = "0123456789abcdef";
  for (int shift = 12; shift >= 0; shift -= 4) {
    out += kDigits[(value >> shift) & 0xF];
  }
}

void AppendKey(std::string& out, ConstChannel channel) {
  AppendDecimal(out, channel.Get(channel::kSatelliteIndex), 3);
  AppendDecimal(out, channel.Get(channel::kKeyValue), 2);
  AppendDecimal(out, channel.Get(channel::kFrequency), 5);
  AppendDecimal(out, channel.Get(channel::kSymbolRate), 5);
  AppendDecimal(out, channel.Get(channel::kModulation), 2);
  AppendDecimal(out, channel.Get(channel::kPolarisation), 2);
  AppendHex16(out, channel.Get(channel::kNetworkWord));
  AppendHex16(out, channel.Get(channel::kStreamWord));
}

void StoreTransponder(Transponder t, ConstChannel channel) {
  t.Clear();
  t.Set(transponder::kFrequency, channel.Get(channel::kFrequency));
  t.Set(transponder::kSymbolRate, channel.Get(channel::kSymbolRate));
  t.Set(transponder::kNetworkWord, channel.Get(channel::kNetworkWord));
  t.Set(transponder::kStreamWord, channel.Get(channel::kStreamWord));
  t.Set(transponder::kPolarisation, channel.Get(channel::kPolarisation));
  t.Set(transponder::kModulation, channel.Get(channel::kModulation));
  t.Set(transponder::kSatelliteIndex, channel.Get(channel::kSatelliteIndex));
  t.Set(transponder::kPlpId, channel.Get(channel::kPlpId));
  t.Set(transponder::kDeliverySystem, channel.Get(channel::kDeliverySystem));
  t.Set(transponder::kKeepTuning, channel.Get(channel::kKeepTuning));
  t.Set(transponder::kKeyValue, channel.Get(channel::kKeyValue));
}

std::size_t ChannelsToVisit(SettingsRecordView<> settings) {
  return settings.Channels().ClampedCount();
}

}  // namespace

std::string TransponderKey(ConstChannel channel) {
  std::string key;
  AppendKey(key, channel);
  return key;
}

std::vector<std::string> BuildTransponders(SettingsRecordView<> settings,
                                           LookupMode mode) {
  const auto channels = settings.Channels();
  const auto transponders = settings.Transponders();
  const std::size_t count = ChannelsToVisit(settings);
  std::vector<std::string> keys;
  keys.reserve(count);  // the views below stay valid: no reallocation
  FirstMatchIndex<std::string_view> numbers(mode);
  numbers.Reserve(count);
  transponders.SetCount(0);
  std::string key;
  for (std::size_t n = 1; n <= count; ++n) {
    const Channel channel = channels[n];
    if (channel.Get(channel::kDeliverySystem) == kInternetLink) continue;
    key.clear();
    AppendKey(key, channel);
    if (const uint16_t* known = numbers.Find(std::string_view(key))) {
      channel.Set(channel::kTransponderIndex, *known);
      continue;
    }
    const auto number = static_cast<uint16_t>(keys.size() + 1);
    StoreTransponder(transponders[std::min(number, kTransponderSlots)],
                     channel);
    transponders.SetCount(number);
    channel.Set(channel::kTransponderIndex, number);
    keys.push_back(key);
    numbers.Add(keys.back(), number);
  }
  return keys;
}

void CopyFrequencyFractions(SettingsRecordView<> settings) {
  const auto channels = settings.Channels();
  const auto transponders = settings.Transponders();
  const std::size_t count = ChannelsToVisit(settings);
  for (std::size_t n = 1; n <= count; ++n) {
    const Channel channel = channels[n];
    const uint16_t number = channel.Get(channel::kTransponderIndex);
    if (number == 0 || number > kTransponderSlots) continue;
    transponders[number].Set(transponder::kFrequencyFraction,
                             channel.Get(channel::kFrequencyFraction));
  }
}

std::string CopyTransponderData(SettingsRecordView<> settings,
                                const BackCopyFields& fields) {
  const auto channels = settings.Channels();
  const auto transponders = settings.Transponders();
  const std::size_t count = ChannelsToVisit(settings);
  std::string problem;
  for (std::size_t n = 1; n <= count; ++n) {
    const Channel channel = channels[n];
    if (channel.Get(channel::kKeepTuning) != 0 ||
        channel.Get(channel::kDeliverySystem) == kInternetLink) {
      continue;
    }
    const uint16_t number = channel.Get(channel::kTransponderIndex);
    if (!IsTransponderIndex(number)) {
      problem = "Channel " + std::to_string(n) +
                " makes some problems, please sent me your settings and this "
                "channel number by email";
      continue;
    }
    const uint8_t service_type = channel.Get(channel::kServiceType);
    if (service_type == 254 || service_type == 255) continue;
    const ConstTransponder t = transponders[number];
    channel.Set(channel::kFrequency, t.Get(transponder::kFrequency));
    channel.Set(channel::kSymbolRate,
                static_cast<uint16_t>(t.Get(transponder::kSymbolRate)));
    channel.Set(channel::kPolarisation, t.Get(transponder::kPolarisation));
    if (fields.stream_word) {
      channel.Set(channel::kStreamWord, t.Get(transponder::kStreamWord));
    }
    if (fields.network_word) {
      channel.Set(channel::kNetworkWord, t.Get(transponder::kNetworkWord));
    }
    if (fields.modulation) {
      channel.Set(channel::kModulation, t.Get(transponder::kModulation));
    }
    if (fields.delivery_system) {
      if (const uint8_t system = t.Get(transponder::kDeliverySystem)) {
        channel.Set(channel::kDeliverySystem, system);
      }
      if (const uint8_t extra = t.Get(transponder::kSystemExtra)) {
        channel.Set(channel::kSystemExtra, extra);
      }
    }
    channel.Set(channel::kSatelliteIndex, t.Get(transponder::kSatelliteIndex));
  }
  return problem;
}

}  // namespace tovalu
