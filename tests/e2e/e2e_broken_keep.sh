#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# An operator five minutes before a show with a SubRip file broken in two blocks: the load
# stops at the first, as always, and the file information window's button reads the file
# again past both; with the keep-reading setting in Melvo.cfg the file loads to its end at
# once. Either way the last subtitle is there to be flagged, and the log lists both
# problems and both skipped blocks.
source "$(dirname "$0")/common.sh"
cp "$MELVO_DATA/srt-broken-blocks.srt" "$E2E_WORK/broken.srt"
FACTORY="$MELVO_DATA/../../resources/Help/Melvo_Default.cfg"
[ -f "$FACTORY" ] || fail "no factory configuration at $FACTORY"

want=$(printf "[Error] Row 1 (file line 2) - Timecode \xc2\xb7 wrong length (should be 29 char.)\n[Error] Row 1 (file line 2) - SKIPPED TO FILE LINE 5\n[Error] Row 3 (file line 15) - Line break not found, empty line expected\n[Error] Row 3 (file line 15) - SKIPPED TO FILE LINE 17\n[Flag] Row 3 Col 1 : Text [Four is the last...]\n")

# Steps to the third subtitle (shown, blank, shown, blank, shown) and flags it: only a file
# read to its end has one, the last block of the file.
flag_last() {
    key Down Down Down Down Down
    key exclam
    sleep 0.3
    [ "$(cat "$E2E_WORK/broken.log" 2>&1)" = "$want" ] || fail "$1: broken.log reads: $(cat "$E2E_WORK/broken.log" 2>&1)"
}

# 1. The factory setting: the load stops, the box tells, File info offers the reload.
e2e_start
open_file broken.srt
box_shown stopped || fail "no critical-problem message after loading"
answer_box
key ctrl+i
sleep 0.5
b=$(lime_box "$(shot info)")
[ -n "$b" ] || fail "the file information window offers no reload button"
IFS='x+' read -r w h x y <<<"$b"
[ "$w" -lt 400 ] && [ "$h" -le 24 ] || fail "the reload button is not a button: $b"
click $((x + w / 2)) $((y + h / 2))
sleep 1
e2e_alive || fail "the program ended while reloading"
xdotool mousemove 640 500
box_shown reloaded || fail "no critical-problem message after reading past the broken blocks"
answer_box
flag_last "reloaded by the File info button"
quit_choosing 48
e2e_wait_end 10 || fail "the program did not end after Confirm"

# 2. The setting on in the start-up file: the file loads to its end at once.
rm -f "$E2E_WORK/broken.log"
sed 's/^SrtxKeep=false/SrtxKeep=true/' "$FACTORY" >"$E2E_WORK/Melvo.cfg"
grep -q '^SrtxKeep=true' "$E2E_WORK/Melvo.cfg" || fail "the factory configuration has no SrtxKeep line"
e2e_start
open_file broken.srt
box_shown keep || fail "no critical-problem message with the setting on"
answer_box
flag_last "read with the setting on"
e2e_responsive Up
e2e_alive || fail "the program is no longer running"
note "ok"
