#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A show-control desk drives the show by OSC: /melvo/next from 127.0.0.1 (a sender let
# in) steps the show and the output's pixels change; the same from 127.0.0.2 (a sender
# not in OscxFrom), a malformed or oversized packet and an unknown address change
# nothing; /melvo/state is answered to the sender with the row, the clock, the speed and
# the output's state.
source "$(dirname "$0")/common.sh"
osc() { /usr/bin/python3 "$(dirname "$0")/melvoOscx.py" "$@"; }
port=$(( 20000 + RANDOM % 20000 ))
cp "$MELVO_DATA/e2e-four.txt" "$E2E_WORK/show.txt"
printf 'OscxPort=%s\r\nOscxFrom=127.0.0.1\r\n' "$port" >"$E2E_WORK/Melvo.cfg"
e2e_start
open_file show.txt

band() { bright_pixels "$1" 1278 160 1 1; }
# The answer names the row and the output: waits until it does.
state() { osc 127.0.0.1 "$port" /melvo/state --wait 2; }
state_is() { [[ "$(state)" == "$1" ]]; }

s0=$(shot loaded)
[ "$(band "$s0")" -eq 0 ] || fail "the display shows something before the first step"
a0=$(state)
[[ "$a0" == "/melvo/state ,iifs 0 0 100.000 shown" ]] || fail "state before stepping: $a0"

# Not let in, not OSC, not an address of the table, not its argument type: nothing moves.
osc 127.0.0.2 "$port" /melvo/next
osc 127.0.0.1 "$port" x --raw 2f6d656c766f2f6e657874
osc 127.0.0.1 "$port" /melvo/quit
osc 127.0.0.1 "$port" /melvo/next --int 1
osc 127.0.0.1 "$port" /melvo/row
# /melvo/next followed by 600 bytes more: past the largest packet taken.
osc 127.0.0.1 "$port" x --raw "2f6d656c766f2f6e65787400000000002c000000$(printf '0%.0s' $(seq 1 1200))"
sleep 0.5
s1=$(shot refused)
[ "$(band "$s1")" -eq 0 ] || fail "a packet that is not let in or not a command changed the display"
[[ "$(osc 127.0.0.2 "$port" /melvo/state --wait 1)" == none ]] || fail "a sender not let in got the state"
[[ "$(state)" == "/melvo/state ,iifs 0 0 100.000 shown" ]] || fail "a refused packet moved the show: $(state)"

osc 127.0.0.1 "$port" /melvo/next
await 5 state_is "/melvo/state ,iifs 1 0 100.000 shown" || fail "/melvo/next did not step the show: $(state)"
s2=$(shot stepped)
[ "$(band "$s2")" -gt 50 ] || fail "the first subtitle is not on the output after /melvo/next"

# Go to row 3 and show it, then hide the output as N does.
osc 127.0.0.1 "$port" /melvo/row --int 3
await 5 state_is "/melvo/state ,iifs 3 0 100.000 shown" || fail "/melvo/row 3 did not go to row 3: $(state)"
s3=$(shot row3)
compare -metric AE "$s2" "$s3" null: 2>/dev/null && fail "row 3 looks like row 1 on the output"
osc 127.0.0.1 "$port" /melvo/hide
await 5 state_is "/melvo/state ,iifs 3 0 100.000 hidden" || fail "/melvo/hide did not hide the output: $(state)"
[ "$(band "$(shot hidden)")" -eq 0 ] || fail "the output still shows a subtitle after /melvo/hide"
osc 127.0.0.1 "$port" /melvo/hide
await 5 state_is "/melvo/state ,iifs 3 0 100.000 shown" || fail "/melvo/hide did not show the output again: $(state)"
osc 127.0.0.1 "$port" /melvo/panic
await 5 state_is "/melvo/state ,iifs 3 0 100.000 panic" || fail "/melvo/panic did not black the output: $(state)"
[ "$(band "$(shot panic)")" -eq 0 ] || fail "the output still shows a subtitle after /melvo/panic"

e2e_responsive n
e2e_alive || fail "the program is no longer running"
note "ok"
