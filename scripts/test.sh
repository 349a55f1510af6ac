#!/usr/bin/env bash
# Every test: the native build's tests, the same tests under the address and
# undefined-behaviour sanitizers, then the Windows build's ABI tests under Wine.
source "$(dirname "$0")/lib.sh"

ensure_packages "${NATIVE_PACKAGES[@]}" "${WIN32_PACKAGES[@]}"
build_native
build_asan
build_win32

# Every part runs; the script fails at the end when any did.
status=0
say "Native tests"
ctest --test-dir "$NATIVE_BUILD" --output-on-failure -j "$JOBS" || status=1

say "Native tests under the sanitizers"
test_asan || status=1

say "Windows tests under Wine"
ctest --test-dir "$WIN32_BUILD" --output-on-failure || status=1
exit "$status"
