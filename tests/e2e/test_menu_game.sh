#!/usr/bin/env bash
# The real program: a game and denomination chosen from the menu with the
# keyboard take effect, and closing saves the roster.
source "$(dirname "$0")/e2e_lib.sh"

IMAGES="$(cd "$(dirname "$0")/../../src/assets/images" && pwd)"
W="$E2E_TMP/work"
mkdir -p "$W"

# The part of the title plate that the pay table does not cover.
title_is() {
  screenshot "$1"
  crop_client "$VP_ARTIFACTS/$1.png" "$W/title.png" 193 0 268 56
  convert "$IMAGES/$2" -crop 268x56+0+0 +repage -alpha off "$W/expected.png"
  [ "$(pixels_differing "$W/title.png" "$W/expected.png")" = "0" ]
}

# The money meter's drawing area showing one digit 0 at its pen start.
money_is_zero() {
  screenshot "$1"
  crop_client "$VP_ARTIFACTS/$1.png" "$W/money.png" 489 30 104 15
  convert -size 104x15 xc:black \( "$IMAGES/digitstrip.png" -crop 10x15+0+0 +repage \) \
    -geometry +10+0 -composite -alpha off "$W/expected.png"
  [ "$(pixels_differing "$W/money.png" "$W/expected.png")" = "0" ]
}

start_display 1024x768
prepare_folder
start_program

wait_for 30 title_is menu-before title_jacks.png || fail "Jacks or Better is not the title at start"

# Game > Start > Deuces Wild > $5 ($1, $2, $5 from the top).
xdotool windowactivate --sync "$E2E_WINDOW" >/dev/null 2>&1 || true
xdotool key --clearmodifiers --delay 250 alt+g s d Down Down Return
wait_for 30 title_is menu-deuces title_deuces.png || fail "the Deuces Wild title did not replace Jacks or Better"

# At $5 a credit, the 100 button takes the whole purse of 500.
click_client 104 356
wait_for 30 money_is_zero menu-bought || fail "100 credits did not cost \$500"

request_close
wait_program_end
[ "$E2E_STATUS" -eq 0 ] || fail "exit status $E2E_STATUS"

file="$E2E_APP/DATA/PLAYERS.DAT"
[ -f "$file" ] || fail "no DATA/PLAYERS.DAT"
size=$(stat -c %s "$file")
[ "$size" -eq 512 ] || fail "DATA/PLAYERS.DAT is $size bytes"
[ "$(roster_int 0 2)" = "0" ] || fail "current player $(roster_int 0 2)"
name=$(dd if="$file" bs=1 skip=2 count=15 2>/dev/null)
[ "$name" = "Player Name    " ] || fail "player 0 is '$name'"
# 0 dollars left plus 100 credits at $5.
purse=$(roster_int 17 4)
[ "$purse" = "500" ] || fail "purse $purse"
echo "Deuces Wild \$5 chosen by keyboard; closed with status 0; purse $purse"
