#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# An operator opens a plain-text file through the file picker and steps through it with
# Down: each press alternates a subtitle and a blank display.
source "$(dirname "$0")/common.sh"
cp "$MELVO_DATA/e2e-four.txt" "$E2E_WORK/show.txt"
e2e_start

# Ctrl+O, the name in the picker, Return.
open_file show.txt

band() { bright_pixels "$1" 1278 160 1 1; }
s0=$(shot loaded)
[ "$(band "$s0")" -eq 0 ] || fail "the display shows something before the first step"
key Down
s1=$(shot first)
[ "$(band "$s1")" -gt 50 ] || fail "the first subtitle is not on the display after Down"
key Down
s2=$(shot blank)
[ "$(band "$s2")" -eq 0 ] || fail "the display is not blank after the second Down"
key Down
s3=$(shot second)
[ "$(band "$s3")" -gt 50 ] || fail "the second subtitle is not on the display after the third Down"
# Two lines for the second subtitle: text on two bands of the frame.
compare -metric AE "$s1" "$s3" null: 2>/dev/null && fail "the second subtitle looks like the first"
key Down
key Down
s5=$(shot third)
[ "$(band "$s5")" -gt 50 ] || fail "the third subtitle is not on the display"
key Up
s6=$(shot back)
[ "$(band "$s6")" -eq 0 ] || fail "Up after a subtitle does not blank the display"

e2e_responsive Down
e2e_alive || fail "the program is no longer running"
note "ok"
