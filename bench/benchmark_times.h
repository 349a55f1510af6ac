// What every benchmark program shares: a console reporter that keeps each
// benchmark's fastest real and CPU time, and a main that prints the program's
// ratios after the table.
#ifndef TOVALU_BENCH_BENCHMARK_TIMES_H_
#define TOVALU_BENCH_BENCHMARK_TIMES_H_

#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tovalu::bench {

struct Times {
  double real = 0, cpu = 0;  // in the benchmark's time unit
};

class TimeKeepingReporter : public benchmark::ConsoleReporter {
 public:
  TimeKeepingReporter()
      : ConsoleReporter(OO_Tabular) {}  // no colours: read in logs

  void ReportRuns(const std::vector<Run>& runs) override;
  // The times of "FUNCTION" or "FUNCTION/ARGS" ("BM_Floor/2000"); options such
  // as
  // "/iterations:3" are not part of the name. nullopt when it did not run.
  std::optional<Times> Find(const std::string& name) const;

 private:
  std::map<std::string, Times> times_;
};

// Runs the benchmarks named on the command line, then `print_ratios`.
int RunBenchmarks(
    int argc, char** argv,
    const std::function<void(const TimeKeepingReporter&)>& print_ratios);

}  // namespace tovalu::bench

#endif  // TOVALU_BENCH_BENCHMARK_TIMES_H_
