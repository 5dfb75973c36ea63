#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A whole show without the mouse: open, step, play, pause, speed, jump, flag, go to a row,
# edit, undo, save as, settings, quit saving settings. The pointer rests on the program
# and never moves or clicks; every question is answered by keys.
source "$(dirname "$0")/common.sh"

cd "$E2E_WORK"
printf '1\n00:00:01,000 --> 00:00:03,000\nFirst line\n\n2\n00:00:04,000 --> 00:00:06,000\nSecond line\n\n3\n00:00:07,000 --> 00:00:09,000\nThird line\n\n4\n00:00:10,000 --> 00:00:12,000\nFourth line\n\n' >show.srt
e2e_start
sleep 2

# Open: the picker takes the name, Return opens.
key ctrl+o
type_text show.srt
key Return
sleep 1
e2e_alive || fail "the program ended while loading"
s=$(shot loaded)
[ "$(colour_pixels "$s" 1280 1024 0 0 '#0055aa' 0)" -gt 500 ] || fail "the file did not open from the keyboard"

# Step to the first subtitle, then play, speed up and down, jump, pause.
key Down
[ "$(bright_pixels "$(shot stepped)" 1280 200 0 0)" -gt 50 ] || fail "Down does not show the first subtitle"
key space
sleep 1.5
key plus plus minus Right Left
key space
e2e_alive || fail "the program ended during playback"

# Flag the current row, go to row 3 and edit its text, undo, edit again.
key KP_Divide
key ctrl+g
type_text 3
key Return
key ctrl+e
key ctrl+a
type_text "Edited third"
key Return
key ctrl+z
key ctrl+e
key ctrl+a
type_text "Edited third"
key Return

# The settings window opens and closes.
key ctrl+s
[ "$(colour_pixels "$(shot settings)" 1280 1024 0 0 '#151515' 0)" -gt 100000 ] || fail "Ctrl+S does not open the settings window"
key ctrl+s

# Quit: the edited file is offered for saving (Tab to Yes, Return), saved as a new name,
# then the quit dialog saves the settings (Down, Return) and its notice is answered.
key ctrl+q
box_shown save-question || fail "quitting with edits does not offer to save them"
key Tab Return
sleep 0.5
key ctrl+a
type_text "$E2E_WORK/saved.srt"
key Return
sleep 0.5
[ -f saved.srt ] || fail "save as did not write the file"
grep -q "Edited third" saved.srt || fail "the saved file lacks the edit: $(cat saved.srt)"
key Down
key Return
sleep 0.5
[ -n "$(lime_box "$(shot saved-notice)")" ] && key Return
e2e_wait_end 10 || fail "the program does not end after the quit dialog"
[ -f Melvo.cfg ] || fail "quitting with \"save settings\" wrote no Melvo.cfg"
[ -f show.log ] || fail "no log file beside the subtitle file"
note "log: $(tr '\n' ' ' <show.log | cut -c1-300)"
grep -q "Edited third" show.log || fail "the log does not list the edit"
note "passed"
