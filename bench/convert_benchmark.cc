// ConvertProcedure's work on a foreign set of 20,000 channels, 10,000
// transponders and 1,500 satellites, beside two baselines in the same run:
// the floor (the record copies the conversion makes) and the transponder
// rebuild's first-match search done as a linear scan. Prints the ratios of
// the CPU times (the work is single-threaded; wall time follows the load).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "benchmark_times.h"
#include "convert/conversion_settings.h"
#include "convert/conversion_work.h"
#include "convert/convert_procedure.h"
#include "convert/transponder_rebuild.h"
#include "editorinfo/working_folders.h"
#include "platform/system_platform.h"
#include "records/fixed_text.h"
#include "records/list_positions.h"
#include "records/record_copy.h"
#include "records/settings_layout.h"

namespace tovalu::bench {
namespace {

// Sizes of the foreign tables. Table indices start at 1 in the loops below.
constexpr int kChannels = 20000;
constexpr int kTransponders = 10000;
constexpr int kSatellites = 1500;
constexpr int kLists = 20;
// Lists move up and become providers: the driver's heavier paths.
constexpr int32_t kOptions = 0x0240;

// The foreign records, made once: settings record and host context.
struct ForeignRecords {
  // Both buffers start zeroed at their record sizes, so every field the constructor does not set
  // stays zero.
  std::vector<uint8_t> settings = std::vector<uint8_t>(SettingsRecord::kSize);
  std::vector<uint8_t> host = std::vector<uint8_t>(HostContext::kSize);

  ForeignRecords() {
    const SettingsRecordView<> s(settings.data());
    const auto satellites = s.Satellites();
    satellites.SetCount(kSatellites);
    // Satellite 0 is left unnamed. Positions cycle through -1800..1799; for example n = 1 gives 7
    // - 1800 = -1793 and n = 300 gives 2100 - 1800 = 300.
    for (int n = 1; n < kSatellites; ++n) {
      StoreFixedText("Sat " + std::to_string(n),
                     satellites[n].Bytes(satellite::kName));
      satellites[n].SetLowBits(satellite::kPosition, (n * 7) % 3600 - 1800);
    }
    const auto transponders = s.Transponders();
    transponders.SetCount(kTransponders);
    for (int t = 1; t <= kTransponders; ++t) {
      const Transponder tr = transponders[t];
      // Spreads transponders over satellites 1..1499; for example t = 1499 gives 1 + 0 = 1 and t =
      // 1500 gives 1 + 1 = 2.
      tr.SetLowBits(transponder::kSatelliteIndex, 1 + t % (kSatellites - 1));
      // Frequencies stay within 10700..12749, and symbol rates alternate between 22000 and 27500.
      tr.Set(transponder::kFrequency, 10700 + (t * 13) % 2050);
      tr.Set(transponder::kSymbolRate, 22000 + 5500 * (t % 2));
      tr.SetLowBits(transponder::kPolarisation, t % 2);
      tr.SetLowBits(transponder::kDeliverySystem, t % 3 == 0 ? 9 : 0);
    }
    const auto channels = s.Channels();
    channels.SetCount(kChannels);
    for (int n = 1; n <= kChannels; ++n) {
      const Channel c = channels[n];
      // Scatters channels over the transponders by a multiplier; for example n = 1 gives 1 + 7919
      // = 7920.
      const int t = 1 + (n * 7919) % kTransponders;
      const ConstTransponder tr = transponders[t];
      StoreFixedText(
          "\x05"
          "Channel " +
              std::to_string(n),
          c.Bytes(channel::kName));
      c.SetLowBits(channel::kTransponderIndex, t);
      c.Set(channel::kSatelliteIndex, tr.Get(transponder::kSatelliteIndex));
      // Copies the tuning from the chosen transponder but shifts the frequency by 0, 1 or 2. That
      // stays within the difference of 5 that the linear scan accepts.
      c.Set(channel::kFrequency, tr.Get(transponder::kFrequency) + n % 3);
      c.SetLowBits(channel::kSymbolRate, tr.Get(transponder::kSymbolRate));
      c.Set(channel::kPolarisation, tr.Get(transponder::kPolarisation));
      c.SetLowBits(channel::kServiceType, n % 5 == 0 ? 2 : 1);
      c.SetLowBits(channel::kProviderIndex, 1 + n % 50);
      // Only every fourth channel gets a direct list position; for n = 4 the call receives list 5
      // and position 4.
      if (n % 4 == 0) SetDirectListPosition(c, 1 + n % kLists, n);
    }
    s.FavouriteLists().SetCount(kLists);
    s.Providers().SetCount(50);
    s.Set(settings_record::kConversionOptions, kOptions);
    const HostContextView<> h(host.data());
    h.HostInformation().Set(host_information::kHostBuild, 250);
    // The host record is filled from the finished settings record last, after its build field has
    // been set.
    CopySettingsToHost(h, s);
  }
};

// Built on the first call and never deleted, so it is not destroyed at exit. Every Work copies its
// bytes from this one object.
const ForeignRecords& Foreign() {
  static const ForeignRecords* records = new ForeignRecords;
  return *records;
}

ConversionSettings Settings() {
  ConversionSettings s;
  const std::string_view lines[] = {"PossibleServiceTypes=1, 2, $19",
                                    "PossibleDVBTypes=0, 9"};
  s.sets = ParseTargetSets(lines);
  s.keep_tuned_channels = 1;
  s.genre_bound = 10;
  s.keep_byte117 = 1;
  s.list_count_bound = 100;
  // The channel bound equals the number of channels in the foreign set.
  s.channel_bound = kChannels;
  s.provider_bound = 1000;
  s.highest_list_position = 65535;
  s.free_slots_above_count = 1;
  s.highest_free_slot = 254;
  s.copy_group_names = 1;
  return s;
}

// Created on every call. Both folders point at the same directory, with a trailing '/'.
WorkingFolders Folders() {
  const auto folder = std::filesystem::temp_directory_path() / "tovalu_bench";
  std::filesystem::create_directories(folder);
  WorkingFolders folders;
  folders.TempFolder = folders.AppDataFolder = folder.string() + "/";
  return folders;
}

// Private copies of the foreign records. The timed calls write through the views, so Reset brings
// the bytes back before each iteration.
class Work {
 public:
  Work() : settings_(Foreign().settings), host_(Foreign().host) {}
  void Reset() {
    std::memcpy(settings_.data(), Foreign().settings.data(), settings_.size());
    std::memcpy(host_.data(), Foreign().host.data(), host_.size());
  }
  // Each call makes a fresh view over the same private buffer.
  SettingsRecordView<> settings() {
    return SettingsRecordView<>(settings_.data());
  }
  HostContextView<> host() { return HostContextView<>(host_.data()); }

 private:
  std::vector<uint8_t> settings_, host_;
};

void BM_Floor(benchmark::State& state) {
  Work work;
  // No Reset is needed: each iteration only copies between the same two buffers. ClobberMemory
  // keeps the copies from being optimised away.
  for (auto _ : state) {
    CopyHostToSettings(work.host(), work.settings());
    CopySettingsToHost(work.host(), work.settings());
    CopySettingsToHost(work.host(), work.settings());
    benchmark::ClobberMemory();
  }
}

void BM_Conversion(benchmark::State& state) {
  Work work;
  const ConversionSettings settings = Settings();
  const WorkingFolders folders = Folders();
  // All three callbacks are empty, so anything the conversion reports through them costs nothing
  // here.
  ConversionHost io{SystemPlatform(), folders, [](const char*) {},
                    [](HostContextView<>) {}, [](const std::string&) {}};
  for (auto _ : state) {
    // The memcpy of both records is excluded from the measured time.
    state.PauseTiming();
    work.Reset();
    state.ResumeTiming();
    // 250 matches the host build stored in ForeignRecords.
    ConvertSettings(work.host(), work.settings(), 250, 1, settings, io);
    benchmark::ClobberMemory();
  }
  // Read after the last iteration, so the counters show the counts as the conversion left them.
  state.counters["channels"] = work.settings().Channels().Count();
  state.counters["transponders"] = work.settings().Transponders().Count();
}

void BM_Rebuild(benchmark::State& state) {
  Work work;
  const ConversionSettings settings = Settings();
  for (auto _ : state) {
    state.PauseTiming();
    work.Reset();
    state.ResumeTiming();
    RebuildTransponders(work.settings(), settings, 1);
    benchmark::ClobberMemory();
  }
}

// The rebuild's search as the straightforward scan over the table, with the
// same appends: the version the hash replaces.
void BM_RebuildLinearSearch(benchmark::State& state) {
  Work work;
  for (auto _ : state) {
    state.PauseTiming();
    work.Reset();
    state.ResumeTiming();
    const auto channels = work.settings().Channels();
    const auto transponders = work.settings().Transponders();
    // Count() is read again on every step because appends below raise it. A match of 0 means none,
    // since indices start at 1.
    for (std::size_t n = 1; n <= channels.ClampedCount(); ++n) {
      const Channel c = channels[n];
      std::size_t match = 0;
      // The loop condition stops the scan at the first match. For example, channel frequency 11002
      // against transponder 11000 differs by 2, which is within 5.
      for (std::size_t t = 1; t <= transponders.Count() && match == 0; ++t) {
        const ConstTransponder tr = transponders[t];
        if (tr.Get(transponder::kSatelliteIndex) ==
                c.Get(channel::kSatelliteIndex) &&
            std::abs(tr.Get(transponder::kFrequency) -
                     c.Get(channel::kFrequency)) <= 5 &&
            std::abs(tr.Get(transponder::kSymbolRate) -
                     c.Get(channel::kSymbolRate)) <= 5 &&
            tr.Get(transponder::kPolarisation) ==
                c.Get(channel::kPolarisation) &&
            tr.Get(transponder::kDeliverySystem) ==
                c.Get(channel::kDeliverySystem)) {
          match = t;
        }
      }
      // Without a match, a new transponder is added by raising the count to Count + 1 and pointing
      // the channel at it. At kMaxTransponders the channel keeps index 0.
      if (match == 0 && transponders.Count() < kMaxTransponders) {
        match = transponders.Count() + 1u;
        transponders.SetCount(static_cast<uint16_t>(match));
      }
      c.SetLowBits(channel::kTransponderIndex, match);
    }
    benchmark::ClobberMemory();
  }
}

BENCHMARK(BM_Floor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Conversion)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Rebuild)->Unit(benchmark::kMillisecond);
// Fixed at two iterations: one pass may compare up to 20,000 channels with a growing table of
// 10,000 or more transponders.
BENCHMARK(BM_RebuildLinearSearch)->Unit(benchmark::kMillisecond)->Iterations(2);

// The conversion beside its floor, and the rebuild beside its linear search.
void PrintRatios(const TimeKeepingReporter& times) {
  // Prints a line only when both benchmarks ran; a filter selecting just one prints nothing. For
  // example, conversion 30 ms over floor 2 ms prints 15.0 x.
  const auto floor = times.Find("BM_Floor");
  const auto conversion = times.Find("BM_Conversion");
  if (floor && conversion) {
    std::printf("conversion %.1f ms = %.1f x the floor (%.2f ms)\n",
                conversion->cpu, conversion->cpu / floor->cpu, floor->cpu);
  }
  const auto rebuild = times.Find("BM_Rebuild");
  const auto linear = times.Find("BM_RebuildLinearSearch");
  if (rebuild && linear) {
    std::printf(
        "rebuild %.1f ms; its search as a linear scan %.1f ms = %.1f x\n",
        rebuild->cpu, linear->cpu, linear->cpu / rebuild->cpu);
  }
}

}  // namespace
}  // namespace tovalu::bench

int main(int argc, char** argv) {
  return tovalu::bench::RunBenchmarks(argc, argv, tovalu::bench::PrintRatios);
}
