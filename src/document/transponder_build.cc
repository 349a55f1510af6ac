// The transponder build keeps the key list as the format defines it (the keys
// are the line list afterwards); hashed, it looks keys up packed into two
// integers where their fields fit the key's widths, which is the common case.
#include "document/transponder_build.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "document/document_texts.h"
#include "document/first_match_index.h"
#include "document/value_codes.h"
#include "records/fixed_text.h"

namespace tovalu {
namespace {

constexpr uint16_t kTransponderSlots = 10000;

// Writes `value` in decimal with at least `digits` digits (after any sign),
// as printf's "%0.<digits>d" does; returns the end of what it wrote.
char* PutDecimal(char* out, int64_t value, int digits) {
  char buffer[24];
  char* const end = buffer + sizeof buffer;
  char* p = end;
  uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value)
                                 : static_cast<uint64_t>(value);
  do {
    *--p = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  while (end - p < digits) *--p = '0';
  if (value < 0) *--p = '-';
  return std::copy(p, end, out);
}

// Writes a 16-bit value as four lower-case hexadecimal digits ("%0.4x").
char* PutHex16(char* out, uint16_t value) {
  constexpr char kDigits[] = "0123456789abcdef";
  for (int shift = 12; shift >= 0; shift -= 4) {
    *out++ = kDigits[(value >> shift) & 0xF];
  }
  return out;
}

void AppendKey(std::string& out, ConstChannel channel) {
  char key[64];  // the widest key takes 46 characters
  char* p = key;
  p = PutDecimal(p, channel.Get(channel::kSatelliteIndex), 3);
  p = PutDecimal(p, channel.Get(channel::kKeyValue), 2);
  p = PutDecimal(p, channel.Get(channel::kFrequency), 5);
  p = PutDecimal(p, channel.Get(channel::kSymbolRate), 5);
  p = PutDecimal(p, channel.Get(channel::kModulation), 2);
  p = PutDecimal(p, channel.Get(channel::kPolarisation), 2);
  p = PutHex16(p, channel.Get(channel::kNetworkWord));
  p = PutHex16(p, channel.Get(channel::kStreamWord));
  out.append(key, p);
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

// The key's fields when each fits its width in the key text. The text is
// then 27 characters long and its fields can be read back, so equal packed
// keys are equal texts and unequal ones unequal; a text of a key that does
// not pack is longer and so never equals one of a packed key.
struct PackedKey {
  uint64_t tuning;  // satellite, key value, frequency, symbol rate, ...
  uint32_t words;   // network word and stream word
  bool operator==(const PackedKey&) const = default;
};

struct PackedKeyHash {
  uint64_t operator()(const PackedKey& key) const {
    return MixBits(key.tuning ^ MixBits(key.words));
  }
};

std::optional<PackedKey> PackKey(ConstChannel channel) {
  const uint64_t satellite = channel.Get(channel::kSatelliteIndex);
  const int32_t key_value = channel.Get(channel::kKeyValue);
  const int32_t frequency = channel.Get(channel::kFrequency);
  const uint64_t modulation = channel.Get(channel::kModulation);
  const uint64_t polarisation = channel.Get(channel::kPolarisation);
  // The symbol rate and the two words always fit their 5 and 4 places.
  if (satellite > 999 || key_value < 0 || key_value > 99 || frequency < 0 ||
      frequency > 99999 || modulation > 99 || polarisation > 99) {
    return std::nullopt;
  }
  return PackedKey{satellite |
                       uint64_t{static_cast<uint32_t>(key_value)} << 10 |
                       uint64_t{static_cast<uint32_t>(frequency)} << 17 |
                       uint64_t{channel.Get(channel::kSymbolRate)} << 34 |
                       modulation << 50 | polarisation << 57,
                   uint32_t{channel.Get(channel::kNetworkWord)} |
                       uint32_t{channel.Get(channel::kStreamWord)} << 16};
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
  // Linear: the key texts. Hashed: packed keys, and the texts of the keys
  // that do not pack.
  FirstMatchIndex<std::string_view> texts(mode);
  FirstMatchIndex<PackedKey, PackedKeyHash> packed;
  if (mode == LookupMode::kHashed) {
    packed.Reserve(count);
  } else {
    texts.Reserve(count);
  }
  transponders.SetCount(0);
  std::string key;
  for (std::size_t n = 1; n <= count; ++n) {
    const Channel channel = channels[n];
    if (channel.Get(channel::kDeliverySystem) == kInternetLinkSystem) continue;
    const std::optional<PackedKey> packed_key =
        mode == LookupMode::kHashed ? PackKey(channel) : std::nullopt;
    const uint16_t* known = nullptr;
    if (packed_key) {
      known = packed.Find(*packed_key);
    } else {
      key.clear();
      AppendKey(key, channel);
      known = texts.Find(std::string_view(key));
    }
    if (known != nullptr) {
      channel.Set(channel::kTransponderIndex, *known);
      continue;
    }
    const auto number = static_cast<uint16_t>(keys.size() + 1);
    StoreTransponder(transponders[std::min(number, kTransponderSlots)],
                     channel);
    transponders.SetCount(number);
    channel.Set(channel::kTransponderIndex, number);
    if (packed_key) {
      key.clear();
      AppendKey(key, channel);
      keys.push_back(key);
      packed.Add(*packed_key, number);
    } else {
      keys.push_back(key);
      texts.Add(keys.back(), number);
    }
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
        channel.Get(channel::kDeliverySystem) == kInternetLinkSystem) {
      continue;
    }
    const uint16_t number = channel.Get(channel::kTransponderIndex);
    if (!IsTransponderIndex(number)) {
      problem = ProblemChannelMessage(n);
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
