#!/usr/bin/env bash
# Measured figures, not a test: how soon a press on the 1-credit button shows
# its pressed look on the real window after the replayed sequences of the
# press test, and during deals and cash-out counts. A press made while a sound
# plays is answered when the sound (or the sounds played back to back) ends.
#
#   VP_RUNTIME_DIR=build/run VP_ARTIFACTS=/tmp/vp-measure \
#     bash tests/e2e/measure_press_routing.sh [build folder] [replays] [storms]
#
# VP_SEQUENCES names the sequences to replay (all three by default). A probe
# that is not answered leaves a screenshot in VP_ARTIFACTS.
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
  for sequence in ${VP_SEQUENCES:-sequence_dialogs sequence_deal sequence_two_buttons}; do
    routing_start
    "$sequence"
    got=$(probe 5)
    echo "$sequence $got" >>"$E2E_TMP/figures"
    [ "$got" = lost ] && screenshot "lost-$sequence-$i"
  done
done
routing_start
for ((seed = 1; seed <= STORMS; seed++)); do
  storm "$seed" | sed 's/^/storm /' >>"$E2E_TMP/figures"
  settle 4
done

# summary KEY LABEL: one line of figures for the probes of one kind.
summary() {
  local values n lost late median max
  values=$(awk -v k="$1" '$1 == k {print $2}' "$E2E_TMP/figures")
  n=$(grep -c . <<<"$values" || true)
  lost=$(grep -c lost <<<"$values" || true)
  late=$(awk '$1 != "lost" && $1 > 0.1' <<<"$values" | grep -c . || true)
  read -r median max < <(grep -v lost <<<"$values" | sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)], v[NR]}')
  printf '%-48s %4d presses, %3d lost, %3d after 0.1 s; median %s s, max %s s\n' \
    "$2" "$n" "$lost" "$late" "${median:-none}" "${max:-none}"
}
summary sequence_dialogs "after the statistics, a count and Change Player"
summary sequence_deal "after presses and counts inside a deal"
summary sequence_two_buttons "right button while the left holds Max"
summary storm "during deals and counts"
# Every probe, for a closer look.
cp "$E2E_TMP/figures" "$VP_ARTIFACTS/press-figures.txt"
