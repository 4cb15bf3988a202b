#!/usr/bin/env bash
# A measured figure, not a test: the processor time the real program uses
# while it deals five cards with sound off (five pauses of 0.35 s on the real
# event loop), over the wall time of the deal. Also the same figure while the
# window stands idle, for comparison.
#
#   VP_RUNTIME_DIR=build/run VP_ARTIFACTS=/tmp/vp-measure bash tests/e2e/measure_deal_cpu.sh [hands]
source "$(dirname "$0")/e2e_lib.sh"

hands=${1:-5}

start_display 1024x768
prepare_folder
start_program

# Options > Sound off (its check mark goes).
xdotool windowactivate --sync "$E2E_WINDOW" >/dev/null 2>&1 || true
xdotool key --clearmodifiers --delay 250 alt+o s
sleep 0.5

# 100 credits: enough for every hand; the idle animation ends with the press.
click_client 104 356
sleep 0.5

now_ns() { date +%s%N; }

# cpu_over SECONDS ACTION...: runs the action, then waits until SECONDS have
# passed since it began; prints "cpu_ns wall_ns".
cpu_over() {
  local seconds=$1; shift
  local c0 t0 c1 t1
  c0=$(play_cpu_ns); t0=$(now_ns)
  "$@"
  sleep "$seconds"
  c1=$(play_cpu_ns); t1=$(now_ns)
  echo $((c1 - c0)) $((t1 - t0))
}

report() {
  awk -v name="$1" '{cpu += $1; wall += $2} END {
    printf "%s: %.1f ms processor over %.2f s wall = %.2f %%\n", name, cpu / 1e6, wall / 1e9, 100 * cpu / wall }'
}

# A deal of five cards with sound off takes 5 x 0.35 = 1.75 s.
for ((h = 0; h < hands; h++)); do
  cpu_over 1.75 click_client 576 312      # Max: the first five cards
  sleep 0.3
  cpu_over 1.75 click_client 576 358      # Draw, nothing held: five more
  sleep 0.3
done > "$E2E_TMP/deals"
report "five-card deal, sound off ($((2 * hands)) deals)" < "$E2E_TMP/deals"

for ((h = 0; h < 3; h++)); do cpu_over 1.75 true; done > "$E2E_TMP/idle"
report "idle window (3 x 1.75 s)" < "$E2E_TMP/idle"

screenshot measure-last
request_close
wait_program_end
