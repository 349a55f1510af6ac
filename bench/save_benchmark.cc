// ExportSaveToFile on the generated 20,000-channel set (4,500 items written,
// 100 lists), beside the floor of writing the same three files' bytes in the
// same run. Prints the ratio at the end.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "benchmark_times.h"
#include "document/document_save.h"
#include "platform/system_platform.h"
#include "plugin/plugin.h"
#include "records/settings_layout.h"
#include "set_generator.h"
#include "testing/in_process_host.h"

namespace tovalu::bench {
namespace {

constexpr int32_t kWorkCopy = 11;
constexpr int kChannels = 20000;

const std::filesystem::path& Folder() {
  static const std::filesystem::path folder = [] {
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / "tovalu_save_bench";
    std::filesystem::create_directories(path);
    return path;
  }();
  return folder;
}

// A started plug-in that has opened the generated set; Restore() puts the
// settings record back as the open left it, so every save regroups afresh.
class OpenedSet {
 public:
  OpenedSet() : host_(SystemPlatform()) {
    SetShape shape;
    shape.channels = kChannels;
    shape.transponders = kChannels / 2;
    const GeneratedSet set = GenerateSet(shape);
    const std::string base = (Folder() / "in").string();
    std::ofstream(base + ".tvtpp", std::ios::binary) << set.tv;
    std::ofstream(base + ".rdtpp", std::ios::binary) << set.radio;
    std::ofstream(base + ".lktpp", std::ios::binary) << set.links;

    opened_ = host_.Open(base + ".tvtpp", kWorkCopy);
    host_.FreeUrlList();
    opened_settings_ = host_.settings_bytes();
  }

  bool opened() const { return opened_; }
  void Restore() {
    std::memcpy(host_.settings_bytes().data(), opened_settings_.data(),
                opened_settings_.size());
  }
  void Save(const std::string& target) { host_.Save(target, kWorkCopy); }

 private:
  testing_support::InProcessHost host_;
  std::vector<uint8_t> opened_settings_;
  bool opened_ = false;
};

OpenedSet& TheSet() {
  static OpenedSet set;
  return set;
}

void BM_ExportSaveToFile(benchmark::State& state) {
  OpenedSet& set = TheSet();
  if (!set.opened()) {
    state.SkipWithError("the generated set did not open");
    return;
  }
  const std::string target = (Folder() / "out.tvtpp").string();
  for (auto _ : state) {
    state.PauseTiming();
    set.Restore();
    state.ResumeTiming();
    set.Save(target);
  }
  std::size_t bytes = 0;
  for (const std::string& name : DocumentFileNames(target)) {
    bytes += std::filesystem::file_size(name);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}

// Writing the bytes of the saved files, and nothing else.
void BM_Floor(benchmark::State& state) {
  OpenedSet& set = TheSet();
  const std::string target = (Folder() / "floor.tvtpp").string();
  set.Restore();
  set.Save(target);
  Platform& platform = SystemPlatform();
  const auto names = DocumentFileNames(target);
  std::vector<std::string> texts;
  for (const std::string& name : names) {
    texts.push_back(*platform.ReadWholeFile(name));
  }
  for (auto _ : state) {
    for (std::size_t i = 0; i < names.size(); ++i) {
      platform.WriteWholeFile(names[i], texts[i]);
    }
  }
}

BENCHMARK(BM_Floor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportSaveToFile)->Unit(benchmark::kMillisecond);

// The save beside its floor.
void PrintRatios(const TimeKeepingReporter& times) {
  const auto floor = times.Find("BM_Floor");
  const auto save = times.Find("BM_ExportSaveToFile");
  if (!floor || !save) return;
  std::printf("%d channels: save %.2f ms = %.2f x the floor (%.2f ms)\n",
              kChannels, save->real, save->real / floor->real, floor->real);
}

}  // namespace
}  // namespace tovalu::bench

int main(int argc, char** argv) {
  return tovalu::bench::RunBenchmarks(argc, argv, tovalu::bench::PrintRatios);
}
