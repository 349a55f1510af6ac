#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz/ and runs each for
# SECONDS (default 60), starting from the fixture sets and the sample.
# Usage: scripts/fuzz.sh [SECONDS]
source "$(dirname "$0")/lib.sh"

SECONDS_PER_TARGET="${1:-60}"
FUZZ_BUILD="$ROOT/build-fuzz"
ensure_packages cmake make clang libclang-rt-14-dev

say "Building the fuzz targets in ${FUZZ_BUILD#$ROOT/}"
cmake -S "$ROOT/fuzz" -B "$FUZZ_BUILD" -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$FUZZ_BUILD" -j "$JOBS"

# Seeds: each fixture set as one input (its files joined by the byte 0x1E)
# for the reader; their lines for the text target.
seed_corpus() {
  local reader="$FUZZ_BUILD/seeds/reader" text="$FUZZ_BUILD/seeds/text" set base
  mkdir -p "$reader" "$text"
  for set in "$ROOT"/tests/fixtures/*/set.tvtpp "$ROOT"/samples/*.tvtpp; do
    base="${set%.tvtpp}"
    name="$(basename "$(dirname "$set")")_$(basename "$base")"
    {
      cat "$set"
      printf '\036'
      [ -f "$base.rdtpp" ] && cat "$base.rdtpp"
      printf '\036'
      [ -f "$base.lktpp" ] && cat "$base.lktpp"
    } > "$reader/$name"
    head -c 4096 "$set" > "$text/$name"
  done
}
seed_corpus

status=0
for target in reader_fuzzer text_fuzzer; do
  corpus="$FUZZ_BUILD/corpus/$target"
  crashes="$FUZZ_BUILD/crashes/$target"
  mkdir -p "$corpus" "$crashes"
  seeds="$FUZZ_BUILD/seeds/${target%_fuzzer}"
  say "Running $target for ${SECONDS_PER_TARGET}s"
  if ! "$FUZZ_BUILD/$target" "$corpus" "$seeds" \
      -max_total_time="$SECONDS_PER_TARGET" -max_len=262144 \
      -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$crashes/" 2> "$FUZZ_BUILD/$target.log"; then
    status=1
    echo "$target found a crash; see $FUZZ_BUILD/$target.log and $crashes" >&2
  fi
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|#[0-9]+ +DONE)' \
    "$FUZZ_BUILD/$target.log" || true
done
exit "$status"
