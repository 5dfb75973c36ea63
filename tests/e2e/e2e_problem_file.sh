#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# An operator opens a SubRip file with a warning and a critical problem: the part before
# the problem is loaded, the critical message shows, the file information window lists
# the problems in red, and the log written on quitting holds them.
source "$(dirname "$0")/common.sh"
cp "$MELVO_DATA/e2e-problems.srt" "$E2E_WORK/broken.srt"
e2e_start
open_file broken.srt

box_shown critical || fail "no critical-problem message after loading"
answer_box
box_gone after-answer || fail "the critical message stays on the screen"

red() { convert "$1" -fill black +opaque "#ff0000" -fill white -opaque "#ff0000" -format '%[fx:int(w*h*mean+0.5)]' info:; }
key ctrl+i
sleep 0.5
# The window opens 162 px high above the menu bar: the problems are further down its
# table, so scroll down with the mouse wheel over it.
top=$(menu_top "$(shot menu)" 600)
xdotool mousemove 640 $((top - 60))
for n in 1 2; do xdotool click 5; sleep 0.1; done
sleep 0.3
# Red pixels: more than $1 (or, with "-lt", fewer) within 5 s.
red_within() {
    local n
    for n in $(seq 1 25); do
        [ "$(red "$(shot "$3")")" "$1" "$2" ] && return 0
        sleep 0.2
    done
    return 1
}
red_within -gt 500 info || fail "the file information window shows no problem rows in red"
key ctrl+i
red_within -lt 50 info-closed || fail "Ctrl+I does not close the file information window"

e2e_responsive Down
quit_choosing 48
e2e_wait_end 10 || fail "the program did not end after Confirm"
[ ! -e "$E2E_WORK/Melvo.cfg" ] || fail "\"Don't save settings\" wrote Melvo.cfg"
log=$(printf "[Error] Row 2 (file line 6) - Timecode \xc2\xb7 wrong separator, expected ','\n[Error] Row 2 (file line 9) - Subtitle number \xc2\xb7 unexpected empty line\n[Error] Row 2 (file line 9) - STOPPED BEFORE END OF FILE\n")
[ "$(cat "$E2E_WORK/broken.log")" = "$log" ] || fail "broken.log reads: $(cat "$E2E_WORK/broken.log" 2>&1)"
note "ok"
