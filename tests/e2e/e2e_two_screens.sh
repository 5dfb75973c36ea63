#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A laptop (1366 x 768, primary) and a projector (1920 x 1080) side by side on one X
# server, with the audience output on the projector (OutpScre=1): the subtitles on the
# projector and nothing of the console there, the laptop's preview matching what the
# audience sees, and the projector unplugged and plugged back while the clock runs.
source "$(dirname "$0")/common.sh"
command -v xrandr >/dev/null || fail "xrandr is missing (x11-xserver-utils)"

e2e_xvfb 3286 1080
xrandr --setmonitor '*LAPTOP' 1366/361x768/203+0+0 screen >/dev/null
xrandr --setmonitor PROJ 1920/508x1080/286+1366+0 none >/dev/null
[ "$(xrandr --listmonitors | head -1)" = "Monitors: 2" ] || fail "the two monitors were not made: $(xrandr --listmonitors)"

cd "$E2E_WORK"
printf 'OutpScre=1\n' >Melvo.cfg
printf '1\n00:00:01,000 --> 00:00:19,000\nALPHA ONE ON THE WALL\n\n2\n00:00:20,000 --> 00:00:50,000\nBRAVO TWO\n\n' >show.srt
e2e_start
xdotool mousemove 600 300
# Qt must see two screens: only then is there a window covering the projector.
has_window 1920 1080 1366 0 || fail "no output window covers the projector (does Qt see one screen only?)"

PROJ="1920 1080 1366 0"
LAPT="1366 768 0 0"
S=0.71111 # the preview's scale: 768 / 1080

# No console colour on the projector: the blue borders, the lime questions, the panels
# and the menu bar (a few grey pixels may be anti-aliased letters, never a panel).
no_console_on_projector() {
    local c n
    for c in "#0055aa 0" "#32cd32 0" "#151515 400" "#101010 400" "#222222 400"; do
        set -- $c
        n=$(colour_pixels "$SHOT" $PROJ "$1" 0)
        [ "$n" -le "$2" ] || fail "$WHAT: $n pixels of $1 on the projector"
    done
}

key ctrl+o
type_text show.srt
key Return
sleep 1
e2e_alive || fail "the program ended while loading"
# The clock starts at the first subtitle's time in (1 s) when Space is taken, at T0 or a
# little after it.
T0=$(date +%s.%N)
key space
sleep 3

SHOT=$(shot playing)
WHAT="playing"
[ "$(bright_pixels "$SHOT" $PROJ)" -gt 100 ] || fail "no subtitle pixels on the projector"
no_console_on_projector
[ "$(colour_pixels "$SHOT" $LAPT '#0055aa' 0)" -gt 500 ] || fail "the grid is not on the laptop"
# The preview: a thin blue border in the laptop's upper part, the audience's picture inside.
pbox=$(colour_box "$SHOT" '#0055aa' 0 1366 300 0 0)
[ -n "$pbox" ] || fail "no preview on the laptop"
IFS='x+' read -r pw ph px py <<<"$pbox"
lbox=$(bright_box "$SHOT" $((pw - 2)) $((ph - 2)) $((px + 1)) $((py + 1)))
obox=$(bright_box "$SHOT" $PROJ)
[ -n "$lbox" ] && [ -n "$obox" ] || fail "the preview ($lbox) or the output ($obox) shows nothing"
IFS='x+' read -r lw lh lx ly <<<"$lbox"
IFS='x+' read -r ow oh ox oy <<<"$obox"
awk -v lw="$lw" -v lh="$lh" -v lx="$lx" -v ly="$ly" -v ow="$ow" -v oh="$oh" -v ox="$((ox - 1366))" -v oy="$oy" -v s="$S" '
    function off(a, b) { d = a - b; return d < -4 || d > 4 }
    BEGIN { exit (off(lw, ow * s) || off(lh, oh * s) || off(lx, ox * s) || off(ly, oy * s)) }' ||
    fail "the preview ($lbox) does not match the output ($obox, scaled by $S)"
note "output $obox, preview $lbox"
e2e_keep two-screens-playing "$SHOT"

# The settings window and the quit dialog open on the laptop, never on the projector.
key ctrl+s
SHOT=$(shot settings)
WHAT="settings window open"
no_console_on_projector
[ "$(colour_pixels "$SHOT" $LAPT '#151515' 0)" -gt 50000 ] || fail "the settings window is not on the laptop"
e2e_keep two-screens-settings "$SHOT"
key ctrl+s
key ctrl+q
SHOT=$(shot quit)
WHAT="quit dialog open"
no_console_on_projector
key Escape
e2e_alive || fail "the program ended on Escape in the quit dialog"

# Unplugged: the output comes back into the one surface, with the same subtitle.
elapsed() { awk -v t0="$T0" -v t="$(date +%s.%N)" 'BEGIN { printf "%.1f", t - t0 }'; }
awk -v e="$(elapsed)" 'BEGIN { exit !(e < 16) }' || fail "too slow to unplug during the first subtitle ($(elapsed) s)"
xrandr --delmonitor PROJ >/dev/null
sleep 1.5
e2e_alive || fail "the program ended when the projector was unplugged"
SHOT=$(shot unplugged)
has_window 1920 1080 1366 0 && fail "the output window stays on the unplugged projector"
[ -z "$(colour_box "$SHOT" '#0055aa' 0 1366 300 0 0)" ] || fail "the preview stays without a projector"
a=$(bright_box "$SHOT" 1366 300 0 0)
[ -n "$a" ] || fail "the subtitle is lost when the projector is unplugged"
e2e_keep two-screens-unplugged "$SHOT"
# The clock went on: the second subtitle comes at its time while the projector is away.
while awk -v e="$(elapsed)" 'BEGIN { exit !(e < 19.5) }'; do sleep 0.2; done
sleep 1
# The clock is read from this shot: it is held against the time the shot was taken, not the
# time the reading ends (the reading takes seconds on a busy machine).
t1=$(date +%s.%N)
SHOT=$(shot second)
t2=$(date +%s.%N)
b=$(bright_box "$SHOT" 1366 300 0 0)
[ -n "$b" ] && [ "$a" != "$b" ] || fail "the second subtitle did not come while the projector was away ($a, $b)"
top=$(menu_top "$SHOT" 683)
[ -n "$top" ] || fail "no menu bar on the laptop"
clock=$(read_text "$SHOT" 54 20 $(((1366 - 717) / 2 + 142)) $((top + 10)) "0123456789:")
from=$(awk -v t0="$T0" -v t="$t1" 'BEGIN { printf "%d", t - t0 }')
upto=$(awk -v t0="$T0" -v t="$t2" 'BEGIN { printf "%d", t - t0 }')
secs=$((10#${clock:6:2} + 60 * 10#${clock:3:2}))
[ "$secs" -ge "$from" ] && [ "$secs" -le $((upto + 2)) ] ||
    fail "the clock shows $clock in a shot taken $from to $upto s into the playback"
note "clock $clock in a shot taken $from to $upto s into the playback"

# Plugged back: the output returns to the projector.
xrandr --setmonitor PROJ 1920/508x1080/286+1366+0 none >/dev/null
sleep 1.5
e2e_alive || fail "the program ended when the projector came back"
has_window 1920 1080 1366 0 || fail "the output window does not return to the projector"
SHOT=$(shot plugged)
[ "$(bright_pixels "$SHOT" $PROJ)" -gt 50 ] || fail "no subtitle on the projector once it is back"
[ -n "$(colour_box "$SHOT" '#0055aa' 0 1366 300 0 0)" ] || fail "no preview once the projector is back"
WHAT="projector back"
no_console_on_projector
e2e_keep two-screens-back "$SHOT"

key ctrl+q
key Return
e2e_wait_end 10 || fail "Return in the quit dialog does not quit"
note "passed"
