#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# An operator corrects a line in the grid, flags another row, saves the file under a new
# name, and quits saving the settings as default settings; the saved file, the log and
# the configuration are checked, and a second start runs with those settings.
source "$(dirname "$0")/common.sh"
cp "$MELVO_DATA/e2e-timed.srt" "$E2E_WORK/film.srt"
e2e_start
open_file film.srt

# The grid of this file (fixed fonts, 1280 x 1024): line 1 of subtitle 2 at (670, 626),
# of subtitle 3 at (680, 645); the save button at (865, 600); the menu bar's top at 710.
click 670 626
key ctrl+e
xdotool mousemove 640 572
key End
type_text " now"
key Return
click 680 645
key exclam
click 865 600
sleep 0.5
xdotool mousemove 640 500
type_text fixed.srt
key Return
sleep 0.5
[ -f "$E2E_WORK/fixed.srt" ] || fail "the save dialog wrote no fixed.srt"

# Quit with "Save settings as default settings", then the "Settings saved." notice.
quit_choosing 67
answer_box
e2e_wait_end 10 || fail "the program did not end after Confirm"

expected=$(printf '1\n00:00:01,000 --> 00:00:02,000\nOne\n\n2\n00:00:03,000 --> 00:00:05,000\nTwo is here now\n\n3\n00:00:06,000 --> 00:00:08,000\nThree, then a long pause\n\n4\n00:00:20,000 --> 00:00:22,000\nFour\n\n' | od -An -tx1)
[ "$(od -An -tx1 "$E2E_WORK/fixed.srt")" = "$expected" ] || fail "fixed.srt does not hold the edited file: $(cat -A "$E2E_WORK/fixed.srt")"
cmp -s "$E2E_WORK/film.srt" "$MELVO_DATA/e2e-timed.srt" || fail "the loaded file was changed"

log=$(printf '[Edit] Row 2 Col 3 : [Two is here]\xe2\x86\x92 [Two is here now]\n[Flag] Row 3 Col 1 : Text [Three, then a long pause...]\n')
[ "$(cat "$E2E_WORK/film.log")" = "$log" ] || fail "film.log reads: $(cat "$E2E_WORK/film.log" 2>&1)"

cfg=$E2E_WORK/Melvo.cfg
[ "$(wc -l <"$cfg")" -eq 98 ] || fail "Melvo.cfg has $(wc -l <"$cfg") lines, not 98"
grep -q '^RowsNumb=1 ' "$cfg" || fail "Melvo.cfg does not keep the one display line of the file"
grep -q '^Row1Heig=33 ' "$cfg" || fail "Melvo.cfg does not keep the 33 px line of the 22 pt font"
cp "$cfg" "$E2E_WORK/first.cfg"

# Second start in the same folder: the settings read at start are those saved; quitting
# again with "Save settings as default settings" writes them back unchanged.
e2e_start
quit_choosing 67
answer_box
e2e_wait_end 10 || fail "the second start did not end after Confirm"
diff "$E2E_WORK/first.cfg" "$cfg" >&2 || fail "the settings saved at the first quit are not in force at the second start"
note "ok"
