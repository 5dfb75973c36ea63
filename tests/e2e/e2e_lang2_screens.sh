#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Two languages on two projectors: a laptop (1280 x 1024, primary) and two projectors of
# 1024 x 768 side by side on one X server, the output on PROJ, the second language on PRO2
# (Lan2Scre, the machine's), its own screen chosen by the film's settings (Lan2Plac=1).
# At the first time each text is on its own projector, read there; held, neither changes
# and the second's next subtitle comes once released; in panic both are black. PRO2
# unplugged, its lines come below the first's on PROJ; plugged back, they go back to it.
source "$(dirname "$0")/common.sh"
command -v xrandr >/dev/null || fail "xrandr is missing (x11-xserver-utils)"

e2e_xvfb 3328 1024
xrandr --setmonitor '*LAPTOP' 1280/338x1024/270+0+0 screen >/dev/null
xrandr --setmonitor PROJ 1024/270x768/203+1280+0 none >/dev/null
xrandr --setmonitor PRO2 1024/270x768/203+2304+0 none >/dev/null
[ "$(xrandr --listmonitors | head -1)" = "Monitors: 3" ] || fail "the three monitors were not made: $(xrandr --listmonitors)"

cd "$E2E_WORK"
printf 'OutpScre=PROJ\nLan2Scre=PRO2\n' >Melvo.cfg
printf 'Lan2Plac=1\n' >film.cfg
printf '1\n00:00:01,000 --> 00:00:40,000\nALPHA ONE\n\n' >film.srt
printf '1\n00:00:01,000 --> 00:00:08,000\nBRAVO UN\n\n2\n00:00:08,000 --> 00:00:40,000\nBRAVO DEUX\n\n' >film.fr.srt
e2e_start
has_window 1024 768 1280 0 || fail "no output window covers PROJ (does Qt see one screen only?)"
open_file film.srt
answer_first # the film's own settings
sleep 0.5

# The text in the upper part of a projector (its X given), where the factory frame stands.
proj_text() {
    local s g f="$E2E_WORK/ocr-$1-$RANDOM.png"
    s=$(shot "proj$1")
    g=$(bright_box "$s" 1024 300 "$1" 0)
    [ -n "$g" ] || return 0
    convert "$s" -crop "$g" +repage -bordercolor black -border 20 -resize 200% -colorspace Gray -negate -threshold 50% "$f"
    OMP_THREAD_LIMIT=1 tesseract "$f" - --psm 6 2>/dev/null | tr '\n' ' '
}
on() { proj_text "$1" | grep -q "$2"; }
dark() { [ "$(brightest "$(shot dark)" 1024 768 "$1" 0)" -eq 0 ]; }
picker_at() { [ "$(pixel "$(shot picker)" 618 "$1")" = aaaaaa ]; }

top=$(menu_top "$(shot menu)" 600)
[ -n "$top" ] || fail "no menu bar on the laptop"
key ctrl+shift+o
await 5 picker_at $((top - 50)) || fail "Ctrl+Shift+O did not open the file picker"
click 618 $((top - 50))
type_text film.fr.srt
key Return
xdotool mousemove 640 500
await 5 has_window 1024 768 2304 0 || fail "no window of the second language covers PRO2"
e2e_alive || fail "the program ended while loading the second file"

key space
T0=$(date +%s.%N)
await 5 on 1280 "ALPHA ONE" || fail "the first language is not on PROJ (read: $(proj_text 1280))"
t=$(proj_text 2304)
grep -q "BRAVO UN" <<<"$t" || fail "the second language is not on PRO2 (read: $t)"
t=$(proj_text 1280)
grep -q "BRAVO" <<<"$t" && fail "the second language is on PROJ too (read: $t)"
SHOT=$(shot first)
# Nothing of the console on either projector: no blue border, no panel (a few dark grey
# pixels may be anti-aliased letters, never a panel).
for c in "#0055aa 0" "#151515 400" "#101010 400"; do
    set -- $c
    for x in 1280 2304; do
        n=$(colour_pixels "$SHOT" 1024 768 "$x" 0 "$1" 0)
        [ "$n" -le "$2" ] || fail "$n pixels of $1 on the projector at $x"
    done
done
e2e_keep lang2-screens-first "$SHOT"

# Hold: past the second's next time (8 s, 7 s after Space) both pictures stay.
key f
elapsed() { awk -v t0="$T0" -v t="$(date +%s.%N)" 'BEGIN { printf "%.1f", t - t0 }'; }
awk -v e="$(elapsed)" 'BEGIN { exit !(e < 6.5) }' || fail "too slow to hold before the second's next time ($(elapsed) s)"
while awk -v e="$(elapsed)" 'BEGIN { exit !(e < 7.5) }'; do sleep 0.2; done
t=$(proj_text 2304)
grep -q "BRAVO UN" <<<"$t" || fail "held, PRO2 changed (read: $t)"
on 1280 "ALPHA ONE" || fail "held, PROJ changed (read: $(proj_text 1280))"
key f
await 5 on 2304 "BRAVO DEUX" || fail "released, the second's next subtitle is not on PRO2 (read: $(proj_text 2304))"

# Panic: both black.
key Escape
await 5 dark 2304 || fail "in panic PRO2 still shows: $(proj_text 2304)"
dark 1280 || fail "in panic PROJ still shows: $(proj_text 1280)"
key n

# PRO2 unplugged: its lines below the first's on PROJ; back, they go back.
xrandr --delmonitor PRO2 >/dev/null
await 5 on 1280 "BRAVO DEUX" || fail "PRO2 unplugged, the second language is not on PROJ (read: $(proj_text 1280))"
on 1280 "ALPHA ONE" || fail "PRO2 unplugged, the first language is gone (read: $(proj_text 1280))"
e2e_alive || fail "the program ended when PRO2 was unplugged"
xrandr --setmonitor PRO2 1024/270x768/203+2304+0 none >/dev/null
await 5 on 2304 "BRAVO DEUX" || fail "PRO2 back, the second language is not on it (read: $(proj_text 2304))"
t=$(proj_text 1280)
grep -q "BRAVO" <<<"$t" && fail "PRO2 back, the second language stays on PROJ (read: $t)"
e2e_alive || fail "the program is no longer running"
note "ok"
