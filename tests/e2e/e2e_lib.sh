# Shared steps of the end-to-end tests: a private X server with a window
# manager, a private copy of the run-time folder, the real program, and
# cleanup of every process by its id.
set -euo pipefail

: "${VP_RUNTIME_DIR:?the run-time folder of the build}"
: "${VP_ARTIFACTS:?where screenshots go}"

E2E_PIDS=()
E2E_TMP=$(mktemp -d)
E2E_LOG="$E2E_TMP/program.log"
mkdir -p "$VP_ARTIFACTS"

e2e_cleanup() {
  local pid
  for pid in "${E2E_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${E2E_PIDS[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$E2E_TMP"
}
trap e2e_cleanup EXIT

fail() { echo "FAIL: $*" >&2; [ -f "$E2E_LOG" ] && sed 's/^/program: /' "$E2E_LOG" >&2; exit 1; }

# Waits up to $1 tenths of a second for the command after it to succeed.
wait_for() {
  local tenths=$1; shift
  local i
  for ((i = 0; i < tenths; i++)); do "$@" >/dev/null 2>&1 && return 0; sleep 0.1; done
  return 1
}

start_display() {
  local size=${1:-1024x768}
  # Xvfb picks a free display itself and names it, so tests that run at the
  # same time never meet on one display.
  local fifo="$E2E_TMP/display"
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$fifo" >"$E2E_TMP/xvfb.log" 2>&1 &
  E2E_PIDS+=($!)
  local n
  read -r -t 20 n <"$fifo" || fail "Xvfb did not start"
  export DISPLAY=":$n"
  wait_for 50 xdpyinfo || fail "Xvfb did not answer on :$n"
  openbox >"$E2E_TMP/openbox.log" 2>&1 &
  E2E_PIDS+=($!)
  wait_for 50 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' || fail "no window manager"
}

# A fresh copy of the run-time folder; the program writes its DATA there.
prepare_folder() {
  E2E_APP="$E2E_TMP/app"
  cp -r "$VP_RUNTIME_DIR" "$E2E_APP"
  rm -f "$E2E_APP/DATA/PLAYERS.DAT"
}

start_program() {
  (cd "$E2E_APP" && QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy exec ./videopoker) >"$E2E_LOG" 2>&1 &
  E2E_PROGRAM=$!
  E2E_PIDS+=("$E2E_PROGRAM")
  E2E_WINDOW=$(timeout 20 xdotool search --sync --onlyvisible --name "Dunhaven's Video Poker v1.0" | head -1) \
    || fail "the window did not appear"
  # Let the first paint land.
  sleep 0.5
}

# Prints "width height" of the program's X window (menu bar and client area).
window_size() {
  xwininfo -id "$E2E_WINDOW" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}'
}

screenshot() {
  import -window root "$VP_ARTIFACTS/$1.png"
}

# Asks the window manager to close the window, as the close box does; no
# keyboard focus is involved, so a key lost on a busy server cannot stop it.
request_close() {
  wmctrl -i -c "$E2E_WINDOW"
}

# What the program was doing when it should have ended, for the failure's output.
describe_program() {
  echo "program state: $(awk '/^State:/ {print $2, $3}' /proc/"$E2E_PROGRAM"/status 2>/dev/null)"
  import -window root "$VP_ARTIFACTS/did-not-end.png" 2>/dev/null || true
  if command -v gdb >/dev/null; then
    echo "the program's main thread:"
    timeout 30 gdb -p "$E2E_PROGRAM" -batch -ex "thread 1" -ex "bt 30" 2>/dev/null \
      | grep -E "^#" | cut -c1-160 || true
  fi
}

# Waits for the program to end; its exit status goes to E2E_STATUS.
wait_program_end() {
  local i
  for ((i = 0; i < 100; i++)); do
    if ! kill -0 "$E2E_PROGRAM" 2>/dev/null; then
      E2E_STATUS=0
      wait "$E2E_PROGRAM" || E2E_STATUS=$?
      return 0
    fi
    sleep 0.1
  done
  describe_program >&2
  fail "the program did not end"
}

# --- client-area pictures and clicks ---------------------------------------

# Root coordinates of the client area's top left, below the menu bar.
client_origin() {
  xwininfo -id "$E2E_WINDOW" | awk '
    /Absolute upper-left X:/ {x = $4}
    /Absolute upper-left Y:/ {y = $4}
    /Height:/ {h = $2}
    END {print x, y + h - 400}'
}

# crop_client SHOT OUT X Y W H: the client-area rectangle of a screenshot.
crop_client() {
  local ox oy
  read -r ox oy < <(client_origin)
  convert "$1" -crop "${5}x${6}+$((ox + $3))+$((oy + $4))" +repage -alpha off "$2"
}

# Prints how many pixels of two pictures of one size differ.
pixels_differing() {
  compare -metric AE "$1" "$2" null: 2>&1 || true
}

# click_client X Y: a left click at client-area coordinates.
click_client() {
  local menu
  menu=$(xwininfo -id "$E2E_WINDOW" | awk '/Height:/ {print $2 - 400}')
  xdotool mousemove --window "$E2E_WINDOW" "$1" $(($2 + menu)) click 1
}

# roster_int OFFSET BYTES: a little-endian integer of DATA/PLAYERS.DAT.
roster_int() {
  od -An -t "d$2" -j "$1" -N "$2" "$E2E_APP/DATA/PLAYERS.DAT" | tr -d ' '
}

# --- playing a hand ----------------------------------------------------------

# play_shot OUT: a screenshot of the whole screen.
play_shot() {
  import -window root "$1"
}

# play_region_differs REF X Y W H: the client-area rectangle now differs from REF.
play_region_differs() {
  play_shot "$E2E_TMP/play_now.png"
  crop_client "$E2E_TMP/play_now.png" "$E2E_TMP/play_region.png" "$2" "$3" "$4" "$5"
  [ "$(pixels_differing "$E2E_TMP/play_region.png" "$1")" != "0" ]
}

# play_region_same REF X Y W H: the client-area rectangle now shows REF.
play_region_same() {
  ! play_region_differs "$@"
}

# play_save_card N OUT: what card place N (1..5) shows now.
play_save_card() {
  play_shot "$E2E_TMP/play_now.png"
  crop_client "$E2E_TMP/play_now.png" "$2" $((144 + 76 * ($1 - 1))) 272 71 96
}

# play_card_is_face N: card place N shows something other than the back.
play_card_is_face() {
  [ -f "$E2E_TMP/play_back.png" ] || convert "$E2E_APP/BMP/BACK01.BMP" -alpha off "$E2E_TMP/play_back.png"
  play_save_card "$1" "$E2E_TMP/play_card.png"
  [ "$(pixels_differing "$E2E_TMP/play_card.png" "$E2E_TMP/play_back.png")" != "0" ]
}

# play_card_is_new N OLD: card place N shows a face, and not the one in OLD.
play_card_is_new() {
  play_card_is_face "$1" && [ "$(pixels_differing "$E2E_TMP/play_card.png" "$2")" != "0" ]
}

# play_hold_shown N: the HOLD mark of card place N is shown.
play_hold_shown() {
  local images x
  images="$(cd "$(dirname "${BASH_SOURCE[0]}")/../../src/assets/images" && pwd)"
  x=(0 152 226 302 380 454)
  [ -f "$E2E_TMP/play_hold.png" ] || convert "$images/hold.png" -alpha off "$E2E_TMP/play_hold.png"
  play_shot "$E2E_TMP/play_now.png"
  crop_client "$E2E_TMP/play_now.png" "$E2E_TMP/play_mark.png" "${x[$1]}" 312 56 18
  [ "$(pixels_differing "$E2E_TMP/play_mark.png" "$E2E_TMP/play_hold.png")" = "0" ]
}

# play_cpu_ns: processor time of the program so far, all its threads, in ns.
play_cpu_ns() {
  local total=0 t f
  for f in /proc/"$E2E_PROGRAM"/task/*/schedstat; do
    read -r t _ < "$f" || continue
    total=$((total + t))
  done
  echo "$total"
}
