#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz/ and runs them all
# within SECONDS in total (default 360), each for its share, starting from
# the seed corpora under fuzz/corpus/ (sets, lines, stored sets, log files,
# Tovalu.ini texts and JSON records made from our fixtures).
# Usage: scripts/fuzz.sh [SECONDS]
source "$(dirname "$0")/lib.sh"

TOTAL_SECONDS="${1:-360}"
FUZZ_BUILD="$ROOT/build-fuzz"
# Each target and its seed corpus under fuzz/corpus/.
FUZZ_TARGETS=(reader text satellite_store log_file ini json_records)
ensure_packages cmake make clang libclang-rt-14-dev zlib1g-dev nlohmann-json3-dev

say "Building the fuzz targets in ${FUZZ_BUILD#$ROOT/}"
cmake -S "$ROOT/fuzz" -B "$FUZZ_BUILD" -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$FUZZ_BUILD" -j "$JOBS"

share=$((TOTAL_SECONDS / ${#FUZZ_TARGETS[@]}))
[ "$share" -ge 1 ] || share=1
status=0
for name in "${FUZZ_TARGETS[@]}"; do
  target="${name}_fuzzer"
  corpus="$FUZZ_BUILD/corpus/$target"
  crashes="$FUZZ_BUILD/crashes/$target"
  mkdir -p "$corpus" "$crashes"
  say "Running $target for ${share}s"
  # New inputs go to the build tree's corpus; the seeds stay as they are.
  if ! "$FUZZ_BUILD/$target" "$corpus" "$ROOT/fuzz/corpus/$name" \
      -max_total_time="$share" -max_len=262144 -timeout=30 \
      -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$crashes/" > "$FUZZ_BUILD/$target.log" 2>&1; then
    status=1
    echo "$target found a fault; see $FUZZ_BUILD/$target.log and $crashes" >&2
  fi
  # Executions per second and the coverage reached.
  grep -E '^#[0-9]+[[:space:]]+DONE' "$FUZZ_BUILD/$target.log" | tail -1 || true
  grep -E '^stat::(number_of_executed_units|average_exec_per_sec|peak_rss_mb)' \
    "$FUZZ_BUILD/$target.log" || true
done
exit "$status"
