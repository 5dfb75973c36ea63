#!/usr/bin/env bash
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
secs() { local t=$1; echo $((10#${t:0:2} * 3600 + 10#${t:3:2} * 60 + 10#${t:6:2})); }
shown() { [ "$(bright_pixels "$1" 1278 160 1 1)" -gt 30 ]; }

# The file's times: 25:00:01 to 25:00:02, 25:00:03 to 25:00:05, 25:00:06 to 25:00:08.
# Seen on a read-out of whole seconds, a subtitle is shown at 25:00:01, :03, :04, :06
# and :07, and the display is blank at :02 and :05.
expect_at() {
    case $1 in
        01|03|04|06|07) shown "$2" || fail "clock at 25:00:$1: the subtitle of that time is not shown" ;;
        02|05) shown "$2" && fail "clock at 25:00:$1: the display is not blank" ;;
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

# Let it run about 4 s; every shot must agree with the file's times, and the clock must
# not leave 25:00:0x (the end of the file is 83 hours away).
seen=
while :; do
    f=$(shot running)
    t=$(clock_of "$f")
    [[ "$t" =~ ^25:00:0[0-9]$ ]] || fail "unreadable or wrong clock while running: '$t'"
    expect_at "${t:6:2}" "$f"
    shown "$f" && seen="$seen ${t:6:2}"
    awk -v a="$t0" -v b="$(now)" 'BEGIN { exit !(b - a >= 3.8) }' && break
    sleep 0.2
done
key space
p=$(shot paused)
run_secs=$(( $(secs "$(clock_of "$p")") - 90000 ))
[ "$run_secs" -ge 3 ] || fail "after about 4 s of playback the clock reads only 25:00:0$run_secs"
case $seen in *03*|*04*) ;; *) fail "the second subtitle was never seen on screen (shown at:$seen)" ;; esac

e2e_responsive Down
e2e_alive || fail "the program is no longer running"
note "ok"
