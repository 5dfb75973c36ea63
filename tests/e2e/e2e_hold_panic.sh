#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Cueing without the audience seeing, on a laptop (1366 x 768) and a projector (1920 x 1080):
# with the output held (F), stepping and go-to move the grid and the preview but leave the
# projector's pixels as they were, and F again puts the current row there; held while the
# clock runs, the projector keeps its picture for 5 s while the clock moves the grid;
# Escape makes the projector black and stops the clock, a second Escape keeps it black,
# and N shows the subtitles again. Pixels are read on the projector only.
source "$(dirname "$0")/common.sh"
command -v xrandr >/dev/null || fail "xrandr is missing (x11-xserver-utils)"

e2e_xvfb 3286 1080
xrandr --setmonitor '*LAPTOP' 1366/361x768/203+0+0 screen >/dev/null
xrandr --setmonitor PROJ 1920/508x1080/286+1366+0 none >/dev/null
[ "$(xrandr --listmonitors | head -1)" = "Monitors: 2" ] || fail "the two monitors were not made: $(xrandr --listmonitors)"

cd "$E2E_WORK"
printf 'OutpScre=1\n' >Melvo.cfg
# 60 subtitles of 1.5 s, one every 2 s from 00:00:01, each with its own text.
for i in $(seq 1 60); do
    s=$((2 * i - 1))
    printf '%d\n00:%02d:%02d,000 --> 00:%02d:%02d,500\nLINE %d %s\n\n' "$i" $((s / 60)) $((s % 60)) \
        $(((s + 1) / 60)) $(((s + 1) % 60)) "$i" "$(printf 'W%.0s' $(seq 1 $((i % 7 + 1))))"
done >show.srt
e2e_start
xdotool mousemove 600 300
has_window 1920 1080 1366 0 || fail "no output window covers the projector (does Qt see one screen only?)"
PROJ="1920 1080 1366 0"

# The projector's picture, cropped from a new shot, into the file $1.
proj_shot() { convert "$(shot proj)" -crop 1920x1080+1366+0 +repage "$1"; }
same_png() { compare -metric AE "$1" "$2" null: 2>/dev/null; }
proj_black() { [ "$(brightest "$(shot black)" $PROJ)" -eq 0 ]; }
# The laptop above its menu bar, into the file $1 (the grid and the preview).
lapt_shot() {
    local s top
    s=$(shot lapt)
    top=$(menu_top "$s" 683)
    convert "$s" -crop "1366x${top:-700}+0+0" +repage "$1"
}
# The clock read-out of the menu bar, cropped from a new shot, into the file $1.
clock_shot() {
    local s top
    s=$(shot clock)
    top=$(menu_top "$s" 683)
    [ -n "$top" ] || fail "no menu bar on the laptop"
    convert "$s" -crop "54x20+$(((1366 - 717) / 2 + 142))+$((top + 10))" +repage "$1"
}

open_on_laptop() {
    key ctrl+o
    await 5 picker_up || fail "the file picker did not open"
    type_text show.srt
    key Return
    sleep 1
    e2e_alive || fail "the program ended while loading"
    xdotool mousemove 600 300
}
picker_up() { [ "$(colour_pixels "$(shot picker)" 1366 768 0 0 '#aaaaaa' 0)" -gt 500 ]; }
open_on_laptop

key Down
await 5 bash -c "[ \$(convert '$(shot one)' -crop 1920x1080+1366+0 +repage -colorspace Gray -threshold 50% -format '%[fx:int(w*h*mean+0.5)]' info:) -gt 50 ]" ||
    fail "subtitle 1 is not on the projector after Down"
sleep 0.5
proj_shot "$E2E_WORK/on-air.png"
lapt_shot "$E2E_WORK/lapt-a.png"

# Held: Down, Down and a go-to to row 50 move the console only.
key f
key Down
key Down
key ctrl+g
sleep 0.5
type_text 50
key Return
sleep 1
proj_shot "$E2E_WORK/held.png"
same_png "$E2E_WORK/on-air.png" "$E2E_WORK/held.png" || fail "the projector changed while the output was held"
lapt_shot "$E2E_WORK/lapt-b.png"
same_png "$E2E_WORK/lapt-a.png" "$E2E_WORK/lapt-b.png" && fail "the grid and the preview did not move while the output was held"
e2e_keep hold-console "$(shot console)"

# Released: the current row (50) is on the projector.
key f
proj_shot "$E2E_WORK/released.png"
same_png "$E2E_WORK/on-air.png" "$E2E_WORK/released.png" && fail "F again did not put the current row on the projector"
[ "$(bright_pixels "$E2E_WORK/released.png" 1920 1080 0 0)" -gt 50 ] || fail "nothing on the projector after the release"

# Held while the clock runs: 5 s of the same picture while the grid moves on.
key space
sleep 0.5
key f
proj_shot "$E2E_WORK/run-held.png"
lapt_shot "$E2E_WORK/run-a.png"
t0=$(date +%s.%N)
n=0
while awk -v t0="$t0" -v t="$(date +%s.%N)" 'BEGIN { exit !(t - t0 < 5) }'; do
    proj_shot "$E2E_WORK/run-now.png"
    same_png "$E2E_WORK/run-held.png" "$E2E_WORK/run-now.png" || fail "the projector changed while held, $n shots in"
    n=$((n + 1))
    sleep 0.3
done
[ "$n" -ge 3 ] || fail "only $n looks at the projector in 5 s"
lapt_shot "$E2E_WORK/run-b.png"
same_png "$E2E_WORK/run-a.png" "$E2E_WORK/run-b.png" && fail "the clock did not move the grid while the output was held"
note "held for 5 s of playback, $n looks at the projector"
key f

# Panic: black, and the clock stops (its read-out ran until then).
clock_shot "$E2E_WORK/clock-run-a.png"
sleep 1.2
clock_shot "$E2E_WORK/clock-run-b.png"
same_png "$E2E_WORK/clock-run-a.png" "$E2E_WORK/clock-run-b.png" && fail "the clock read-out does not run before Escape"
key Escape
await 2 proj_black || fail "the projector is not black after Escape"
clock_shot "$E2E_WORK/clock-a.png"
sleep 1.5
clock_shot "$E2E_WORK/clock-b.png"
same_png "$E2E_WORK/clock-a.png" "$E2E_WORK/clock-b.png" || fail "the clock runs on after Escape"
key Escape
sleep 0.5
proj_black || fail "a second Escape undid the panic"
key ctrl+g
sleep 0.5
type_text 55
key Return
sleep 0.5
proj_black || fail "a go-to put a subtitle on the projector in panic"
key n
await 3 bash -c "[ \$(convert '$(shot back)' -crop 1920x1080+1366+0 +repage -colorspace Gray -threshold 50% -format '%[fx:int(w*h*mean+0.5)]' info:) -gt 50 ]" ||
    fail "N did not show the subtitles again after the panic"

# With a window open, Escape closes it and the projector stays as it was.
key ctrl+s
sleep 0.5
proj_shot "$E2E_WORK/sett.png"
key Escape
sleep 0.5
proj_black && fail "Escape with the settings window open made the projector black"
key ctrl+q
key Return
e2e_wait_end 10 || fail "Return in the quit dialog does not quit"
note "passed"
