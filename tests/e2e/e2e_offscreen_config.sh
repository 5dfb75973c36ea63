#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A file's own configuration that puts every frame off the screen (the menu bar and the
# grid far to the top left, the display frame far to the bottom right, one corner at the
# largest integer): after it is read the menu bar, the grid, the subtitle, the questions
# and the quit dialog are all on the screen, so the operator can still open and quit.
source "$(dirname "$0")/common.sh"
cp "$MELVO_DATA/e2e-timed.srt" "$E2E_WORK/film.srt"
printf 'Menu-X=-5000\r\nMenu-Y=-5000\r\nGrid-X=-5000\r\nGrid-Y=-5000\r\nRows-X=2147483647\r\nRows-Y=99999\r\n' \
    >"$E2E_WORK/film.cfg"
e2e_start
open_file film.srt
# "Settings found for this file": Yes.
answer_first
sleep 1
e2e_alive || fail "the program ended after reading the file's settings"

s=$(shot loaded)
top=$(menu_top "$s" 600)
[ -n "$top" ] || fail "the menu bar is off the screen after reading the file's settings"
[ "$top" -ge 0 ] && [ "$top" -le $((1024 - 40)) ] || fail "the menu bar is not wholly on the screen (top $top)"
# The grid, bound to the menu bar, lies against it: its title row holds the file name.
grid=$(colour_pixels "$s" 1280 $((1024 - 40)) 0 0 "#0055aa" 10)
[ "$grid" -gt 500 ] || fail "the grid is not on the screen ($grid blue pixels)"

# The first subtitle shows in the display frame, fitted into the bottom right corner.
key Down
s=$(shot shown)
lit=$(bright_pixels "$s" 1280 120 0 904)
[ "$lit" -gt 30 ] || fail "the subtitle is not on the screen ($lit bright pixels at the bottom)"

# Ctrl+O on a loaded file asks first, in a box beside the menu bar: on the screen.
key ctrl+o
box_shown ask-close || fail "the question before opening another file is off the screen"
answer_box Escape
box_gone no-box || fail "the question stays after No"

# The quit dialog (300 x 150) opens below a menu bar in the upper half, above one in the
# lower half; Confirm is at (159, 110) in it, 70 x 20.
key ctrl+q
if [ "$top" -lt 512 ]; then dy=$((top + 40)); else dy=$((top - 150)); fi
s=$(shot quit)
[ "$(colour_pixels "$s" 300 2 490 "$dy" "#0055aa" 10)" -gt 200 ] || fail "the quit dialog is not where the menu bar puts it (top $dy)"
click $((490 + 159 + 35)) $((dy + 110 + 10))
e2e_wait_end 10 || fail "the program did not end after Confirm in the quit dialog"
note "ok"
