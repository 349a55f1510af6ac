// For the conversion's tests: a host context and a settings record on the
// heap, with builders for the foreign satellites, transponders and channels.
#ifndef TOVALU_CONVERT_FOREIGN_SET_TEST_SUPPORT_H_
#define TOVALU_CONVERT_FOREIGN_SET_TEST_SUPPORT_H_

#include <cstdint>
#include <string>
#include <vector>

#include "hostrt/host_address.h"
#include "records/fixed_text.h"
#include "records/record_copy.h"
#include "records/settings_layout.h"

namespace tovalu::testing_support {

// The tuning values a transponder match looks at. A channel's `key` is its
// own KeyValue; the transponder it looks for carries key + 1.
struct Tuning {
  // The defaults give satellite 1 at 11000 and 27500 with every other value 0, so a test sets only
  // what it compares.
  uint16_t satellite = 1;
  int32_t frequency = 11000;
  int32_t symbol_rate = 27500;
  uint8_t polarisation = 0;
  uint8_t system = 0;
  uint8_t modulation = 0;
  int32_t key = 0;
  uint16_t network_word = 0;
  uint16_t stream_word = 0;
  uint8_t extra = 0;
  uint8_t keep_tuning = 0;  // channels only
};

// Owns a zeroed host-context buffer and a zeroed settings-record buffer. The views from host(),
// settings(), channel() and the like write straight into them. The Add methods append a record one
// past the current count and return its 1-based number.
class ForeignSet {
 public:
  // Both vectors start as zeros of the record sizes. The host information then points at the
  // settings buffer through the host address registered for it.
  ForeignSet() : host_(HostContext::kSize), settings_(SettingsRecord::kSize) {
    const auto information = host().HostInformation();
    information.Set(host_information::kHostBuild, 250);
    information.Set(host_information::kLanguageValid, 99);
    information.Set(host_information::kSettingsPointer,
                    hostrt::HostAddressOf(settings_.data()));
  }
  // Releases the address registered in the constructor. settings_ is never resized, so its data()
  // stays the registered address for the object's life.
  ~ForeignSet() { hostrt::ForgetHostAddress(settings_.data()); }
  // Copying is deleted because a copy's host information would still hold this object's settings
  // address, and both destructors would release it.
  ForeignSet(const ForeignSet&) = delete;
  ForeignSet& operator=(const ForeignSet&) = delete;

  HostContextView<> host() { return HostContextView<>(host_.data()); }
  SettingsRecordView<> settings() {
    return SettingsRecordView<>(settings_.data());
  }
  Channel channel(std::size_t n) { return settings().Channels()[n]; }
  Transponder transponder(std::size_t n) {
    return settings().Transponders()[n];
  }
  Satellite satellite(std::size_t n) { return settings().Satellites()[n]; }

  uint16_t AddSatellite(const std::string& name, int16_t position,
                        uint8_t kind = 0) {
    const auto satellites = settings().Satellites();
    // The new record number is one past the current count. SetCount makes it part of the table
    // before its fields are written.
    const auto n = static_cast<uint16_t>(satellites.Count() + 1);
    satellites.SetCount(n);
    const Satellite s = satellites[n];
    // Writes the name as fixed text into the satellite's name bytes.
    StoreFixedText(name, s.Bytes(satellite::kName));
    s.Set(satellite::kPosition, position);
    s.Set(satellite::kSatelliteKind, kind);
    return n;
  }

  uint16_t AddTransponder(uint16_t satellite, int32_t frequency,
                          int32_t symbol_rate, uint8_t polarisation = 0,
                          uint8_t system = 0) {
    const auto transponders = settings().Transponders();
    const auto n = static_cast<uint16_t>(transponders.Count() + 1);
    transponders.SetCount(n);
    const Transponder t = transponders[n];
    t.Set(transponder::kSatelliteIndex, satellite);
    t.Set(transponder::kFrequency, frequency);
    t.Set(transponder::kSymbolRate, symbol_rate);
    t.Set(transponder::kPolarisation, polarisation);
    // Only these five values are set. Modulation and the other tuning fields keep what the slot
    // holds, which is zero in a fresh set.
    t.Set(transponder::kDeliverySystem, system);
    return n;
  }

  // A channel tuned like transponder `t` (0: none), on satellite `satellite`.
  uint16_t AddChannel(const std::string& name, uint16_t satellite, uint16_t t,
                      uint8_t service_type = 1) {
    const auto channels = settings().Channels();
    const auto n = static_cast<uint16_t>(channels.Count() + 1);
    channels.SetCount(n);
    const Channel c = channels[n];
    c.Clear();  // a slot may hold what an earlier conversion left in it
    StoreFixedText(name, c.Bytes(channel::kName));
    c.Set(channel::kSatelliteIndex, satellite);
    c.Set(channel::kTransponderIndex, t);
    c.Set(channel::kServiceType, service_type);
    // With t of 0 the tuning fields stay as Clear left them.
    if (t != 0) {
      const ConstTransponder tr = transponder(t);
      c.Set(channel::kFrequency, tr.Get(transponder::kFrequency));
      // The symbol rate goes in through SetLowBits rather than Set.
      c.SetLowBits(channel::kSymbolRate, tr.Get(transponder::kSymbolRate));
      c.Set(channel::kPolarisation, tr.Get(transponder::kPolarisation));
      // The delivery system is copied but not the modulation, so the relabel tests set the channel
      // modulation themselves.
      c.Set(channel::kDeliverySystem, tr.Get(transponder::kDeliverySystem));
    }
    return n;
  }

  // Builds the transponder through the positional overload, then sets the fields that overload
  // leaves out.
  uint16_t AddTransponder(const Tuning& tuning) {
    const uint16_t n =
        AddTransponder(tuning.satellite, tuning.frequency, tuning.symbol_rate,
                       tuning.polarisation, tuning.system);
    const Transponder t = transponder(n);
    t.Set(transponder::kModulation, tuning.modulation);
    t.Set(transponder::kKeyValue, tuning.key);
    t.Set(transponder::kNetworkWord, tuning.network_word);
    t.Set(transponder::kStreamWord, tuning.stream_word);
    t.Set(transponder::kSystemExtra, tuning.extra);
    return n;
  }

  // A channel on no transponder with tuning values of its own.
  uint16_t AddChannel(const Tuning& tuning) {
    // Goes through the named overload with transponder 0, so nothing is copied from a transponder
    // and every tuning value comes from `tuning`.
    const uint16_t n = AddChannel("Tuned", tuning.satellite, 0);
    const Channel c = channel(n);
    c.Set(channel::kFrequency, tuning.frequency);
    c.SetLowBits(channel::kSymbolRate, tuning.symbol_rate);
    c.Set(channel::kPolarisation, tuning.polarisation);
    c.Set(channel::kDeliverySystem, tuning.system);
    c.Set(channel::kModulation, tuning.modulation);
    c.Set(channel::kKeyValue, tuning.key);
    c.Set(channel::kNetworkWord, tuning.network_word);
    c.Set(channel::kStreamWord, tuning.stream_word);
    c.Set(channel::kSystemExtra, tuning.extra);
    c.Set(channel::kKeepTuning, tuning.keep_tuning);
    return n;
  }

  // Reads back the stored fixed-text name, for example "Tuned" for channels made from a Tuning.
  std::string ChannelName(std::size_t n) {
    return ReadFixedText(channel(n).Bytes(channel::kName));
  }

  // Hands the settings record's tables to the host as an open does.
  void Publish() { CopySettingsToHost(host(), settings()); }

 private:
  // host_ is declared first, so it is built before the constructor body reads it. Neither vector
  // changes size afterwards.
  std::vector<uint8_t> host_;      // 4.5 MB
  std::vector<uint8_t> settings_;  // 10.9 MB
};

}  // namespace tovalu::testing_support

#endif  // TOVALU_CONVERT_FOREIGN_SET_TEST_SUPPORT_H_
