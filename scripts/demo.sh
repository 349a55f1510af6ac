#!/usr/bin/env bash
# The main job: builds the plug-in and the stc host (nothing else), opens the
# bundled sample set as the editor does, checks what a write to the receiver
# would lose, saves it to a new folder, reopens the saved set, shows what the
# save changed with stc diff and that both opens give the same channels, lists
# and transponders.
source "$(dirname "$0")/lib.sh"

ensure_packages "${NATIVE_PACKAGES[@]}"
build_native_targets TovaluSTC stc
STC="$NATIVE_BUILD/tools/stc/stc"
SAMPLE="$ROOT/samples/Sample.tvtpp"
OUT="$(mktemp -d "${TMPDIR:-/tmp}/tovalu-demo.XXXXXX")"

say "stc version"
"$STC" --version

say "Open the sample set"
"$STC" open "$SAMPLE" | tee "$OUT/first.txt"

say "Check what a save or a write to the receiver would lose"
"$STC" check "$SAMPLE" || [ $? -eq 1 ]

say "Save it to $OUT"
"$STC" save "$SAMPLE" "$OUT/Sample.tvtpp"

say "Reopen the saved set"
"$STC" open "$OUT/Sample.tvtpp" | tee "$OUT/second.txt"

# The save puts the internet links ahead of the radio channels, so diff shows
# the links moved; it exits 1 when the sets differ at all.
say "What the save changed (stc diff, the original against the saved copy)"
"$STC" diff "$SAMPLE" "$OUT/Sample.tvtpp" || [ $? -eq 1 ]

# The summaries without their first line (the set's name), and the channel
# tables without their numbers, compared as sorted lists.
channels() { "$STC" open "$1" --channels | sed '1,/^$/d' | sed 1d | cut -c7- | sort; }
say "Compare the two opens"
if diff <(sed 1d "$OUT/first.txt") <(sed 1d "$OUT/second.txt") &&
   diff <(channels "$SAMPLE") <(channels "$OUT/Sample.tvtpp"); then
  echo "The two opens agree: same channels, favourite lists and transponders."
else
  echo "The two opens differ (see above)." >&2
  exit 1
fi
