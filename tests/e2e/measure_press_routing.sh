#!/usr/bin/env bash
# Measured figures, not a test: how soon a press on the 1-credit button shows
# its pressed look on the real window after the replayed sequences of the
# press test, and during deals and cash-out counts. A press made while a sound
# plays is answered when the sound (or the sounds played back to back) ends.
#
#   VP_RUNTIME_DIR=build/run VP_ARTIFACTS=/tmp/vp-measure \
#     bash tests/e2e/measure_press_routing.sh [build folder] [replays] [storms]
source "$(dirname "$0")/e2e_lib.sh"

BUILD=${1:-$(cd "$(dirname "$0")/../.." && pwd)/build}
REPLAYS=${2:-200}
STORMS=${3:-100}
WATCH="$BUILD/tests/e2e/screen_watch"
[ -x "$WATCH" ] || { echo "no $WATCH: build first" >&2; exit 1; }
source "$(dirname "$0")/press_routing.sh"

start_display 1024x768
: >"$E2E_TMP/figures"
for ((i = 0; i < REPLAYS; i++)); do
  for sequence in sequence_dialogs sequence_deal sequence_two_buttons; do
    routing_start
    "$sequence"
    echo "$sequence $(probe 5)" >>"$E2E_TMP/figures"
  done
done
routing_start
for ((seed = 1; seed <= STORMS; seed++)); do
  storm "$seed" | sed 's/^/storm /' >>"$E2E_TMP/figures"
  settle 4
done

summary() {
  awk -v k="$1" -v label="$2" '$1 == k {n++; if ($2 == "lost") {lost++; next}
      v[++m] = $2; if ($2 > 0.1) late++}
    END {if (!n) {printf "%-48s none\n", label; exit}
      asort(v); printf "%-48s %4d presses, %3d lost, %3d after 0.1 s; median %.3f s, max %.3f s\n",
        label, n, lost, late, v[int((m + 1) / 2)], v[m]}' "$E2E_TMP/figures"
}
summary sequence_dialogs "after the statistics, a count and Change Player"
summary sequence_deal "after presses and counts inside a deal"
summary sequence_two_buttons "right button while the left holds Max"
summary storm "during deals and counts"
