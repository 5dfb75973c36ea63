#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A screen of twice the density (3840 x 2160 at 192 dots per inch, the desktop scaled 2x
# through Xft.dpi as Qt reads it): the outlined subtitle is drawn at the screen's own
# resolution, its edges as sharp as on a 1x screen (the anti-aliased ramp of a stem's
# edge at most 2 device pixels, where a 1x picture enlarged has 4 or more), and the
# console is scaled with the desktop (its menu bar at least 1.8 times its 1x height).
source "$(dirname "$0")/common.sh"
command -v xrdb >/dev/null || fail "xrdb is missing (x11-xserver-utils)"

cd "$E2E_WORK"
printf 'IIII HHHH IIII\nLLLL IIII HHHH\n' >show.txt
# The file's own settings: an outline of 2 px in the text's white, one white shape.
printf 'Row1Outl=2\nRow2Outl=2\nTextOutlColo=#ffffff\n' >show.cfg

# The lengths of the runs of grey (between 5 % and 95 %: neither background nor text)
# between a dark and a bright pixel along row Y of a shot, in X..X+W: one number per
# edge crossed.
ramps() {
    convert "$1" -crop "${2}x1+${3}+${4}" +repage -colorspace Gray -depth 8 txt: |
        awk -F'[()]' 'NR > 1 { split($2, v, ","); g = v[1] + 0
            if (g <= 12) { if (n > 0 && was == "b") print n; n = 0; was = "d" }
            else if (g >= 243) { if (n > 0 && was == "d") print n; n = 0; was = "b" }
            else n++ }'
}
widest() { sort -n | tail -1; }

# Opens the file with its settings and shows its first subtitle; prints the subtitle's box.
show_first() {
    key ctrl+o
    type_text show.txt
    key Return
    answer_box
    sleep 1
    e2e_alive || fail "the program ended while loading"
    key Down
    sleep 1
}

# The 1x screen of the same size in logical pixels.
e2e_xvfb 1920 1080 96
e2e_start
show_first
ONE=$(shot one)
box1=$(bright_box "$ONE" 1920 400 0 0)
[ -n "$box1" ] || fail "no subtitle on the 1x screen"
menu1=$(colour_box "$ONE" '#101010' 0 1920 1080 0 0)
[ -n "$menu1" ] || fail "no menu bar on the 1x screen"
e2e_keep high-density-1x "$ONE"
e2e_stop

# The 2x screen.
e2e_xvfb 3840 2160 192
echo 'Xft.dpi: 192' | xrdb -merge
e2e_start
xdotool mousemove 1900 1000
show_first
TWO=$(shot two)
box2=$(bright_box "$TWO" 3840 800 0 0)
[ -n "$box2" ] || fail "no subtitle on the 2x screen"
# The menu bar where the 1x one was, in twice the pixels, with room around it.
IFS='x+' read -r mw1 mh1 mx1 my1 <<<"$menu1"
menu2=$(colour_box "$TWO" '#101010' 0 $((2 * mw1 + 80)) $((2 * mh1 + 80)) $((2 * mx1 - 40)) $((2 * my1 - 40)))
e2e_keep high-density-2x "$TWO"
note "1x: subtitle $box1, menu bar $menu1; 2x: subtitle $box2, menu bar $menu2"

# The desktop's scale reached Qt: the same layout, twice the pixels.
IFS='x+' read -r w1 h1 x1 y1 <<<"$box1"
IFS='x+' read -r w2 h2 x2 y2 <<<"$box2"
awk -v a="$w1" -v b="$w2" 'BEGIN { r = b / a; exit !(r > 1.9 && r < 2.1) }' ||
    fail "the subtitle is not drawn at twice the size on the 2x screen ($box1, $box2): is the scale read?"

# Stems' edges along the middle of the first line (its upper quarter of the box).
r2=$(ramps "$TWO" "$w2" "$x2" $((y2 + h2 / 4)))
[ "$(wc -l <<<"$r2")" -ge 16 ] || fail "too few edges crossed on the 2x screen: $(echo $r2)"
edge2=$(widest <<<"$r2")
# The same measure on the 1x picture enlarged to the 2x size, as a 1x drawing shown
# there would be: the measure tells the two apart.
convert "$ONE" -filter Triangle -resize 200% "$E2E_WORK/one-enlarged.png"
rE=$(ramps "$E2E_WORK/one-enlarged.png" $((2 * w1)) $((2 * x1)) $((2 * y1 + h1 / 2)))
edgeE=$(widest <<<"$rE")
note "widest edge ramp: 2x screen $edge2 px (edges $(echo $r2)); 1x picture enlarged $edgeE px"
[ "$edgeE" -ge 4 ] || fail "the 1x picture enlarged has ramps of $edgeE px: the measure does not tell"
[ "$edge2" -le 2 ] || fail "the outline's edge on the 2x screen is a ramp of $edge2 device px (soft)"

# The console follows the scale.
IFS='x+' read -r mw2 mh2 mx2 my2 <<<"$menu2"
awk -v a="$mh1" -v b="$mh2" 'BEGIN { exit !(b >= 1.8 * a) }' ||
    fail "the menu bar is $mh2 px high on the 2x screen, $mh1 px on the 1x one"
key ctrl+q
sleep 1
key Return
e2e_wait_end 10 || fail "Return in the quit dialog does not quit"
note "passed"
