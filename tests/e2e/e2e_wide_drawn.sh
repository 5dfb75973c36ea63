#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# An operator opens a SubRip file with an ordinary 86-character line and a coloured line:
# both fit the screen as the display draws them, so the file loads with no question, the
# display frame is as wide as its widest line, and that line shows on one line of text.
source "$(dirname "$0")/common.sh"
cp "$MELVO_DATA/e2e-wide-drawn.srt" "$E2E_WORK/film.srt"
e2e_start
open_file film.srt

s=$(shot loaded)
[ -z "$(lime_box "$s")" ] || fail "a question box is on the screen after loading"
# The grid is shown: its table of light text on #222222 lies below the display frame.
top=$(menu_top "$s" 600)
[ -n "$top" ] || fail "no menu bar on the screen"

# The clock shows the first subtitle from 1 s: the 86-character line, on one text line.
key space
sleep 2
d=$(shot first)
[ -z "$(lime_box "$d")" ] || fail "a question box came up during playback"
[ "$(bright_pixels "$d" 1278 160 1 1)" -gt 200 ] || fail "the first subtitle is not shown"
# Its ink spans most of the frame, and only one text line of 33 px holds it.
rows=$(convert "$d" -crop 1278x160+1+1 +repage -colorspace Gray -threshold 50% -trim -format '%h %w' info:)
read -r h w <<<"$rows"
[ "$h" -le 30 ] || fail "the first subtitle is drawn on more than one line (ink $h px high)"
[ "$w" -ge 700 ] || fail "the first subtitle is drawn narrower than an 86-character line ($w px)"
key space
quit_choosing 48
e2e_wait_end 10 || fail "the program did not end after Confirm"
note "ok"
