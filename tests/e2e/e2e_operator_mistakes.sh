#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The mistakes of an operator during a show: Ctrl+O while the clock runs, keys pressed
# while a dialog is open (the dialog keeps them), a double click on the open button,
# quitting with unsaved edits.
# The program must go on, and end only when asked.
source "$(dirname "$0")/common.sh"
cp "$MELVO_DATA/e2e-timed.srt" "$E2E_WORK/film.srt"
e2e_start
open_file film.srt
MENU_X=281
clock_of() {
    local top; top=$(menu_top "$1")
    read_text "$1" 70 22 $((MENU_X + 134)) $((top + 8)) "0123456789:"
}
no_box() { box_gone no-box || fail "$1"; }

# Ctrl+O while the clock runs asks before closing the file; "No" (Escape) keeps playing.
key space
sleep 0.5
key ctrl+o
box_shown ask-close || fail "Ctrl+O on a loaded file does not ask before closing it"
answer_box Escape
no_box "the close question stays on the screen after No"
a=$(clock_of "$(shot clock-a)")
sleep 1.2
b=$(clock_of "$(shot clock-b)")
[ "$a" != "$b" ] || fail "the clock stopped after Ctrl+O was answered No ($a)"
key space

# A double click on the open button of the menu bar gives one question, not two windows.
double_click 891 729
box_shown double || fail "the open button does not ask before closing the file"
answer_box Escape
no_box "a second question follows a double click on the open button"
e2e_alive || fail "the program ended after a double click on the open button"

# The quit dialog keeps every key until it is answered, even after Tab has moved the focus
# three times: the show's keys do nothing (Space would start the paused clock, N hide the
# display, Down step the grid), and Ctrl+Q closes the dialog again, leaving the screen as
# it was before it opened, but for the keyboard's focus frame, now on the grid's current
# cell (a few hundred pixels; the dialog is 45,000, a step of the grid's rows thousands).
top_now() {
    local s t
    s=$(shot top)
    t=$(menu_top "$s" 600)
    convert "$s" -crop "1280x${t:-700}+0+0" +repage "$1"
}
as_before() {
    local n
    top_now "$E2E_WORK/top-after.png"
    n=$(compare -metric AE "$E2E_WORK/top-before.png" "$E2E_WORK/top-after.png" null: 2>&1 || true)
    [ "${n%% *}" -lt 3000 ] 2>/dev/null
}
e2e_settle
top_now "$E2E_WORK/top-before.png"
a=$(clock_of "$(shot paused-a)")
key ctrl+q
quit_dialog yes || fail "no quit dialog after Ctrl+Q"
key Tab Tab Tab
key space n Down Right plus
sleep 1.2
b=$(clock_of "$(shot paused-b)")
[ "$a" = "$b" ] || fail "Space reached the clock through the quit dialog after Tab ($a, $b)"
quit_dialog yes || fail "the keys closed the quit dialog"
key ctrl+q
e2e_alive || fail "the program ended on keys pressed while the quit dialog was open"
await 5 as_before || fail "after Ctrl+Q the screen is not as before the quit dialog (still open, or a key got through)"
E2E_MENU_X=285 e2e_responsive Down

# Quitting with an unsaved edit asks to save it; "No" goes on to the quit dialog.
click 670 626
key ctrl+e
xdotool mousemove 640 572
key End
type_text " again"
key Return
key ctrl+q
box_shown ask-save || fail "quitting with an unsaved edit does not ask to save it"
answer_box Escape
e2e_alive || fail "the program ended before the quit dialog was confirmed"
top=$(menu_top "$(shot quit-dialog)" 600)
click 684 $((top - 150 + 120))
e2e_wait_end 10 || fail "the program did not end after Confirm"
cmp -s "$E2E_WORK/film.srt" "$MELVO_DATA/e2e-timed.srt" || fail "the subtitle file was changed although the edit was not saved"
grep -q '^\[Edit\] Row 2 Col 3 : \[Two is here\]' "$E2E_WORK/film.log" || fail "the log lacks the unsaved edit: $(cat "$E2E_WORK/film.log" 2>&1)"
note "ok"
