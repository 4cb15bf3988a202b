# Replays of timed presses, releases and keys on the real window, and a probe
# that presses the 1-credit button and times its pressed look on the screen;
# shared by the press-routing test and its measure script. Sourced after
# e2e_lib.sh, with the program started on a 1024 x 768 display.

: "${WATCH:?the screen_watch program}"

# Client-area points of the controls.
C1=(46 340); C2=(75 340); C5=(104 340); CASH=(75 374)
S_MAX=(576 312); S_DEAL=(576 335); S_DRAW=(576 358)
card() { echo $((179 + 76 * ($1 - 1))) 290; }
hold_mark() { local x=(0 152 226 302 380 454); echo $((${x[$1]} + 28)) 321; }

menu_height() { xwininfo -id "$E2E_WINDOW" | awk '/Height:/ {print $2 - 400}'; }

routing_start() {
  if [ -n "${E2E_PROGRAM:-}" ]; then
    kill "$E2E_PROGRAM" 2>/dev/null || true
    wait "$E2E_PROGRAM" 2>/dev/null || true
  fi
  prepare_folder
  start_program
  MENU=$(menu_height)
  read -r OX OY < <(client_origin)
  # The X window's own top left, above the menu bar.
  WX=$OX; WY=$((OY - MENU))
  # What the 1-credit button looks like pressed, from a first purchase,
  # which also ends the idle animation.
  PRESSED_LOOK=
  PROBE_BUTTON=1
  local look
  look=$(probe_look 5)
  [ "${look%% *}" != lost ] || fail "the first press on the 1-credit button was not answered"
  PRESSED_LOOK=${look#* }
}

move_to() { xdotool mousemove --window "$E2E_WINDOW" "$1" $(($2 + MENU)); }
down() { move_to "$@"; xdotool mousedown 1; }
up() { xdotool mouseup 1; }
# tap X Y [HOLD]: a press and a release HOLD seconds apart (0.02 s).
tap() { move_to "$1" "$2"; xdotool mousedown 1 sleep "${3:-0.02}" mouseup 1; }
root_tap() { xdotool mousemove "$1" "$2" mousedown 1 sleep 0.02 mouseup 1; }
keys() { xdotool key "$@"; }

# at SECONDS CMD...: runs CMD once SECONDS have passed since at_start.
at_start() { AT0=$(date +%s%N); }
at() {
  local due=$((AT0 + $(awk -v s="$1" 'BEGIN {printf "%d", s * 1e9}'))) now
  shift
  now=$(date +%s%N)
  [ "$now" -lt "$due" ] && sleep "$(awk -v d=$((due - now)) 'BEGIN {printf "%.4f", d / 1e9}')"
  "$@"
}

# The first sequence: statistics, a count, the Change Player dialog, presses
# between them. The dialogs stand where they open on a 1024 x 768 screen.
sequence_dialogs() {
  tap "${C2[@]}"   # 3 credits with the first
  sleep 0.4
  at_start
  at 0.00 keys alt+g v
  at 0.05 root_tap $((WX + 84)) $((WY + 26))    # the statistics window's Ok
  at 0.09 down "${CASH[@]}"
  at 0.49 up
  at 0.52 tap "${S_DRAW[@]}"
  at 0.60 keys alt+o c
  at 0.77 tap "${S_DEAL[@]}"
  at 0.78 tap $(card 3)
  at 1.01 tap "${S_MAX[@]}"
  at 1.39 tap $(hold_mark 4)
  at 1.43 tap $(card 3)
  at 1.68 tap "${S_DRAW[@]}"
  at 1.91 root_tap 440 368                       # a row of Change Player's list
  at 1.99 root_tap 641 483                       # its Cancel
  at 2.07 tap "${C2[@]}"
  at 2.70 true
}

# The second sequence: presses inside a deal, counts inside it, a greyed
# menu, another window over the table.
sequence_deal() {
  tap "${C5[@]}"; tap "${C5[@]}"
  sleep 0.4
  local cover
  at_start
  at 0.00 tap "${S_MAX[@]}"
  at 0.38 tap "${C1[@]}"
  at 0.42 down "${CASH[@]}"
  at 0.82 up
  at 0.82 move_to "${C2[@]}"
  at 0.83 xdotool click --repeat 2 --delay 40 1
  at 0.94 tap "${CASH[@]}"
  at 1.08 tap "${CASH[@]}" 0.1
  at 1.21 tap "${C1[@]}"
  at 1.30 keys alt+g s d
  at 1.40 keys Escape Escape Escape
  at 1.90 tap $(card 4)
  xmessage -geometry 500x300+250+250 cover >/dev/null 2>&1 &
  cover=$!
  at 2.45 kill "$cover"
  wait "$cover" 2>/dev/null || true
  at 3.10 true
}

# A press with the right button on the 1-credit button while the left one
# holds Max down and the cards are being dealt.
sequence_two_buttons() {
  tap "${C2[@]}"; tap "${C2[@]}"
  sleep 0.4
  down "${S_MAX[@]}"
  sleep 0.3
  move_to "${C1[@]}"
  PROBE_BUTTON=3
}

# probe_look [LIMIT]: presses the 1-credit button (with button PROBE_BUTTON,
# which a sequence may set) and holds it until the button shows its pressed look on the
# screen (any new look while that is not known yet), at most LIMIT seconds
# (3); prints the seconds from the press and the look, or "lost". Then
# releases every button.
probe_look() {
  local limit=${1:-3} out="$E2E_TMP/probe.out" in="$E2E_TMP/probe.in" t0 line=
  local button=${PROBE_BUTTON:-1}
  [ "$button" = 1 ] && move_to "${C1[@]}"
  [ -p "$in" ] || mkfifo "$in"
  : >"$out"
  "$WATCH" "$((OX + 32)),$((OY + 332)),29,16" <"$in" >"$out" 2>/dev/null &
  local watch=$!
  # The watcher runs until its input is closed.
  exec 9>"$in"
  wait_for 20 test -s "$out"
  # The release of an earlier probe can still be waiting for a sound to end:
  # the button shows its pressed look until it is handled.
  [ -n "$PRESSED_LOOK" ] && wait_for 50 awk -v look="$PRESSED_LOOK" 'END {exit $3 == look}' "$out"
  t0=$(date +%s%N)
  local seen=$(wc -l <"$out")
  xdotool mousedown "$button"
  local deadline=$((t0 + limit * 1000000000))
  while [ "$(date +%s%N)" -lt "$deadline" ]; do
    if [ -n "$PRESSED_LOOK" ]; then
      line=$(awk -v from="$seen" -v look="$PRESSED_LOOK" 'NR > from && $3 == look {print; exit}' "$out")
    else
      line=$(sed -n "$((seen + 1))p" "$out")
    fi
    [ -n "$line" ] && break
    sleep 0.01
  done
  xdotool mouseup "$button"
  [ "$button" != 1 ] && xdotool mouseup 1
  exec 9>&-
  wait "$watch" 2>/dev/null || true
  if [ -n "$line" ]; then
    awk -v a="$t0" -v b="${line%% *}" -v look="${line##* }" 'BEGIN {printf "%.3f %s\n", (b - a) / 1e9, look}'
  else
    echo lost
  fi
}

# probe [LIMIT]: the seconds from a press on the 1-credit button to its
# pressed look, or "lost".
probe() {
  local look
  look=$(probe_look "$@")
  echo "${look%% *}"
}

# Waits for deals and counts to end and closes any menu left open.
settle() {
  sleep "${1:-2}"
  keys Escape Escape Escape Escape
  sleep 0.2
}

# storm SEED: a deal, then clicks on the credit buttons and Cash Out inside
# it (counts start inside the deal and inside each other), then two probes
# made while they run; prints the probes' lines.
storm() {
  RANDOM=$1
  tap "${C5[@]}"; tap "${C5[@]}"
  tap "${S_MAX[@]}"
  local k n=$((2 + RANDOM % 5)) targets=(C1 C2 C5 CASH CASH) holds=(0.02 0.02 0.1 0.4) gaps=(0.01 0.05 0.1 0.2)
  for ((k = 0; k < n; k++)); do
    local -n target=${targets[RANDOM % 5]}
    tap "${target[@]}" "${holds[RANDOM % 4]}"
    sleep "${gaps[RANDOM % 4]}"
  done
  probe 5
  sleep "${gaps[RANDOM % 4]}"
  probe 5
}
