#!/usr/bin/env bash
# Every test: the native build's tests, then the Windows build's ABI tests under Wine.
source "$(dirname "$0")/lib.sh"

ensure_packages "${NATIVE_PACKAGES[@]}" "${WIN32_PACKAGES[@]}"
build_native
build_win32

# Both halves run; the script fails at the end when either did.
status=0
say "Native tests"
ctest --test-dir "$NATIVE_BUILD" --output-on-failure -j "$JOBS" || status=1

say "Windows tests under Wine"
ctest --test-dir "$WIN32_BUILD" --output-on-failure || status=1
exit "$status"
