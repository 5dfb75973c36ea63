#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The projector is the primary screen, at the top left (a common desktop set-up), and the
# audience output goes to it (OutpScre=PROJ): the console (menu bar, grid, a tool tip, a
# question box, the settings window) is on the laptop beside it, and nothing of it on the projector;
# a laptop that comes after the start takes the console over from the projector.
source "$(dirname "$0")/common.sh"
command -v xrandr >/dev/null || fail "xrandr is missing (x11-xserver-utils)"

e2e_xvfb 3286 1080
xrandr --setmonitor '*PROJ' 1920/508x1080/286+0+0 screen >/dev/null
xrandr --setmonitor LAPTOP 1366/361x768/203+1920+0 none >/dev/null
[ "$(xrandr --listmonitors | head -1)" = "Monitors: 2" ] || fail "the two monitors were not made: $(xrandr --listmonitors)"

cd "$E2E_WORK"
printf 'OutpScre=PROJ\n' >Melvo.cfg
printf '1\n00:00:01,000 --> 00:00:59,000\nALPHA ONE ON THE WALL\n\n2\n00:01:00,000 --> 00:01:50,000\nBRAVO TWO\n\n' >show.srt
e2e_start
# The keyboard follows the pointer: keep it over the console.
xdotool mousemove 2600 300
has_window 1920 1080 0 0 || fail "no output window covers the projector"
has_window 1366 768 1920 0 || fail "the console's window is not on the laptop"

PROJ="1920 1080 0 0"
LAPT="1366 768 1920 0"
no_console_on_projector() {
    local c n
    for c in "#0055aa 0" "#32cd32 0" "#151515 400" "#101010 400" "#222222 400"; do
        set -- $c
        n=$(colour_pixels "$SHOT" $PROJ "$1" 0)
        [ "$n" -le "$2" ] || fail "$WHAT: $n pixels of $1 on the projector"
    done
}

key ctrl+o
type_text show.srt
key Return
sleep 1
e2e_alive || fail "the program ended while loading"
key space
sleep 1.5

SHOT=$(shot playing)
WHAT="playing"
[ "$(bright_pixels "$SHOT" $PROJ)" -gt 100 ] || fail "no subtitle on the projector"
no_console_on_projector
[ "$(colour_pixels "$SHOT" $LAPT '#0055aa' 0)" -gt 500 ] || fail "the grid is not on the laptop"
[ "$(colour_pixels "$SHOT" $LAPT '#101010' 0)" -gt 5000 ] || fail "the menu bar is not on the laptop"
[ -n "$(colour_box "$SHOT" '#0055aa' 0 1366 300 1920 0)" ] || fail "no preview on the laptop"
e2e_keep console-screen-playing "$SHOT"

# A tool tip: the pointer on the menu bar's settings button (160 px from its right end; the
# menu bar is in the laptop's lower part, below the preview).
mbox=$(colour_box "$SHOT" '#101010' 0 1366 468 1920 300)
IFS='x+' read -r mw mh mx my <<<"$mbox"
xdotool mousemove $((mx + mw - 146)) $((my + 20))
tip_window() {
    local w
    for w in $(xdotool search --onlyvisible --pid "$E2E_PID" 2>/dev/null); do
        eval "$(xdotool getwindowgeometry --shell "$w")"
        [ "$WIDTH" -lt 600 ] && [ "$HEIGHT" -lt 100 ] && { echo "$X $Y $WIDTH $HEIGHT"; return 0; }
    done
    return 1
}
# (a small move once the pointer is there: the tip comes after the pointer rests on it)
sleep 0.3
xdotool mousemove_relative 2 0
await 5 tip_window >/dev/null || fail "no tool tip on the settings button"
read -r tx ty tw th <<<"$(tip_window)"
[ "$tx" -ge 1920 ] && [ $((tx + tw)) -le 3286 ] && [ $((ty + th)) -le 768 ] ||
    fail "the tool tip ($tw x $th at $tx,$ty) is not inside the laptop"
note "tool tip $tw x $th at $tx,$ty"
xdotool mousemove 2600 300

# A question box (Ctrl+R asks before clearing the grid), answered No.
key ctrl+r
SHOT=$(box_shot question)
[ -n "$SHOT" ] || fail "no question box after Ctrl+R"
WHAT="question box open"
no_console_on_projector
g=$(lime_box "$SHOT")
IFS='x+' read -r bw bh bx by <<<"$g"
[ "$bx" -ge 1920 ] && [ $((bx + bw)) -le 3286 ] && [ $((by + bh)) -le 768 ] || fail "the question box ($g) is not inside the laptop"
e2e_keep console-screen-question "$SHOT"
key Escape
box_gone gone || fail "the question box stays after Escape"

# The settings window.
key ctrl+s
sleep 1
SHOT=$(shot settings)
WHAT="settings window open"
no_console_on_projector
[ "$(colour_pixels "$SHOT" $LAPT '#151515' 0)" -gt 50000 ] || fail "the settings window is not on the laptop"
# Whole on the laptop: not cut by any of its edges.
sbox=$(colour_box "$SHOT" '#151515' 0 $LAPT)
IFS='x+' read -r sw sh sx sy <<<"$sbox"
[ "$sx" -gt 1920 ] && [ $((sx + sw)) -lt 3286 ] && [ "$sy" -gt 0 ] && [ $((sy + sh)) -lt 768 ] ||
    fail "the settings window ($sbox) is cut by the laptop's edges"
e2e_keep console-screen-settings "$SHOT"
key ctrl+s

key ctrl+q
sleep 1
key Return
e2e_wait_end 10 || fail "Return in the quit dialog does not quit"

# The laptop comes after the start: until then everything is on the projector, the one
# screen there is; then the console moves to the laptop, whole, and the output stays.
xrandr --delmonitor LAPTOP >/dev/null
e2e_start
xdotool mousemove 900 300
key ctrl+o
type_text show.srt
key Return
sleep 1
key space
sleep 1
has_window 1920 1080 0 0 || fail "no window on the projector alone"
xrandr --setmonitor LAPTOP 1366/361x768/203+1920+0 none >/dev/null
console_on_laptop() { has_window 1366 768 1920 0; }
await 5 console_on_laptop || fail "the console does not move to the laptop when it comes"
xdotool mousemove 2600 300
sleep 1
SHOT=$(shot laptop-came)
WHAT="laptop came"
e2e_alive || fail "the program ended when the laptop came"
[ "$(bright_pixels "$SHOT" $PROJ)" -gt 100 ] || fail "$WHAT: no subtitle on the projector"
no_console_on_projector
[ "$(colour_pixels "$SHOT" $LAPT '#101010' 0)" -gt 5000 ] || fail "$WHAT: the menu bar is not on the laptop"
gbox=$(colour_box "$SHOT" '#0055aa' 0 1366 700 1920 68)
IFS='x+' read -r gw gh gx gy <<<"$gbox"
[ "$gx" -gt 1920 ] && [ $((gx + gw)) -lt 3286 ] && [ $((gy + gh)) -lt 768 ] ||
    fail "$WHAT: the grid ($gbox) is not whole on the laptop"
e2e_keep console-screen-laptop-came "$SHOT"
key ctrl+q
sleep 1
key Return
e2e_wait_end 10 || fail "Return in the quit dialog does not quit"
note "passed"
