// Large valid document sets for benchmarks, fuzzing seeds and manual tests:
// deterministic, with every kind of item, list and text the reader handles.
#ifndef TOVALU_BENCH_SET_GENERATOR_H_
#define TOVALU_BENCH_SET_GENERATOR_H_

#include <string>

namespace tovalu::bench {

struct SetShape {
  int channels = 20000;      // items over the three documents, at most 20000
  int transponders = 10000;  // distinct tunings, at most channels
  int lists = 100;           // favourite lists, at most 100
  int providers = 1000;      // distinct provider names
};

// The three files of a set, each line ended by CR LF.
struct GeneratedSet {
  std::string tv, radio, links;
};

[[nodiscard]] GeneratedSet GenerateSet(const SetShape& shape);

}  // namespace tovalu::bench

#endif  // TOVALU_BENCH_SET_GENERATOR_H_
