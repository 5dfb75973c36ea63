#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A file's own configuration that puts the menu bar and the unbound grid far to the top
# left, with the display frame in its factory place at the top of the screen: brought back
# onto the screen, the menu bar and the grid keep off the display's lines, so the audience's
# first subtitle line is not covered and the wall clock and the play controls stay in sight.
source "$(dirname "$0")/common.sh"
cp "$MELVO_DATA/e2e-timed.srt" "$E2E_WORK/film.srt"
printf 'MenuLink=false\r\nMenu-X=-5000\r\nMenu-Y=-5000\r\nGrid-X=-5000\r\nGrid-Y=-5000\r\n' >"$E2E_WORK/film.cfg"
e2e_start
open_file film.srt
# "Settings found for this file": Yes.
answer_first
sleep 1
e2e_alive || fail "the program ended after reading the file's settings"

s=$(shot loaded)
top=$(menu_top "$s" 600)
[ -n "$top" ] || fail "the menu bar is off the screen after reading the file's settings"
# The display frame takes the top 121 rows (factory: top 1, 120 high).
[ "$top" -ge 121 ] || fail "the menu bar covers the display's lines (its top at $top)"
[ "$top" -le $((1024 - 40)) ] || fail "the menu bar is not wholly on the screen (top $top)"
# Nothing of the grid (its blue title and borders) over the display's lines.
blue=$(colour_pixels "$s" 1280 121 0 0 "#0055aa" 10)
[ "$blue" -lt 20 ] || fail "the grid covers the display's lines ($blue blue pixels there)"
grid=$(colour_pixels "$s" 1280 $((1024 - 121)) 0 121 "#0055aa" 10)
[ "$grid" -gt 500 ] || fail "the grid is not on the screen ($grid blue pixels)"

# The first subtitle shows whole in the display frame at the top, not under a frame.
key Down
s=$(shot shown)
lit=$(bright_pixels "$s" 1280 121 0 0)
[ "$lit" -gt 30 ] || fail "the subtitle is not seen at the top of the screen ($lit bright pixels)"
note "ok"
