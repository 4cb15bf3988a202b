#!/usr/bin/env bash
# The real program plays a hand: 10 credits bought, Max, two cards held, the
# draw, the cash-out, the close; the roster then holds the hand and the purse.
source "$(dirname "$0")/e2e_lib.sh"

W="$E2E_TMP/work"
mkdir -p "$W"

# Card place n (1..5) of the client area: x y.
card_x() { echo $((144 + 76 * ($1 - 1))); }

start_display 1024x768
prepare_folder
start_program

# The credit meter showing 0, as it does at start.
play_shot "$W/start.png"
crop_client "$W/start.png" "$W/meter0.png" 32 304 87 15

# 10 credits for $10 (the fourth credit button). The press also ends the idle
# animation, so the card places show the back from here on.
click_client 46 356
wait_for 50 play_region_differs "$W/meter0.png" 32 304 87 15 || fail "the credits were not bought"

# Max: 5 credits bet, five cards dealt one by one with their sounds.
click_client 576 312
wait_for 150 play_card_is_face 5 || fail "the fifth card was never dealt"
play_save_card 5 "$W/first5.png"

# Hold the first two cards; a click before the deal has ended is not seen
# (the places are still disabled), so click again until the mark shows.
for slot in 1 2; do
  held=no
  for attempt in 1 2 3 4 5 6; do
    click_client $(($(card_x "$slot") + 35)) 285
    if wait_for 20 play_hold_shown "$slot"; then held=yes; break; fi
  done
  [ "$held" = yes ] || fail "card $slot could not be held"
done
screenshot play-held

# Draw: the three cards not held turn to the back, then get new faces.
click_client 576 358
wait_for 150 play_card_is_new 5 "$W/first5.png" || fail "the draw did not deal a new fifth card"
screenshot play-drawn
# What remains of the draw: the last card's sound and pause, then the
# payout sound (about a second) when the hand wins.
sleep 2

# Cash Out: the count takes the credit meter down to 0.
click_client 75 374
wait_for 100 play_region_same "$W/meter0.png" 32 304 87 15 || fail "the cash-out did not empty the machine"
screenshot play-cashed-out

request_close
wait_program_end
[ "$E2E_STATUS" -eq 0 ] || fail "exit status $E2E_STATUS"

file="$E2E_APP/DATA/PLAYERS.DAT"
[ -f "$file" ] || fail "no DATA/PLAYERS.DAT"
[ "$(roster_int 0 2)" = "0" ] || fail "current player $(roster_int 0 2)"
# Player 0's record starts at 2: purse at 17, counters from 36 (4 bytes each).
purse=$(roster_int 17 4)
played=$(roster_int 36 4)
winnings=$(roster_int 40 4)
losses=$(roster_int 44 4)
net=$(roster_int 48 4)
[ "$played" = "1" ] || fail "Hands Played $played"
[ "$losses" = "5" ] || fail "Losses $losses"
[ "$net" = "$((winnings - losses))" ] || fail "Net Winnings $net with Winnings $winnings and Losses $losses"
# $1 a credit: 500 - 5 x 1 + the payout in dollars.
[ "$purse" = "$((500 - 5 * 1 + winnings))" ] || fail "purse $purse with Winnings $winnings"
echo "one hand played: Winnings $winnings, purse $purse"
