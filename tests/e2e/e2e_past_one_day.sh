#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# An operator plays a SubRip file whose subtitles come 25 hours in: the clock starts at
# the first time in, the subtitles come and go at their times, and the clock read-out
# counts past 24 hours.
source "$(dirname "$0")/common.sh"
cp "$MELVO_DATA/e2e-past-one-day.srt" "$E2E_WORK/day.srt"
e2e_start
open_file day.srt

# The menu bar is 717 px wide in timed mode, centred: the clock read-out sits 134 px from
# its left edge.
MENU_X=281
clock_of() {
    local top; top=$(menu_top "$1")
    [ -n "$top" ] || fail "no menu bar on the screen"
    read_text "$1" 70 22 $((MENU_X + 134)) $((top + 8)) "0123456789:"
}
shown() { [ "$(bright_pixels "$1" 1278 160 1 1)" -gt 30 ]; }

# The file's times: 25:00:01 to 25:00:02.5, 25:00:04.5 to 25:00:09.5. Seen on a read-out
# of whole seconds S (the clock between S and S + 1), a subtitle is shown all through
# 25:00:01 and 25:00:05 to :08, and the display is blank all through 25:00:03; the seconds in
# which a subtitle comes or goes are not judged (the shot of the menu bar and of the
# display need not be of the same instant).
expect_at() {
    case $1 in
        01|05|06|07|08) shown "$2" || fail "clock at 25:00:$1: the subtitle of that time is not shown" ;;
        03) shown "$2" && fail "clock at 25:00:$1: the display is not blank" ;;
    esac
    return 0
}

now() { date +%s.%N; }
t0=$(now)
key space
a=$(shot started)
t=$(clock_of "$a")
[ "$t" = "25:00:01" ] || fail "starting at the first subtitle sets the clock to its time in (read: '$t')"
shown "$a" || fail "the first subtitle is not shown at once on start"

# Let it run up to 25:00:08; every shot must agree with the file's times, and the clock
# must stay within the seconds that have passed since the start (the next subtitle is 83
# hours away): a shot on a busy machine may come a few seconds after the one before.
seen=
while :; do
    f=$(shot running)
    s1=$(now)
    t=$(clock_of "$f")
    [[ "$t" =~ ^25:00:[0-5][0-9]$ ]] || fail "unreadable or wrong clock while running: '$t'"
    awk -v a="$t0" -v b="$s1" -v c="$((10#${t:6:2}))" 'BEGIN { exit !(c <= 2 + int(b - a)) }' ||
        fail "the clock reads $t in a shot taken by $(awk -v a="$t0" -v b="$s1" 'BEGIN { printf "%.1f", b - a }') s after the start"
    expect_at "${t:6:2}" "$f"
    shown "$f" && seen="$seen ${t:6:2}"
    [ "${t:6:2}" -ge 08 ] 2>/dev/null && break
    awk -v a="$t0" -v b="$s1" 'BEGIN { exit !(b - a >= 12) }' && fail "a shot 12 s after the start reads only $t"
    sleep 0.2
done
key space
p=$(shot paused)
[[ "$(clock_of "$p")" =~ ^25:00:(0[89]|1[0-9])$ ]] || fail "paused after 25:00:08 the clock reads '$(clock_of "$p")'"
case $seen in *0[5-8]*) ;; *) fail "the second subtitle was never seen on screen (shown at:$seen)" ;; esac

e2e_responsive Down
e2e_alive || fail "the program is no longer running"
note "ok"
