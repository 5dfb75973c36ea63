#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# An operator changes the outline, the rotation, the text colour and the font of the
# subtitles in the settings window, and sees each change on the display at once.
source "$(dirname "$0")/common.sh"
cp "$MELVO_DATA/e2e-four.txt" "$E2E_WORK/show.txt"
e2e_start
open_file show.txt
key Down
key ctrl+s
sleep 0.5

# The display band with "First line of the evening." on one 33 px line, centred.
BAND="1278 60 1 0"
base=$(shot plain)
[ "$(bright_pixels "$base" $BAND)" -gt 300 ] || fail "the first subtitle is not on the display"
# Antialiased white text has a few grey pixels of its own; an outline adds a whole rim.
grey0=$(colour_pixels "$base" $BAND '#7f7f7f' 8)

# The settings window's Display page (above the menu bar, file loaded): outline spin box
# at (545, 613), rotation at (645, 613), text colour at (439, 634), text font at (439, 609).
click 545 613
key End BackSpace BackSpace
type_text 4
o=$(shot outline)
grey1=$(colour_pixels "$o" $BAND '#7f7f7f' 8)
[ "$grey1" -gt $((grey0 + 400)) ] || fail "an outline of 4 draws no grey rim around the text ($grey0 then $grey1 grey pixels)"

# Unrotated, the start and the end of the text stand at the same height.
[ $(( $(bright_top "$base" 120 60 660 0) - $(bright_top "$base" 120 60 500 0) )) -le 2 ] || fail "the plain text is not level"
click 645 613
key End BackSpace BackSpace
type_text 50
r=$(shot rotated)
# Rotation 50 (5 degrees clockwise): the start of the text stands higher than its end.
left=$(bright_top "$r" 120 60 500 0)
right=$(bright_top "$r" 120 60 660 0)
[ -n "$left" ] && [ -n "$right" ] || fail "the rotated text left the display band"
[ $((right - left)) -ge 5 ] || fail "rotation 50 does not turn the text clockwise (tops $left and $right)"

click 439 634
sleep 0.5
# The colour picker: the red of its basic colours, then OK.
click 433 420
click 789 689
c=$(shot red)
[ "$(colour_pixels "$c" $BAND '#ff0000' 25)" -gt 300 ] || fail "the text is not red after choosing red"
[ "$(colour_pixels "$c" $BAND '#ffffff' 10)" -lt 30 ] || fail "white text is left after choosing red"

click 439 609
sleep 0.5
# The font picker: the style "Italic", then OK.
click 520 388
click 631 670
f=$(shot italic)
compare -metric AE <(convert "$c" -crop 1278x60+1+0 png:-) <(convert "$f" -crop 1278x60+1+0 png:-) null: 2>/dev/null \
    && fail "choosing an italic font does not change the display"
[ "$(colour_pixels "$f" $BAND '#ff0000' 25)" -gt 300 ] || fail "the font change lost the red colour"
[ "$(colour_pixels "$f" $BAND '#7f7f7f' 8)" -gt $((grey0 + 400)) ] || fail "the font change lost the outline"

key Escape
e2e_alive || fail "the program is no longer running"
note "ok"
