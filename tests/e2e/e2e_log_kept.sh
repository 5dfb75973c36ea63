#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The log beside a subtitle file survives whatever happens to the show: a file closed by
# opening another one leaves its problems in its log; a flag is in the log the moment it
# is set; cancelling the file picker keeps the loaded file and its name; and a program
# killed outright leaves the log of every flag set until then.
source "$(dirname "$0")/common.sh"

# True once file $1 holds exactly $2 (within 5 s: the keys may take a while on a busy machine).
holds() {
    local i
    for i in $(seq 1 25); do
        [ "$(cat "$1" 2>/dev/null)" = "$2" ] && [ -e "$1" ] && return 0
        sleep 0.2
    done
    return 1
}

cp "$MELVO_DATA/e2e-problems.srt" "$E2E_WORK/broken.srt"
cp "$MELVO_DATA/e2e-timed.srt" "$E2E_WORK/film.srt"
e2e_start
open_file broken.srt
answer_box # the critical problem of the file
[ ! -e "$E2E_WORK/broken.log" ] || fail "broken.log is written while the file is still loaded, without a flag"

# Opening another file: first the question whether to close the loaded one. The picker
# stands above the menu bar, its file name field 50 px above the bar's top.
top=$(menu_top "$(shot menu)" 600)
[ -n "$top" ] || fail "no menu bar on the screen"
key ctrl+o
answer_button 1
click 618 $((top - 50))
type_text film.srt
key Return
sleep 1
xdotool mousemove 640 500
e2e_alive || fail "the program ended while loading film.srt"
errors=$(printf "[Error] Row 2 (file line 6) - Timecode \xc2\xb7 wrong separator, expected ','\n[Error] Row 2 (file line 9) - Subtitle number \xc2\xb7 unexpected empty line\n[Error] Row 2 (file line 9) - STOPPED BEFORE END OF FILE\n")
holds "$E2E_WORK/broken.log" "$errors" || fail "closing broken.srt by opening film.srt left broken.log as: $(cat "$E2E_WORK/broken.log" 2>&1)"
e2e_settle

# The grid of film.srt (fixed fonts, 1280 x 1024): line 1 of subtitle 2 at (670, 626), of
# subtitle 3 at (680, 645). A flag is in the log at once.
flag3=$(printf '[Flag] Row 3 Col 1 : Text [Three, then a long pause...]\n')
click 680 645
key exclam
holds "$E2E_WORK/film.log" "$flag3" || fail "the flag on row 3 is not in film.log at once: $(cat "$E2E_WORK/film.log" 2>&1)"

# Ctrl+O, yes to closing the file, Escape in the picker: film.srt stays, with its name.
key ctrl+o
answer_button 1
key Escape
xdotool mousemove 640 500
e2e_settle
click 670 626
key exclam
both=$(printf '[Flag] Row 2 Col 1 : Text [Two is here...]\n[Flag] Row 3 Col 1 : Text [Three, then a long pause...]\n')
holds "$E2E_WORK/film.log" "$both" || fail "after a cancelled picker the flag on row 2 is not logged: $(cat "$E2E_WORK/film.log" 2>&1)"

# A crash or a power cut: nothing is written any more, the log holds every flag.
kill -KILL "$E2E_PID"
wait "$E2E_PID" 2>/dev/null || true
E2E_PID=
[ "$(cat "$E2E_WORK/film.log" 2>&1)" = "$both" ] || fail "film.log after the program was killed: $(cat "$E2E_WORK/film.log" 2>&1)"
[ "$(cat "$E2E_WORK/broken.log" 2>&1)" = "$errors" ] || fail "broken.log changed: $(cat "$E2E_WORK/broken.log" 2>&1)"
note "ok"
