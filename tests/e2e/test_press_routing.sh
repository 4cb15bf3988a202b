#!/usr/bin/env bash
# The real program: presses made while other handlers run (a deal inside a
# press, a count inside a release, dialogs opened and closed, another mouse
# button held) each reach the control under the pointer. Each probe presses
# the 1-credit button and holds it until its look changes; it must change.
source "$(dirname "$0")/e2e_lib.sh"
WATCH=${VP_SCREEN_WATCH:?the screen_watch program}
source "$(dirname "$0")/press_routing.sh"

start_display 1024x768

check() {
  local what=$1 got
  shift
  routing_start
  "$@"
  got=$(probe 5)
  echo "$what: $got"
  [ "$got" != lost ] || { screenshot "routing-lost"; fail "$what: the press on the 1-credit button was not answered"; }
}

for run in 1 2; do
  check "a press with the right button while the left holds Max" sequence_two_buttons
  check "after the statistics, a count and Change Player" sequence_dialogs
  check "after presses and counts inside a deal" sequence_deal
done

routing_start
for seed in 1 2; do
  while read -r got; do
    echo "a press during deals and counts: $got"
    [ "$got" != lost ] || fail "a press during deals and counts was not answered"
  done < <(storm "$seed")
  settle 4
done

request_close
wait_program_end
[ "$E2E_STATUS" -eq 0 ] || fail "exit status $E2E_STATUS"
