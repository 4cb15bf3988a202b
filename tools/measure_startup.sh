#!/usr/bin/env bash
# Start-up figures of videopoker against a bare Qt window, in one run under
# Xvfb with openbox: the time from launch until the window is mapped, until
# its first paint is on the screen, and the peak resident memory (VmHWM)
# a second after that paint.
#
#   tools/measure_startup.sh [build folder] [runs]
#
# The build folder must hold a built videopoker (run/); the bare window is
# built beside it from tests/table/measure. A first paint is seen by polling
# one pixel of the screen, so its figure is good to a screenshot's time
# (some 10-20 ms). Not a test: it reports, it asserts nothing.
set -euo pipefail

ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=$(cd "${1:-$ROOT/build}" && pwd)
RUNS=${2:-5}

export VP_RUNTIME_DIR="$BUILD/run"
export VP_ARTIFACTS="$BUILD/measure-artifacts"
[ -x "$VP_RUNTIME_DIR/videopoker" ] || { echo "no $VP_RUNTIME_DIR/videopoker: build first" >&2; exit 1; }
mkdir -p "$BUILD/xdg-runtime" && chmod 700 "$BUILD/xdg-runtime"
export XDG_RUNTIME_DIR="$BUILD/xdg-runtime"

cmake -S "$ROOT/tests/table/measure" -B "$BUILD/measure-bare" -G Ninja >/dev/null
cmake --build "$BUILD/measure-bare" >/dev/null
BARE="$BUILD/measure-bare/bare_window"

source "$ROOT/tests/e2e/e2e_lib.sh"
start_display 1024x768

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# The colour of one screen pixel as #RRGGBB.
pixel_at() {
  import -window root -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null | grep -o '#[0-9A-F]\{6\}' | head -1
}

# measure NAME TITLE CLIENT_X CLIENT_Y COLOUR COMMAND...: launches the
# command and prints "mapped_ms painted_ms vmhwm_kb". The paint is seen when
# the pixel at those client-area coordinates (the bottom 400 rows) shows
# COLOUR.
measure() {
  local title=$2 cx=$3 cy=$4 colour=$5; shift 5
  local start pid wid mapped painted x y h hwm i
  start=$(now_ms)
  "$@" >/dev/null 2>&1 &
  pid=$!
  E2E_PIDS+=("$pid")
  for ((i = 0; i < 1000; i++)); do
    wid=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -1) && [ -n "$wid" ] && break
    sleep 0.005
  done
  mapped=$(($(now_ms) - start))
  [ -n "$wid" ] || { echo "$title did not appear" >&2; return 1; }
  read -r x y h < <(xwininfo -id "$wid" | awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4}
                                                /Height:/ {h=$2} END {print x, y, h}')
  # The client area is the bottom 400 rows of the X window.
  local px=$((x + cx)) py=$((y + h - 400 + cy))
  for ((i = 0; i < 1000; i++)); do
    [ "$(pixel_at "$px" "$py")" = "$colour" ] && break
  done
  painted=$(($(now_ms) - start))
  sleep 1
  hwm=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  echo "$mapped $painted $hwm"
}

# The middle of the first card place shows the card back at the first paint.
BACK_COLOUR=$(convert "$VP_RUNTIME_DIR/BMP/BACK01.BMP" -crop 1x1+35+48 -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | head -1)
APP="$E2E_TMP/app"
cp -r "$VP_RUNTIME_DIR" "$APP"

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR + 1) / 2)]}'; }

declare -a vp_m vp_p vp_h bare_m bare_p bare_h
for ((run = 0; run < RUNS; run++)); do
  rm -f "$APP/DATA/PLAYERS.DAT"
  read -r m p h < <(cd "$APP" && measure videopoker "Dunhaven's Video Poker v1.0" 179 320 "$BACK_COLOUR" \
                       env QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy ./videopoker)
  vp_m+=("$m"); vp_p+=("$p"); vp_h+=("$h")
  read -r m p h < <(measure bare "Bare Qt window" 320 200 "#0A78C8" env QT_QPA_PLATFORM=xcb "$BARE")
  bare_m+=("$m"); bare_p+=("$p"); bare_h+=("$h")
  echo "run $((run + 1)): videopoker mapped ${vp_m[-1]} ms, painted ${vp_p[-1]} ms, VmHWM ${vp_h[-1]} kB;" \
       "bare mapped ${bare_m[-1]} ms, painted ${bare_p[-1]} ms, VmHWM ${bare_h[-1]} kB"
done

printf 'median of %d runs   %-12s %-12s %s\n' "$RUNS" "mapped (ms)" "painted (ms)" "peak RSS (kB)"
printf '%-19s %-12s %-12s %s\n' videopoker \
  "$(printf '%s\n' "${vp_m[@]}" | median)" "$(printf '%s\n' "${vp_p[@]}" | median)" "$(printf '%s\n' "${vp_h[@]}" | median)"
printf '%-19s %-12s %-12s %s\n' "bare Qt window" \
  "$(printf '%s\n' "${bare_m[@]}" | median)" "$(printf '%s\n' "${bare_p[@]}" | median)" "$(printf '%s\n' "${bare_h[@]}" | median)"
