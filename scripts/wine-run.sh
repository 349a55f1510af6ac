#!/usr/bin/env bash
# Runs a Windows program under Wine with a private prefix in the Windows build tree.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export WINEPREFIX="${WINEPREFIX:-$ROOT/build-win32/wineprefix}"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
WINE="$(command -v wine-stable || command -v wine || echo /usr/lib/wine/wine)"
exec "$WINE" "$@"
