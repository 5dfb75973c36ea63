#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The projector's picture does not depend on when the output was chosen: the same file
# played with the output saved (OutpScre=PROJ) from the start, and played with the output
# chosen on the General page while the file runs, and the projector unplugged and
# plugged back, draw the same subtitle in the same box on the projector (within 2 px).
source "$(dirname "$0")/common.sh"
command -v xrandr >/dev/null || fail "xrandr is missing (x11-xserver-utils)"

e2e_xvfb 3286 1080
xrandr --setmonitor '*LAPTOP' 1366/361x768/203+0+0 screen >/dev/null
xrandr --setmonitor PROJ 1920/508x1080/286+1366+0 none >/dev/null
[ "$(xrandr --listmonitors | head -1)" = "Monitors: 2" ] || fail "the two monitors were not made: $(xrandr --listmonitors)"
PROJ="1920 1080 1366 0"

cd "$E2E_WORK"
printf '1\n00:00:01,000 --> 00:00:59,000\nALPHA ONE ON THE WALL\nAND A SECOND LINE BELOW\n\n' >show.srt

# Plays the file to its first subtitle.
play() {
    key ctrl+o
    type_text show.srt
    key Return
    sleep 1
    e2e_alive || fail "the program ended while loading"
    key space
    await 5 subtitle_on "$1" || fail "no subtitle on the $1"
}
subtitle_on() {
    local s
    s=$(shot "$1")
    if [ "$1" = projector ]; then [ "$(bright_pixels "$s" $PROJ)" -gt 100 ]; else [ "$(bright_pixels "$s" 1366 300 0 0)" -gt 100 ]; fi
}
quit() {
    key ctrl+q
    sleep 1
    key Return
    e2e_wait_end 10 || fail "Return in the quit dialog does not quit"
}

# Saved from the start.
printf 'OutpScre=PROJ\n' >Melvo.cfg
e2e_start
xdotool mousemove 600 300
play projector
sleep 0.5
SHOT=$(shot saved)
saved=$(bright_box "$SHOT" $PROJ)
e2e_keep output-chosen-saved "$SHOT"
quit

# Chosen while the file plays: the General page's list, its third entry (the projector).
rm -f Melvo.cfg
e2e_start
xdotool mousemove 600 300
play laptop
key ctrl+s
sleep 1
SHOT=$(shot settings)
sbox=$(colour_box "$SHOT" '#151515' 0 1366 700 0 68)
[ -n "$sbox" ] || fail "no settings window on the laptop"
IFS='x+' read -r sw sh sx sy <<<"$sbox"
edge=$(colour_box "$SHOT" '#0055aa' 0 1366 1 0 $((sy - 1)))
IFS='x+' read -r ew eh ex ey <<<"$edge"
click $((ex + 116)) $((sy + 42))
sleep 0.5
SHOT=$(shot general)
# The list stands on the page's right, 516 px from the window's left edge.
cbox=$(colour_box "$SHOT" '#aaaaaa' 0 200 24 $((ex + 505)) $((sy + 93)))
[ -n "$cbox" ] || fail "no output screen list on the General page"
IFS='x+' read -r cw ch cx cy <<<"$cbox"
note "list at $cbox"
click $((cx + cw / 2)) $((cy + ch / 2))
sleep 0.5
key Down
key Down
key Return
sleep 0.5
key ctrl+s
await 5 subtitle_on projector || fail "choosing the projector does not put the subtitle on it"
sleep 0.5
SHOT=$(shot chosen)
chosen=$(bright_box "$SHOT" $PROJ)
e2e_keep output-chosen-at-run-time "$SHOT"
note "saved: $saved, chosen at run time: $chosen"
IFS='x+' read -r aw ah ax ay <<<"$saved"
IFS='x+' read -r bw bh bx by <<<"$chosen"
awk -v aw="$aw" -v ah="$ah" -v ax="$ax" -v ay="$ay" -v bw="$bw" -v bh="$bh" -v bx="$bx" -v by="$by" '
    function off(a, b) { d = a - b; return d < -2 || d > 2 }
    BEGIN { exit (off(aw, bw) || off(ah, bh) || off(ax, bx) || off(ay, by)) }' ||
    fail "the subtitle chosen at run time ($chosen) is not where the saved output draws it ($saved)"

# Unplugged and plugged back: the same box again.
xrandr --delmonitor PROJ >/dev/null
await 5 subtitle_on laptop || fail "the subtitle is not back on the laptop once the projector is unplugged"
xrandr --setmonitor PROJ 1920/508x1080/286+1366+0 none >/dev/null
await 5 subtitle_on projector || fail "the subtitle does not come back on the projector"
sleep 0.5
SHOT=$(shot replugged)
again=$(bright_box "$SHOT" $PROJ)
note "plugged back: $again"
IFS='x+' read -r bw bh bx by <<<"$again"
awk -v aw="$aw" -v ah="$ah" -v ax="$ax" -v ay="$ay" -v bw="$bw" -v bh="$bh" -v bx="$bx" -v by="$by" '
    function off(a, b) { d = a - b; return d < -2 || d > 2 }
    BEGIN { exit (off(aw, bw) || off(ah, bh) || off(ax, bx) || off(ay, by)) }' ||
    fail "the subtitle after the replug ($again) is not where the saved output draws it ($saved)"
quit
note "passed"
