#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# An operator opens a SubRip file, starts the playback clock with Space, lets it run,
# pauses, jumps, and watches that the display follows the file's times.
source "$(dirname "$0")/common.sh"
cp "$MELVO_DATA/e2e-timed.srt" "$E2E_WORK/film.srt"
printf '\r\n5\r\n00:01:00,000 --> 00:01:02,000\r\nFive\r\n' >>"$E2E_WORK/film.srt"
e2e_start

open_file film.srt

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

# The file's times: 1 s to 2 s, 3 s to 5 s, 6 s to 8 s, 20 s to 22 s, 60 s to 62 s (the last
# one keeps the clock running through the jumps however long the screen readings take).
# Seen on a read-out of whole seconds S (the clock between S and S + 1), a subtitle is shown
# for S = 1, 3, 4, 6, 7, 20, 21 and the display is blank for S = 2, 5, 8 to 19, 22 to 59.
# One tick may put a second on the clock before its change is on the display (they are two
# windows), and a subtitle stays up to the last tick not later than its time out, which can
# be the tick at that very second: in a second where the display changes (1, 2, 3, 5, 6, 8,
# 20, 22) either state is right near its start. $3 is the earliest the clock can be at the
# shot (wall time), or empty where it is not known (paused after jumps).
expect_at() {
    local s=$1 f=$2 lo=${3:-}
    case $s in
        1|2|3|5|6|8|20|22)
            if [ -z "$lo" ] || holds "$lo < $s + $EDGE"; then return 0; fi ;;
    esac
    case $s in
        1|3|4|6|7|20|21) shown "$f" || fail "clock at $s s: the subtitle of that time is not shown" ;;
        2|5|8|9|1[0-9]|2[2-9]|[3-5][0-9]) shown "$f" && fail "clock at $s s: the display is not blank" ;;
    esac
    return 0
}

# Wall times: every key press and every shot is bracketed by readings of the wall clock,
# so that the checks hold however long a screen reading takes on a busy machine. The
# program takes a key at most LAG s after xdotool has sent it; EDGE is how far into a
# second a change of the display may still be on its way (a tick of 0.1 s and a paint).
LAG=0.3
EDGE=0.25
# (Counted from the start of the run, so that awk's six digits keep the milliseconds.)
ZERO=$(date +%s%N)
now() { local n=$(($(date +%s%N) - ZERO)); printf '%d.%09d\n' $((n / 1000000000)) $((n % 1000000000)); }
holds() { awk "BEGIN { exit !($1) }"; }
# Sends one key and sets KA and KB to the wall times before and after.
press() { KA=$(now); xdotool key "$1"; KB=$(now); }
# Takes a shot into SHOT, with the wall times WA and WB before and after it.
snap() { WA=$(now); SHOT=$(shot "$1"); WB=$(now); }

shown "$(shot loaded)" && fail "the display shows a subtitle before the start"
press space
T0A=$KA
T0B=$KB
# Wait until the program shows the clock of the start (00:00:00 before it), then let it
# run about 4 s, taking shots as fast as the machine allows; they are read afterwards.
SHOTS=()
for i in $(seq 1 100); do
    snap started
    [ "$(clock_of "$SHOT")" != "00:00:00" ] && break
    sleep 0.1
done
SHOTS+=("$SHOT $WA $WB")
while ! holds "$WB - $T0A >= 3.8"; do
    snap running
    SHOTS+=("$SHOT $WA $WB")
done
press space
PA=$KA
PB=$KB

# The clock started at 1 s at a time START between the start key sent (T0A) and taken
# (T0B + LAG). What a shot shows of the clock is never ahead of it: a shot reading S ended
# at least S - 1 s after the start, which brings the latest start closer.
START=$(awk -v b="$T0B" -v l="$LAG" 'BEGIN { print b + l }')
READS=()
for s in "${SHOTS[@]}"; do
    read -r f wa wb <<<"$s"
    t=$(clock_of "$f")
    [[ "$t" =~ ^00:00:[0-5][0-9]$ ]] || fail "unreadable or wrong clock while running: '$t' ($f)"
    READS+=("$(secs "$t")")
    START=$(awk -v s="$START" -v w="$wb" -v r="$(secs "$t")" 'BEGIN { x = 1 + w - r; print (x < s ? x : s) }')
done
# Starting at the first subtitle sets the clock to its time in, 1 s, and it runs from there.
first=${READS[0]}
read -r f wa wb <<<"${SHOTS[0]}"
holds "$first >= 1 && $first <= 1 + $wb - $T0A" \
    || fail "the clock reads $first s $(awk -v a="$T0A" -v b="$wb" 'BEGIN { print b - a }') s after the start at the first subtitle (1 s)"
holds "$START >= $T0A" || fail "the clock runs ahead of the wall clock (it reads ${READS[*]})"
# Every shot must agree with the file's times.
for i in "${!SHOTS[@]}"; do
    read -r f wa wb <<<"${SHOTS[$i]}"
    expect_at "${READS[$i]}" "$f" "$(awk -v a="$wa" -v s="$START" 'BEGIN { print 1 + a - s }')"
done

sleep 0.3
p1=$(shot paused)
run_secs=$(secs "$(clock_of "$p1")")
# The clock ran from the start to the pause key: at least to the pause key sent, less the
# tick cut short by the pause, and at most from the start key sent to the pause key taken.
# The read-out cuts the seconds.
lo=$(awk -v a="$START" -v b="$PA" 'BEGIN { print 1 + b - a - 0.1 }')
hi=$(awk -v a="$T0A" -v b="$PB" -v l="$LAG" 'BEGIN { print 1 + b + l - a }')
holds "$run_secs >= $lo - 1 && $run_secs <= $hi" \
    || fail "the clock, started at 1 s, reads $run_secs s after running to between $lo s and $hi s"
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

# Running, twenty forward jumps of 0.2 s gain 4 s; the read-out shows +0.2.
before=$(secs "$(clock_of "$p3")")
press space
RA=$KA
RB=$KB
sleep 0.3
for i in $(seq 1 20); do xdotool key Right; sleep 0.3; done
j=$(shot jumped)
r=$(jump_of "$j")
[ "$r" = "+0.2" ] || fail "the jump read-out reads '$r', not +0.2"
press space
sleep 0.3
q=$(shot after-jumps)
after=$(secs "$(clock_of "$q")")
# The clock ran from the resume to the pause (measured as above) and gained the jumps; the
# two read-outs cut the seconds. Without the jumps it could not be this far on.
lo=$(awk -v b="$before" -v ra="$RB" -v pa="$KA" -v l="$LAG" 'BEGIN { print b + (pa - ra - l - 0.1 - l) + 4 - 1 }')
hi=$(awk -v b="$before" -v ra="$RA" -v pb="$KB" -v l="$LAG" 'BEGIN { print b + 1 + (pb + l - ra) + 4 }')
holds "$after >= $lo && $after <= $hi" \
    || fail "jumps: the clock went from $before s to $after s; with 4 s of jumps it should be between $lo s and $hi s"
expect_at "$after" "$q"

E2E_MENU_X=285 e2e_responsive Down
e2e_alive || fail "the program is no longer running"
note "ok"
