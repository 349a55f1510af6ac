// The shared reporter and main of the benchmark programs.
#include "benchmark_times.h"

#include <algorithm>

namespace tovalu::bench {

// Hands the runs to the console table first, then records each successful plain-iteration run.
// Aggregate rows such as means are skipped, so only measured repetitions count.
void TimeKeepingReporter::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run& run : runs) {
    // With repetitions, the fastest run stands for a benchmark.
    if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
    const Times times{run.GetAdjustedRealTime(), run.GetAdjustedCPUTime()};
    std::string name = run.run_name.function_name;
    // The key matches what Find is asked for: "BM_Floor" alone, or "BM_Floor/2000" when the
    // benchmark takes an argument.
    if (!run.run_name.args.empty()) name += '/' + run.run_name.args;
    const auto [entry, added] = times_.try_emplace(name, times);
    // try_emplace inserts only the first time a name is seen. Later repetitions lower real and CPU
    // time separately, so the two minima may come from different repetitions.
    if (!added) {
      entry->second.real = std::min(entry->second.real, times.real);
      entry->second.cpu = std::min(entry->second.cpu, times.cpu);
    }
  }
}

std::optional<Times> TimeKeepingReporter::Find(const std::string& name) const {
  const auto found = times_.find(name);
  if (found == times_.end()) return std::nullopt;
  return found->second;
}

int RunBenchmarks(
    int argc, char** argv,
    const std::function<void(const TimeKeepingReporter&)>& print_ratios) {
  // Flags are consumed before anything runs. Unknown arguments end the program with 1, and no
  // benchmark runs.
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  TimeKeepingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // Runs only after every selected benchmark has finished, so Find sees the final minima.
  print_ratios(reporter);
  benchmark::Shutdown();
  return 0;
}

}  // namespace tovalu::bench
