#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A tired operator: a line corrected in the grid, then Ctrl+Q (and later Ctrl+O), yes to
# saving, and Escape in the save picker. The quit (the open) does not go on: the operator
# is back in the show with the correction, which is still offered for saving.
source "$(dirname "$0")/common.sh"
cp "$MELVO_DATA/e2e-timed.srt" "$E2E_WORK/film.srt"
e2e_start
open_file film.srt
e2e_settle

# Line 1 of subtitle 2 in the grid (fixed fonts, 1280 x 1024) at (670, 626).
click 670 626
key ctrl+e
xdotool mousemove 640 572
key End
type_text " now"
key Return
xdotool mousemove 640 500
e2e_settle
grep -q 'Two is here now' "$E2E_WORK/film.log" || fail "the correction is not in the log: $(cat "$E2E_WORK/film.log" 2>&1)"

# Pixels that differ between two shots in the rectangle W H X Y (a shade of the selected
# row, focused or not, is no difference).
differ() {
    convert "$1" -crop "${3}x${4}+${5}+${6}" +repage "$E2E_WORK/differ-a.png"
    convert "$2" -crop "${3}x${4}+${5}+${6}" +repage "$E2E_WORK/differ-b.png"
    convert "$E2E_WORK/differ-a.png" "$E2E_WORK/differ-b.png" -compose difference -composite -colorspace Gray \
        -threshold 15% -format '%[fx:int(w*h*mean+0.5)]' info:
}

# The grid stands just above the menu bar, where the quit dialog would come: the screen
# above the menu bar must be as it was before the key.
top=$(menu_top "$(shot menu)" 600)
[ -n "$top" ] || fail "no menu bar on the screen"
for way in ctrl+q ctrl+o; do
    before=$(shot "before-$way")
    key "$way"
    box_shown "save-$way" 5 || fail "$way: no question about the unsaved correction"
    answer_button 1
    box_gone "picker-$way" 5 || fail "$way: the question stayed on the screen"
    sleep 1
    key Escape
    sleep 1
    e2e_alive || fail "$way: the program ended after the save picker was left"
    after=$(shot "after-$way")
    d=$(differ "$before" "$after" 1280 "$top" 0 0)
    [ "$d" = 0 ] || fail "$way: $d pixels above the menu bar changed after the save picker was left (a dialog, the picker)"
    picker_now && fail "$way: the file picker came after the save picker was left"
    box_none "none-$way" || fail "$way: a question is on the screen after the save picker was left"
done
cmp -s "$E2E_WORK/film.srt" "$MELVO_DATA/e2e-timed.srt" || fail "film.srt was written"

# The correction is still there and unsaved: quitting asks about it once more. No to
# saving, then the quit dialog.
key ctrl+q
box_shown again 5 || fail "the correction is no longer offered for saving"
answer_button 2
quit_dialog yes || fail "no quit dialog after No to saving"
top=$(menu_top "$(shot menu)" 600)
click 510 $((top - 150 + 48))
click 684 $((top - 150 + 120))
e2e_wait_end 10 || fail "the program did not end after Confirm"
grep -q 'Two is here now' "$E2E_WORK/film.log" || fail "the log lost the correction: $(cat "$E2E_WORK/film.log" 2>&1)"
note "ok"
