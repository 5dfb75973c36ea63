#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The projector switched on after the laptop: OutpScre=PROJ saved, Melvo started with the
# laptop alone (1366 x 768) shows the display on the laptop and says that it waits for
# PROJ; the projector (1920 x 1080) plugged in during the first subtitle takes the output
# within a second, with the same subtitle, and nothing of the display stays on the laptop
# but the console's preview.
source "$(dirname "$0")/common.sh"
command -v xrandr >/dev/null || fail "xrandr is missing (x11-xserver-utils)"

e2e_xvfb 3286 1080
xrandr --setmonitor '*LAPTOP' 1366/361x768/203+0+0 screen >/dev/null
[ "$(xrandr --listmonitors | head -1)" = "Monitors: 1" ] || fail "the laptop was not made: $(xrandr --listmonitors)"

cd "$E2E_WORK"
printf 'OutpScre=PROJ\n' >Melvo.cfg
printf '1\n00:00:01,000 --> 00:00:29,000\nALPHA ONE ON THE WALL\n\n2\n00:00:30,000 --> 00:00:50,000\nBRAVO TWO\n\n' >show.srt
e2e_start
xdotool mousemove 600 300
has_window 1920 1080 1366 0 && fail "an output window without a projector"

PROJ="1920 1080 1366 0"
key ctrl+o
type_text show.srt
key Return
sleep 1
e2e_alive || fail "the program ended while loading"
key space
sleep 1.5

# Waiting: the subtitle on the laptop, under a caption that names the screen awaited.
SHOT=$(shot waiting)
a=$(bright_box "$SHOT" 1366 400 0 0)
[ -n "$a" ] || fail "no subtitle on the laptop while the projector is away"
# The caption strip: the rows of the laptop's upper part where the strip's grey fills more
# than a few per cent of the row (letters' edges never do), then its extent in those rows.
band=$(convert "$SHOT" -crop 1366x400+0+0 +repage -fuzz 0% -fill black +opaque '#151515' -fill white \
    -opaque '#151515' -colorspace Gray -scale '1x400!' -depth 8 txt: |
    awk -F'[,:() ]+' 'NR > 1 && $3 + 0 >= 15 { if (first == "") first = $2; last = $2 } END { if (first != "") print first, last }')
[ -n "$band" ] || fail "no caption strip beside the waiting display"
read -r b0 b1 <<<"$band"
caption=$(colour_box "$SHOT" '#151515' 0 1366 $((b1 - b0 + 1)) 0 "$b0")
IFS='x+' read -r cw ch cx cy <<<"$caption"
[ "$ch" -ge 12 ] && [ "$ch" -le 20 ] || fail "the caption strip ($caption) is not a line of text"
text=$(read_text "$SHOT" "$cw" "$ch" "$cx" "$cy" "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz:")
case $text in *waitingforPROJ*) ;; *) fail "the caption reads '$text', not 'Output: waiting for PROJ'" ;; esac
note "waiting: subtitle $a, caption '$text' at $caption"
e2e_keep late-projector-waiting "$SHOT"

# The projector comes: the subtitle is on it within a second.
T0=$(date +%s.%N)
xrandr --setmonitor PROJ 1920/508x1080/286+1366+0 none >/dev/null
SEEN=
for i in $(seq 1 15); do
    t=$(date +%s.%N)
    s=$(shot plugged)
    if [ "$(bright_pixels "$s" $PROJ)" -gt 100 ]; then SEEN=$t; SHOT=$s; break; fi
    awk -v t0="$T0" -v t="$t" 'BEGIN { exit !(t - t0 > 3) }' && break
done
[ -n "$SEEN" ] || fail "no subtitle on the projector 3 s after it came"
after=$(awk -v t0="$T0" -v t="$SEEN" 'BEGIN { printf "%.2f", t - t0 }')
awk -v d="$after" 'BEGIN { exit !(d <= 1.0) }' || fail "the subtitle came on the projector $after s after it was plugged in"
e2e_alive || fail "the program ended when the projector came"
has_window 1920 1080 1366 0 || fail "no output window covers the projector"
sleep 0.5
SHOT=$(shot projected)
obox=$(bright_box "$SHOT" $PROJ)
note "subtitle on the projector $after s after it came: $obox"
# Nothing of the console on the projector; on the laptop the subtitle is only in the
# preview, whose thin blue border now stands where the frame stood.
for c in "#0055aa 0" "#32cd32 0" "#151515 400" "#101010 400" "#222222 400"; do
    set -- $c
    n=$(colour_pixels "$SHOT" $PROJ "$1" 0)
    [ "$n" -le "$2" ] || fail "$n pixels of $1 on the projector"
done
pbox=$(colour_box "$SHOT" '#0055aa' 0 1366 400 0 0)
[ -n "$pbox" ] || fail "no preview on the laptop once the projector came"
IFS='x+' read -r pw ph px py <<<"$pbox"
# The preview is its blue-bordered picture and its caption strip (14 px) above or below it.
# (Down to the caption strip below it: the console's next-up strip under the preview is
# no picture of the output.)
lbox=$(bright_box "$SHOT" 1366 $((py + ph + 15)) 0 0)
IFS='x+' read -r lw lh lx ly <<<"$lbox"
[ "$lx" -ge "$px" ] && [ "$ly" -ge $((py - 14)) ] && [ $((lx + lw)) -le $((px + pw)) ] &&
    [ $((ly + lh)) -le $((py + ph + 14)) ] || fail "bright pixels on the laptop ($lbox) outside the preview ($pbox)"
# The same subtitle, in proportion: its width in the preview is its width on the projector
# at the preview's scale (768 / 1080), within a few pixels.
ibox=$(bright_box "$SHOT" $((pw - 2)) $((ph - 2)) $((px + 1)) $((py + 1)))
IFS='x+' read -r iw ih ix iy <<<"$ibox"
IFS='x+' read -r ow oh ox oy <<<"$obox"
awk -v iw="$iw" -v ow="$ow" 'BEGIN { d = iw - ow * 768 / 1080; exit !(d > -5 && d < 5) }' ||
    fail "the preview's subtitle ($ibox) is not the projector's ($obox)"
e2e_keep late-projector-projected "$SHOT"

key ctrl+q
sleep 1
key Return
e2e_wait_end 10 || fail "Return in the quit dialog does not quit"
note "passed"
