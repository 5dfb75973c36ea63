#!/usr/bin/env bash
# An operator opens a SubRip file, starts the playback clock with Space, lets it run,
# pauses, jumps, and watches that the display follows the file's times.
source "$(dirname "$0")/common.sh"
cp "$MELVO_DATA/e2e-timed.srt" "$E2E_WORK/film.srt"
e2e_start

key ctrl+o
click 618 933
type_text film.srt
key Return
sleep 1
e2e_alive || fail "the program ended while loading"
xdotool mousemove 640 500

# The menu bar is 717 px wide in timed mode, centred: the clock read-out sits 134 px from
# its left edge, the jump read-out 429 px.
MENU_X=281
clock_of() {
    local top; top=$(menu_top "$1")
    [ -n "$top" ] || fail "no menu bar on the screen"
    read_text "$1" 70 22 $((MENU_X + 134)) $((top + 8)) "0123456789:"
}
jump_of() {
    local top; top=$(menu_top "$1")
    read_text "$1" 30 22 $((MENU_X + 424)) $((top + 14)) "+-.0123456789"
}
secs() { local t=$1; echo $((10#${t:0:2} * 3600 + 10#${t:3:2} * 60 + 10#${t:6:2})); }
shown() { [ "$(bright_pixels "$1" 1278 160 1 1)" -gt 30 ]; }

# The file's times: 1 s to 2 s, 3 s to 5 s, 6 s to 8 s, 20 s to 22 s. Seen on a read-out
# of whole seconds S (the clock between S and S + 1), a subtitle is shown for S = 1, 3, 4,
# 6 and 7, and the display is blank for S = 2, 5 and 8 to 19.
expect_at() {
    local s=$1 f=$2
    case $s in
        1|3|4|6|7) shown "$f" || fail "clock at $s s: the subtitle of that time is not shown" ;;
        2|5|8|9|1[0-9]) shown "$f" && fail "clock at $s s: the display is not blank" ;;
    esac
    return 0
}

now() { date +%s.%N; }
t0=$(now)
key space
a=$(shot started)
t=$(clock_of "$a")
[ "$t" = "00:00:01" ] || fail "starting at the first subtitle sets the clock to its time in (read: '$t')"
shown "$a" || fail "the first subtitle is not shown at once on start"

# Let it run about 3 s; every shot must agree with the file's times.
while :; do
    f=$(shot running)
    t=$(clock_of "$f")
    [[ "$t" =~ ^00:00:0[0-9]$ ]] || fail "unreadable or wrong clock while running: '$t'"
    expect_at "$(secs "$t")" "$f"
    awk -v a="$t0" -v b="$(now)" 'BEGIN { exit !(b - a >= 2.8) }' && break
    sleep 0.2
done
key space
elapsed=$(awk -v a="$t0" -v b="$(now)" 'BEGIN { print b - a }')
p1=$(shot paused)
run_secs=$(secs "$(clock_of "$p1")")
# The clock started at 1 s and ran for the elapsed wall time, give or take a read-out second.
awk -v c="$run_secs" -v e="$elapsed" 'BEGIN { exit !(c >= 1 + e - 1.5 && c <= 1 + e + 0.5) }' \
    || fail "after $elapsed s of playback from 1 s the clock reads $run_secs s"
sleep 1.5
p2=$(shot paused-later)
[ "$(clock_of "$p1")" = "$(clock_of "$p2")" ] || fail "the clock runs on while paused"
# (The wall clock ticks on; the display band must not change.)
[ "$(bright_pixels "$p1" 1278 160 1 1)" = "$(bright_pixels "$p2" 1278 160 1 1)" ] || fail "the display changes while paused"

# A jump while paused does nothing.
key Right
p3=$(shot paused-jump)
[ -z "$(jump_of "$p3")" ] || fail "a jump while paused shows a jump read-out"
[ "$(clock_of "$p3")" = "$(clock_of "$p2")" ] || fail "a jump while paused moves the clock"

# Running, five forward jumps of 0.2 s gain a second; the read-out shows +0.2.
before=$(secs "$(clock_of "$p3")")
key space
for i in 1 2 3 4 5; do xdotool key Right; sleep 0.25; done
j=$(shot jumped)
[ "$(jump_of "$j")" = "+0.2" ] || fail "the jump read-out reads '$(jump_of "$j")', not +0.2"
key space
q=$(shot after-jumps)
after=$(secs "$(clock_of "$q")")
# About 1.6 s of running and 1 s of jumps: at least 2 s later, at most 4 s.
[ $((after - before)) -ge 2 ] && [ $((after - before)) -le 4 ] || fail "jumps: the clock went from $before s to $after s"
expect_at "$after" "$q"

E2E_MENU_X=285 e2e_responsive Down
e2e_alive || fail "the program is no longer running"
note "ok"
