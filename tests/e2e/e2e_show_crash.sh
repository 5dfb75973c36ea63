#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A crash in the middle of a show costs seconds, not the show: the program killed outright
# (kill -9) with an edit unsaved, a row flagged and the clock running. At the next start the
# question comes; Return puts the show back as it was, with its clock gone on meanwhile,
# its log continued. Killed again, and answered No (Escape): a normal start, the journal
# kept aside under its date, the log as it was.
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/show_resume.sh"

show_prepare
kill -KILL "$E2E_PID"
wait "$E2E_PID" 2>/dev/null || true
E2E_PID=
[ -e "$JOUR" ] || fail "the kill left no show journal"
e2e_start
show_back

# Again, and No: nothing comes back, and nothing is lost.
kill -KILL "$E2E_PID"
wait "$E2E_PID" 2>/dev/null || true
E2E_PID=
log=$(cat "$E2E_WORK/film.log")
e2e_start
t=$(box_text)
case $t in *"ended unexpectedly"*) ;; *) fail "no resume question at the second start: $t" ;; esac
key Escape
box_gone question || fail "Escape did not close the question"
[ -e "$JOUR" ] && fail "the journal is still in place after No"
ls "$E2E_WORK" | grep -qE '^Melvo_Show-[0-9]{8}-[0-9]{6}\.txt$' || fail "the journal is not kept aside: $(ls "$E2E_WORK")"
xdotool mousemove 640 500
[ "$(bright_pixels "$(shot normal)" 500 160 390 550)" -eq 0 ] || fail "a grid is on the screen after No"
[ "$(cat "$E2E_WORK/film.log")" = "$log" ] || fail "No changed film.log: $(cat "$E2E_WORK/film.log")"
e2e_alive || fail "the program ended after No"
note "ok"
