# Shared by the project's scripts: package set-up and the two build trees.
# shellcheck shell=bash
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
NATIVE_BUILD="$ROOT/build"
WIN32_BUILD="$ROOT/build-win32"
ASAN_BUILD="$ROOT/build-asan"
JOBS="$(nproc 2>/dev/null || echo 2)"

NATIVE_PACKAGES=(cmake make g++ pkg-config libgtest-dev libgmock-dev libbenchmark-dev zlib1g-dev nlohmann-json3-dev)
WIN32_PACKAGES=(g++-mingw-w64-i686 libz-mingw-w64-dev wine wine32:i386 xvfb xauth)

say() { printf '==> %s\n' "$*"; }

# Installs the packages that are not installed yet (as root), or names them and fails.
ensure_packages() {
  local missing=() pkg
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages: ${missing[*]} (run this script as root to install them)" >&2
    exit 1
  fi
  say "Installing ${missing[*]}"
  if printf '%s\n' "${missing[@]}" | grep -q ':i386$' &&
     ! dpkg --print-foreign-architectures | grep -qx i386; then
    say "Adding the i386 architecture for 32-bit Wine"
    dpkg --add-architecture i386
    rm -f /var/lib/apt/lists/.tovalu-updated
  fi
  if [ ! -f /var/lib/apt/lists/.tovalu-updated ]; then
    say "Updating the package lists"
    DEBIAN_FRONTEND=noninteractive apt-get update -q
    touch /var/lib/apt/lists/.tovalu-updated
  fi
  DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
}

# Only the named targets of the native tree (configured as build_native does).
build_native_targets() {
  say "Building ${*} in ${NATIVE_BUILD#$ROOT/}"
  cmake -S "$ROOT" -B "$NATIVE_BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$NATIVE_BUILD" -j "$JOBS" --target "$@"
}

build_native() {
  say "Building the native tree in ${NATIVE_BUILD#$ROOT/}"
  cmake -S "$ROOT" -B "$NATIVE_BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$NATIVE_BUILD" -j "$JOBS"
}

# The native tests again under the address and undefined-behaviour sanitizers;
# any report aborts the test that made it. No benchmarks in this tree.
SANITIZER_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
build_asan() {
  say "Building the sanitizer tree in ${ASAN_BUILD#$ROOT/}"
  cmake -S "$ROOT" -B "$ASAN_BUILD" -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS="-O1 $SANITIZER_FLAGS" -DCMAKE_C_FLAGS="-O1 $SANITIZER_FLAGS" \
    -DCMAKE_EXE_LINKER_FLAGS="$SANITIZER_FLAGS" \
    -DCMAKE_SHARED_LINKER_FLAGS="$SANITIZER_FLAGS" \
    -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON >/dev/null
  cmake --build "$ASAN_BUILD" -j "$JOBS"
}

# The sanitizer tree's tests; the first report fails the test that made it.
test_asan() {
  ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:strict_init_order=1" \
  LSAN_OPTIONS="suppressions=$ROOT/scripts/lsan.supp:print_suppressions=0" \
  UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1" \
    ctest --test-dir "$ASAN_BUILD" --output-on-failure -j "$JOBS"
}

# The Windows tree's tests compare with the native tree's stc: build_native first.
build_win32() {
  say "Building the Windows tree in ${WIN32_BUILD#$ROOT/}"
  cmake -S "$ROOT" -B "$WIN32_BUILD" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/i686-w64-mingw32.cmake" \
    -DTOVALU_NATIVE_STC="$NATIVE_BUILD/tools/stc/stc" >/dev/null
  cmake --build "$WIN32_BUILD" -j "$JOBS"
}
