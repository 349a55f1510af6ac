#!/usr/bin/env bash
# The main job: builds the plug-in and the stc host and runs stc on the bundled sample set.
source "$(dirname "$0")/lib.sh"

ensure_packages "${NATIVE_PACKAGES[@]}"
build_native
STC="$NATIVE_BUILD/tools/stc/stc"

say "stc version"
"$STC" version
