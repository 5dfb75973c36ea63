#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The mistakes of an operator during a show: Ctrl+O while the clock runs, keys pressed
# while a dialog is open, a double click on the open button, quitting with unsaved edits.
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

# Keys pressed while the quit dialog is open reach the commands and break nothing.
key ctrl+q
key Down Up Right Left space space plus minus n n Return Tab
key ctrl+q
e2e_alive || fail "the program ended on keys pressed while the quit dialog was open"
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
