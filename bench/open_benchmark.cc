// ExportOpenFile on generated sets, beside three baselines in the same run:
// the floor (reading and splitting the same files and clearing the settings
// record), the floor with the combined work copy written as the open writes
// it, and the same open with its lookups as linear searches. Prints the
// ratios at the end, of real and of CPU time (writing the work copy makes the
// real time wait for the disk).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "benchmark_times.h"
#include "document/document_reader.h"
#include "document/document_set.h"
#include "document/line_split.h"
#include "platform/fresh_file.h"
#include "platform/system_platform.h"
#include "plugin/plugin.h"
#include "records/record_copy.h"
#include "set_generator.h"
#include "testing/in_process_host.h"

namespace tovalu::bench {
namespace {

constexpr int32_t kWorkCopy = 9;
constexpr int64_t kSizes[] = {2000, 20000};

// The TV file of a generated set of `channels` items, written once.
const std::string& SetPath(int64_t channels) {
  static std::map<int64_t, std::string> paths;
  auto [entry, added] = paths.try_emplace(channels);
  if (added) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "tovalu_bench";
    std::filesystem::create_directories(folder);
    const std::string base =
        (folder / ("set" + std::to_string(channels))).string();
    SetShape shape;
    shape.channels = static_cast<int>(channels);
    shape.transponders = static_cast<int>(channels / 2);
    const GeneratedSet set = GenerateSet(shape);
    std::ofstream(base + ".tvtpp", std::ios::binary) << set.tv;
    std::ofstream(base + ".rdtpp", std::ios::binary) << set.radio;
    std::ofstream(base + ".lktpp", std::ios::binary) << set.links;
    entry->second = base + ".tvtpp";
  }
  return entry->second;
}

// A host with its records and a started plug-in.
class Host : public testing_support::InProcessHost {
 public:
  Host() : InProcessHost(SystemPlatform()) {}
  bool Open(const std::string& path) {
    return InProcessHost::Open(path, kWorkCopy);
  }
};

// The floor's work: the three files read and split into lines, and the
// settings record cleared. With `work_copy`, the files are also written as
// the open writes its work copy: the generated files end every line in CR LF,
// so they are their own text there.
void RunFloor(benchmark::State& state, const std::string* work_copy) {
  const std::string& path = SetPath(state.range(0));
  Platform& platform = SystemPlatform();
  std::vector<uint8_t> record(SettingsRecord::kSize);
  for (auto _ : state) {
    const std::string tv = *platform.ReadWholeFile(path);
    const std::string radio =
        *platform.ReadWholeFile(ChangeExtension(path, ".rdtpp"));
    const std::string links =
        *platform.ReadWholeFile(ChangeExtension(path, ".lktpp"));
    std::vector<std::string_view> lines;
    lines.reserve((tv.size() + radio.size() + links.size()) / 30);
    SplitLines(tv, lines);
    SplitLines(radio, lines);
    SplitLines(links, lines);
    std::memset(record.data(), 0, record.size());
    if (work_copy != nullptr) {
      const std::string_view pieces[] = {tv, "RadioFile\r\n", radio,
                                         "IpFile\r\n", links};
      FreshFile file(platform, *work_copy);
      file.Write(pieces);
      file.PutInPlace();
    }
    benchmark::DoNotOptimize(lines.data());
    benchmark::DoNotOptimize(record.data());
    benchmark::ClobberMemory();
  }
}

void BM_Floor(benchmark::State& state) { RunFloor(state, nullptr); }

void BM_FloorWithWorkCopy(benchmark::State& state) {
  const std::string work_copy =
      (std::filesystem::temp_directory_path() / "tovalu_bench" / "floor.tmp")
          .string();
  RunFloor(state, &work_copy);
}

void BM_ExportOpenFile(benchmark::State& state) {
  const std::string& path = SetPath(state.range(0));
  Host host;
  for (auto _ : state) {
    if (!host.Open(path)) {
      state.SkipWithError("the generated set did not open");
      break;
    }
    state.PauseTiming();
    host.FreeUrlList();
    state.ResumeTiming();
  }
  state.counters["channels"] = static_cast<double>(
      host.settings().Channels().Count());
  state.counters["transponders"] = static_cast<double>(
      host.settings().Transponders().Count());
}

// The open's steps with linear lookups: load, read, work copy, hand-over.
void BM_OpenWithLinearLookups(benchmark::State& state) {
  const std::string& path = SetPath(state.range(0));
  Host host;
  Platform& platform = SystemPlatform();
  const std::string work_copy =
      WorkCopyPath(host.plugin().working_folders().TempFolder, kWorkCopy);
  std::vector<uint8_t> scratch(SettingsRecord::kSize);
  BackCopyFields fields;
  fields.modulation = true;
  fields.delivery_system = true;
  for (auto _ : state) {
    const DocumentSet set = LoadDocumentFiles(platform, path);
    const ReadOutcome outcome =
        ReadDocumentSet(set.lines(), SettingsRecordView<>(scratch.data()),
                        fields, LookupMode::kLinear);
    std::string storage;
    FreshFile file(platform, work_copy);
    file.Write(set.CombinedPieces(storage));
    file.PutInPlace();
    std::memcpy(host.settings_bytes().data(), scratch.data(), scratch.size());
    CopySettingsToHost(host.host(), host.settings());
    benchmark::DoNotOptimize(outcome.transponder_keys.data());
  }
}

void Sizes(benchmark::internal::Benchmark* benchmark) {
  for (const int64_t size : kSizes) benchmark->Arg(size);
  benchmark->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_Floor)->Apply(Sizes);
BENCHMARK(BM_FloorWithWorkCopy)->Apply(Sizes);
BENCHMARK(BM_ExportOpenFile)->Apply(Sizes);
BENCHMARK(BM_OpenWithLinearLookups)->Apply(Sizes)->Iterations(3);

// For each size: the open beside the two floors and the linear-lookup version,
// in real and in CPU time.
void PrintRatios(const TimeKeepingReporter& times) {
  for (const int64_t size : kSizes) {
    const auto find = [&](const std::string& name) {
      return times.Find(name + '/' + std::to_string(size));
    };
    const auto floor = find("BM_Floor");
    const auto copy = find("BM_FloorWithWorkCopy");
    const auto open = find("BM_ExportOpenFile");
    const auto linear = find("BM_OpenWithLinearLookups");
    if (!floor || !open) continue;
    for (const bool cpu : {false, true}) {
      const auto time = [cpu](const Times& t) { return cpu ? t.cpu : t.real; };
      std::printf(
          "%6lld channels, %s: open %.2f ms = %.2f x the floor (%.2f ms)",
          static_cast<long long>(size), cpu ? "CPU " : "real", time(*open),
          time(*open) / time(*floor), time(*floor));
      if (copy) {
        std::printf(" = %.2f x the floor with the work copy (%.2f ms)",
                    time(*open) / time(*copy), time(*copy));
      }
      if (linear) {
        std::printf("; linear lookups %.2f ms = %.1f x the open", time(*linear),
                    time(*linear) / time(*open));
      }
      std::printf("\n");
    }
  }
}

}  // namespace
}  // namespace tovalu::bench

int main(int argc, char** argv) {
  return tovalu::bench::RunBenchmarks(argc, argv, tovalu::bench::PrintRatios);
}
