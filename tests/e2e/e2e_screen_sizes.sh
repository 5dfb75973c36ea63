#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Single screens of 1920 x 1080, 3840 x 2160 and 1024 x 768, with no configuration: a
# subtitle is centred across the screen and as tall in proportion as on 1280 x 1024, and
# the menu bar, the file picker, the settings window and the quit dialog are whole on
# the screen.
source "$(dirname "$0")/common.sh"

cd "$E2E_WORK"
printf 'CENTRED SUBTITLE ONE\nSECOND\n' >plain.txt

# The rectangle of what a command put on the screen, above the menu bar (the clock in it
# ticks): the difference of the shots before and after, as WxH+X+Y.
drawn_box() {
    convert "$1" "$2" -compose difference -composite -crop "${3}x${4}+0+0" +repage \
        -colorspace Gray -threshold 1% -format '%@' info:
}

# The rectangle WxH+X+Y is whole on a W x H screen and at least MW x MH large.
whole() {
    local w h x y
    IFS='x+' read -r w h x y <<<"$1"
    [ "$w" -ge "$4" ] && [ "$h" -ge "$5" ] && [ "$x" -ge 1 ] && [ "$y" -ge 1 ] &&
        [ $((x + w)) -le $(($2 - 1)) ] && [ $((y + h)) -le $(($3 - 1)) ] ||
        fail "$6 ($1) is not whole on the ${2}x${3} screen (at least ${4}x${5})"
}

for size in 1920x1080 3840x2160 1024x768; do
    W=${size%x*}
    H=${size#*x}
    e2e_stop
    rm -f Melvo.cfg
    e2e_xvfb "$W" "$H"
    e2e_start
    xdotool mousemove $((W / 2)) $((H / 3))
    sleep 2.5 # the logo is gone
    a=$(shot idle)
    key ctrl+o
    b=$(shot picker)
    # The menu bar's background, in the lower half where it stands (letters of the
    # subtitle above may have a pixel or two of its grey).
    menu=$(colour_box "$a" '#101010' 0 "$W" $((H / 2)) 0 $((H / 2)))
    whole "$menu" "$W" "$H" 226 40 "$size: the menu bar"
    whole "$(drawn_box "$a" "$b" "$W" "${menu##*+}")" "$W" "$H" 643 440 "$size: the file picker"
    e2e_keep "$size-picker" "$b"
    type_text plain.txt
    key Return
    sleep 1
    e2e_alive || fail "$size: the program ended while loading"
    key Down
    SHOT=$(shot "$size-subtitle")
    # The display frame stands above the grid, in the upper part of the screen.
    text=$(bright_box "$SHOT" "$W" $((H / 4)) 0 0)
    [ -n "$text" ] || fail "$size: no subtitle on the screen"
    IFS='x+' read -r tw th tx ty <<<"$text"
    mid=$((tx + tw / 2))
    [ $((mid - W / 2)) -le 4 ] && [ $((W / 2 - mid)) -le 4 ] || fail "$size: the subtitle ($text) is centred at x = $mid, not $((W / 2))"
    # Capitals of a 22-point font on 1024 lines are 16 px high: 1.6 % of the height.
    awk -v h="$th" -v H="$H" 'BEGIN { exit !(h / H >= 0.011 && h / H <= 0.03) }' ||
        fail "$size: the subtitle's letters are $th px high on a screen $H px high"
    note "$size: subtitle $text"
    e2e_keep "$size-subtitle" "$SHOT"

    menu=$(colour_box "$SHOT" '#101010' 0 "$W" $((H / 2)) 0 $((H / 2)))
    whole "$menu" "$W" "$H" 364 40 "$size: the menu bar of a plain-text file"
    mtop=${menu##*+}

    for win in "ctrl+s 690 310 the settings window" "ctrl+q 300 150 the quit dialog"; do
        set -- $win
        a=$(shot before)
        key "$1"
        b=$(shot after)
        box=$(drawn_box "$a" "$b" "$W" "$mtop")
        whole "$box" "$W" "$H" "$2" "$3" "$size: ${*:4}"
        [ "$1" = ctrl+s ] && e2e_keep "$size-settings" "$b"
        key "$1"
        e2e_alive || fail "$size: the program ended closing ${*:4}"
    done
done
note "passed"
