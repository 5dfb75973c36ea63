#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every other way out of the program is orderly. A termination signal (SIGTERM, SIGHUP)
# writes the log of the loaded file and ends the program normally, saving no settings,
# even while a dialog is open. Under a window manager (openbox, on a private X server), the
# window manager's close and Alt+F4 open the quit dialog, as Ctrl+Q does, instead of
# ending the program at once. Every one of these ends, and Ctrl+Q, leaves no show journal
# behind: the next start is a normal one.
source "$(dirname "$0")/common.sh"
command -v openbox >/dev/null || fail "openbox is missing"
command -v wmctrl >/dev/null || fail "wmctrl is missing"
cp "$MELVO_DATA/e2e-problems.srt" "$E2E_WORK/broken.srt"
errors=$(printf "[Error] Row 2 (file line 6) - Timecode \xc2\xb7 wrong separator, expected ','\n[Error] Row 2 (file line 9) - Subtitle number \xc2\xb7 unexpected empty line\n[Error] Row 2 (file line 9) - STOPPED BEFORE END OF FILE\n")

JOUR=$E2E_WORK/Melvo_Show.txt
has_jour() { [ -e "$JOUR" ]; }

# Sends signal $1 and checks the orderly end: exit status 0, the log, no settings, no journal.
signal_end() {
    local rc=0
    await 5 has_jour || fail "no show journal while broken.srt is loaded"
    kill "-$1" "$E2E_PID"
    for _ in $(seq 1 100); do e2e_alive || break; sleep 0.1; done
    e2e_alive && fail "the program still runs 10 s after SIG$1"
    wait "$E2E_PID" || rc=$?
    E2E_PID=
    [ "$rc" -eq 0 ] || fail "after SIG$1 the program ended with status $rc, not 0"
    [ "$(cat "$E2E_WORK/broken.log" 2>&1)" = "$errors" ] || fail "after SIG$1 broken.log reads: $(cat "$E2E_WORK/broken.log" 2>&1)"
    [ ! -e "$E2E_WORK/Melvo.cfg" ] || fail "SIG$1 saved the settings"
    [ ! -e "$JOUR" ] || fail "SIG$1 left the show journal behind"
    rm -f "$E2E_WORK/broken.log"
}

e2e_start
open_file broken.srt
answer_box
signal_end TERM

# SIGHUP while the quit dialog is open (with "Save settings as default settings" chosen
# but not confirmed).
e2e_start
open_file broken.srt
answer_box
s=$(shot menu)
top=$(menu_top "$s" 600)
[ -n "$top" ] || fail "no menu bar on the screen"
key ctrl+q
click 510 $((top - 150 + 67))
signal_end HUP

# Ctrl+Q and Confirm.
e2e_start
open_file broken.srt
answer_box
await 5 has_jour || fail "no show journal while broken.srt is loaded"
quit_choosing 48
e2e_wait_end 10 || fail "the program did not end after Ctrl+Q and Confirm"
[ ! -e "$JOUR" ] || fail "Ctrl+Q left the show journal behind"
rm -f "$E2E_WORK/broken.log"

# A private X server with a window manager.
e2e_xvfb 1280 1024
WM_PID=
close_wm() { [ -z "$WM_PID" ] || kill "$WM_PID" 2>/dev/null || true; }
e2e_at_exit close_wm
openbox --sm-disable >"$E2E_WORK/openbox.log" 2>&1 &
WM_PID=$!
for _ in $(seq 1 100); do wmctrl -m >/dev/null 2>&1 && break; sleep 0.1; done
wmctrl -m >/dev/null 2>&1 || fail "openbox did not start: $(cat "$E2E_WORK/openbox.log")"

e2e_start
quit_dialog_now && fail "a quit dialog is on the screen before any close"
wid=$(xdotool search --onlyvisible --pid "$E2E_PID" | head -1)
wmctrl -i -c "$wid"
quit_dialog yes || true
e2e_alive || fail "the window manager's close ended the program at once"
quit_dialog yes || fail "the window manager's close did not open the quit dialog"
key Escape
quit_dialog no || fail "Escape did not close the quit dialog"
xdotool mousemove 640 500
key alt+F4
quit_dialog yes || true
e2e_alive || fail "Alt+F4 ended the program at once"
quit_dialog yes || fail "Alt+F4 did not open the quit dialog"
s=$(shot menu)
top=$(menu_top "$s" 600)
click 684 $((top - 150 + 120))
e2e_wait_end 10 || fail "the program did not end after Confirm"

# The window manager's close with a file loaded, and Confirm: no journal is left.
e2e_start
open_file broken.srt
answer_box
await 5 has_jour || fail "no show journal while broken.srt is loaded (window manager)"
wid=$(xdotool search --onlyvisible --pid "$E2E_PID" | head -1)
wmctrl -i -c "$wid"
quit_dialog yes || fail "the window manager's close did not open the quit dialog with a file loaded"
s=$(shot menu)
top=$(menu_top "$s" 600)
click 684 $((top - 150 + 120))
e2e_wait_end 10 || fail "the program did not end after the window manager's close and Confirm"
[ ! -e "$JOUR" ] || fail "the window manager's close left the show journal behind"
[ ! -e "$E2E_WORK/Melvo.cfg" ] || fail "\"Don't save settings\" wrote Melvo.cfg"
note "ok"
