#!/usr/bin/env bash
# What is drawn before a sound is on the screen while the sound plays: Cash
# Out of 1 credit shows 0 credits at once, and cashout2.wav (0.89 s) plays
# after it. The program plays its sounds in real time into SDL's dummy driver.
source "$(dirname "$0")/e2e_lib.sh"

W="$E2E_TMP/work"
mkdir -p "$W"
now_ms() { echo $(($(date +%s%N) / 1000000)); }

start_display 1024x768
prepare_folder
start_program

play_shot "$W/start.png"
crop_client "$W/start.png" "$W/meter0.png" 32 304 87 15

# 1 credit for $1 (the first credit button).
click_client 46 340
wait_for 50 play_region_differs "$W/meter0.png" 32 304 87 15 || fail "the credit was not bought"

menu=$(xwininfo -id "$E2E_WINDOW" | awk '/Height:/ {print $2 - 400}')
xdotool mousemove --window "$E2E_WINDOW" 75 $((374 + menu)) mousedown 1
sleep 0.3
released=$(now_ms)
xdotool mouseup 1

# The meter must show 0 well before the end of cashout2.wav.
shown=no
while [ $(($(now_ms) - released)) -lt 500 ]; do
  if play_region_same "$W/meter0.png" 32 304 87 15; then shown=yes; break; fi
done
waited=$(($(now_ms) - released))
screenshot screen-during-sound
[ "$shown" = yes ] || fail "the credit meter still showed 1 credit ${waited} ms after the release"

request_close
wait_program_end
[ "$E2E_STATUS" -eq 0 ] || fail "exit status $E2E_STATUS"
echo "0 credits on the meter within ${waited} ms of the release"
