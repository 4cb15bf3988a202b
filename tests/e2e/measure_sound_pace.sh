#!/usr/bin/env bash
# Measured figures, not a test: what a player sees of the real program while
# its sounds play, with sound on and SDL's dummy driver (which plays in real
# time into nothing), read from the X screen by screen_watch:
#   - the time per dealt card (deals and draws of five cards),
#   - the time per cash-out step that plays cashout.wav,
#   - from the release of Cash Out on 1 credit to 0 on the credit meter,
#   - on a win, from the hand's name on the status line to the new credit
#     total on the meter (the payout sound lies between them),
#   - the processor the idle program uses before any sound, and in the ten
#     seconds after the last sound, while the sound device is still open and
#     after it has been closed.
#
#   VP_RUNTIME_DIR=build/run VP_ARTIFACTS=/tmp/vp-measure \
#     bash tests/e2e/measure_sound_pace.sh [build folder] [hands]
source "$(dirname "$0")/e2e_lib.sh"

BUILD=${1:-$(cd "$(dirname "$0")/../.." && pwd)/build}
HANDS=${2:-12}
WATCH="$BUILD/tests/e2e/screen_watch"
[ -x "$WATCH" ] || { echo "no $WATCH: build first" >&2; exit 1; }

start_display 1024x768
prepare_folder
start_program

now_ns() { date +%s%N; }
read -r OX OY < <(client_origin)
rect() { echo "$((OX + $1)),$((OY + $2)),$3,$4"; }

# Watched rectangles: 0..4 the card places, 5 the credit meter, 6 the status line.
regions=()
for slot in 1 2 3 4 5; do regions+=("$(rect $((144 + 76 * (slot - 1))) 272 71 96)"); done
regions+=("$(rect 32 304 87 15)" "$(rect 146 375 373 18)")
mkfifo "$E2E_TMP/watch_in"
"$WATCH" "${regions[@]}" <"$E2E_TMP/watch_in" >"$E2E_TMP/watch" &
E2E_PIDS+=($!)
exec 7>"$E2E_TMP/watch_in"

# Lines of region $1 seen from $2 to $3 (ns): "time hash".
seen() { awk -v r="$1" -v a="$2" -v b="$3" '$2 == r && $1 >= a && $1 < b {print $1, $3}' "$E2E_TMP/watch"; }

# 100 credits; the press ends the idle animation.
click_client 104 356
sleep 1

# idle_cpu SECONDS: the program's processor time over that wall time, in %.
# Threads come and go (the sound device's), so every thread is sampled every
# 20 ms and counted from its first sample to its last.
idle_cpu() {
  local t0 t1 f tid rt
  t0=$(now_ns)
  local end=$((t0 + ${1%.*} * 1000000000))
  while [ "$(now_ns)" -lt "$end" ]; do
    for f in /proc/"$E2E_PROGRAM"/task/*/schedstat; do
      tid=${f%/schedstat}; tid=${tid##*/}
      read -r rt _ <"$f" 2>/dev/null && echo "$tid $rt"
    done
    sleep 0.02
  done >"$E2E_TMP/cpu_samples"
  t1=$(now_ns)
  awk -v t=$((t1 - t0)) '!($1 in lo) {lo[$1] = $2} {hi[$1] = $2}
    END {for (k in lo) c += hi[k] - lo[k]; printf "%.4f", 100 * c / t}' "$E2E_TMP/cpu_samples"
}
IDLE_BEFORE=$(idle_cpu 10)

# deal X Y: clicks the strip button and waits for the five cards and the
# payout; prints the per-card intervals and, on a win, name-to-total.
deal() {
  local t0 t1 last
  t0=$(now_ns)
  click_client "$1" "$2"
  sleep 3.2
  t1=$(now_ns)
  # The face of each card is the last change of its place in the deal.
  for r in 0 1 2 3 4; do seen "$r" "$t0" "$t1" | tail -1 | cut -d' ' -f1; done >"$E2E_TMP/faces"
  awk 'NR > 1 {printf "card %.4f\n", ($1 - p) / 1e9} {p = $1}' "$E2E_TMP/faces"
  last=$(tail -1 "$E2E_TMP/faces")
  # A win: the meter changes after the last card; the name came before it.
  local meter name
  meter=$(seen 5 "$last" "$t1" | head -1 | cut -d' ' -f1)
  if [ -n "$meter" ]; then
    # The name is the first change of the status line after the last card.
    name=$(seen 6 "$last" "$t1" | head -1 | cut -d' ' -f1)
    echo "win $(awk -v a="$name" -v b="$meter" 'BEGIN {printf "%.4f", (b - a) / 1e9}')"
  fi
}

: >"$E2E_TMP/figures"
for ((h = 0; h < HANDS; h++)); do
  deal 576 312 >>"$E2E_TMP/figures"   # Max
  deal 576 358 >>"$E2E_TMP/figures"   # Draw, nothing held
done

# Cash out what is left: every step but the last plays cashout.wav.
t0=$(now_ns)
click_client 75 374
sleep 6
t1=$(now_ns)
seen 5 "$t0" "$t1" | cut -d' ' -f1 >"$E2E_TMP/steps"
# The first frame repeats what the meter shows; the frame of 1 is followed
# at once by 0, so the last interval has no sound.
awk 'NR > 1 {d[++n] = ($1 - p) / 1e9} {p = $1} END {for (i = 1; i < n; i++) printf "step %.4f\n", d[i]}' \
  "$E2E_TMP/steps" >>"$E2E_TMP/figures"

# Cash Out of 1 credit: from the release to 0 on the meter.
for ((k = 0; k < 3; k++)); do
  click_client 46 340
  sleep 0.5
  menu=$(xwininfo -id "$E2E_WINDOW" | awk '/Height:/ {print $2 - 400}')
  xdotool mousemove --window "$E2E_WINDOW" 75 $((374 + menu)) mousedown 1
  sleep 0.2
  # Taken before xdotool starts, so the figure includes its start-up: an
  # upper bound, good to a few milliseconds.
  t0=$(now_ns)
  xdotool mouseup 1
  sleep 1.5
  t1=$(now_ns)
  zero=$(seen 5 "$t0" "$t1" | head -1 | cut -d' ' -f1)
  [ -n "$zero" ] && awk -v a="$t0" -v b="$zero" 'BEGIN {printf "release %.4f\n", (b - a) / 1e9}' >>"$E2E_TMP/figures"
done

# The last sound (cashout2.wav) has ended by now.
IDLE_AFTER=$(idle_cpu 10)

exec 7>&-
screenshot measure-sound-last
request_close
wait_program_end

summary() {
  awk -v k="$1" -v label="$2" '$1 == k {s += $2; n++; if (n == 1 || $2 < lo) lo = $2; if ($2 > hi) hi = $2}
    END {if (n) printf "%-44s %7.3f s   (%d seen, %.3f to %.3f)\n", label, s / n, n, lo, hi;
         else printf "%-44s     none seen\n", label}' "$E2E_TMP/figures"
}
summary card "time per dealt card"
summary step "time per cash-out step"
summary release "release of Cash Out on 1 credit to 0 shown"
summary win "on a win, the hand's name to the new total"
printf '%-44s %7.3f %%\n' "idle program, before any sound" "$IDLE_BEFORE"
printf '%-44s %7.3f %%\n' "idle program, 10 s after the last sound" "$IDLE_AFTER"
