#!/usr/bin/env bash
# The real program under Xvfb: placed, captioned, sized, closed by the window manager.
source "$(dirname "$0")/e2e_lib.sh"

start_display 1024x768
prepare_folder
start_program

name=$(xdotool getwindowname "$E2E_WINDOW")
[ "$name" = "Dunhaven's Video Poker v1.0" ] || fail "caption is '$name'"

read -r width height < <(window_size)
[ "$width" -eq 640 ] || fail "client width $width"
# The X window holds the menu bar above the 640 x 400 client area.
menu=$((height - 400))
[ "$menu" -ge 0 ] && [ "$menu" -lt 40 ] || fail "client height $height"

screenshot window
request_close
wait_program_end
[ "$E2E_STATUS" -eq 0 ] || fail "exit status $E2E_STATUS"
echo "window ${width}x${height}, closed with status 0"
