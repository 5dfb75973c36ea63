# SPDX-License-Identifier: GPL-3.0-or-later
# Shared steps of the end-to-end runs: start the real program in a fresh folder on the
# X server of the test run, press keys and click through the X server, take screenshots
# of the whole screen, and read the files the program writes. Sourced by e2e_*.sh.
set -euo pipefail

MELVO_BIN=${1:?path of the Melvo program}
MELVO_DATA=${2:?path of the test data folder}
E2E_NAME=$(basename "$0" .sh)
E2E_WORK=$(mktemp -d "/tmp/melvo-$E2E_NAME.XXXXXX")
E2E_PID=

fail() { echo "FAIL ($E2E_NAME): $*" >&2; exit 1; }
note() { echo "$E2E_NAME: $*"; }

E2E_XVFB_PID=

e2e_stop() {
    if [ -n "$E2E_PID" ] && kill -0 "$E2E_PID" 2>/dev/null; then
        kill "$E2E_PID" 2>/dev/null || true
        wait "$E2E_PID" 2>/dev/null || true
    fi
    e2e_xvfb_stop
}

# A private X server of W x H (and of $3 dots per inch, when given) for runs that need a
# screen of their own size: the server takes a free display number itself and is stopped
# by its pid when the run ends.
e2e_xvfb() {
    e2e_xvfb_stop
    local f="$E2E_WORK/xvfb-display" i
    rm -f "$f"
    Xvfb -displayfd 3 -screen 0 "${1}x${2}x24" ${3:+-dpi "$3"} -nolisten tcp -noreset 3>"$f" >"$E2E_WORK/xvfb.log" 2>&1 &
    E2E_XVFB_PID=$!
    for i in $(seq 1 100); do
        [ -s "$f" ] && break
        kill -0 "$E2E_XVFB_PID" 2>/dev/null || fail "the X server of ${1}x${2} did not start"
        sleep 0.1
    done
    [ -s "$f" ] || fail "the X server of ${1}x${2} gave no display number"
    export DISPLAY=":$(head -1 "$f")"
}

e2e_xvfb_stop() {
    if [ -n "$E2E_XVFB_PID" ]; then
        kill "$E2E_XVFB_PID" 2>/dev/null || true
        wait "$E2E_XVFB_PID" 2>/dev/null || true
        E2E_XVFB_PID=
    fi
}

# Keeps the shots a run wants looked at in a folder of the build tree, and prints it.
e2e_keep() {
    local d
    d="$(cd "$(dirname "$MELVO_BIN")" && pwd)/e2e-shots/$E2E_NAME"
    mkdir -p "$d"
    cp "$2" "$d/$1.png"
    note "kept $d/$1.png"
}

# Prints the bounding box WxH+X+Y of the pixels that the convert arguments after $1 $2
# turn white, in a crop at $1, $2 of the shot, in the shot's coordinates (empty: none).
box_in_crop() {
    local x0=$1 y0=$2 g
    shift 2
    g=$(convert "$@" -format '%@' info: 2>/dev/null || true)
    case $g in 0x0*|"") return 0 ;; esac
    local w h x y
    IFS='x+' read -r w h x y <<<"$g"
    echo "${w}x${h}+$((x + x0))+$((y + y0))"
}

# Prints the bounding box WxH+X+Y of the pixels of colour $2 (#rrggbb, within $3 %) in
# the rectangle W H X Y ($4..$7) of a shot, in the shot's coordinates (empty: none).
colour_box() {
    box_in_crop "$6" "$7" "$1" -crop "${4}x${5}+${6}+${7}" +repage -fuzz "${3}%" -fill black +opaque "$2" \
        -fill white -opaque "$2"
}

# Prints the bounding box of the pixels brighter than 50 % in the rectangle W H X Y, in
# the shot's coordinates (empty: none).
bright_box() {
    box_in_crop "$4" "$5" "$1" -crop "${2}x${3}+${4}+${5}" +repage -colorspace Gray -threshold 50%
}

# Succeeds when the program has a window of exactly W x H at X, Y on the screen.
has_window() {
    local w
    for w in $(xdotool search --onlyvisible --pid "$E2E_PID" 2>/dev/null); do
        eval "$(xdotool getwindowgeometry --shell "$w")"
        [ "$X" = "$3" ] && [ "$Y" = "$4" ] && [ "$WIDTH" = "$1" ] && [ "$HEIGHT" = "$2" ] && return 0
    done
    return 1
}
# At the end: the steps a run added with e2e_at_exit (last added first), the program and
# the X server stopped; the work folder and its shots are removed when the run passed and
# kept for a look when it failed.
E2E_AT_EXIT=()
e2e_at_exit() { E2E_AT_EXIT=("$1" "${E2E_AT_EXIT[@]}"); }
e2e_exit() {
    local rc=$? f
    for f in "${E2E_AT_EXIT[@]}"; do "$f" || true; done
    e2e_stop
    cd /
    if [ "$rc" -eq 0 ]; then rm -rf "$E2E_WORK"; else echo "$E2E_NAME: work folder kept: $E2E_WORK" >&2; fi
}
trap e2e_exit EXIT

# Every run has an X server of its own (1280 x 1024 x 24 unless the run starts another
# size), so that runs can go side by side without taking each other's keys or screen.
command -v Xvfb >/dev/null || fail "Xvfb is missing"
e2e_xvfb 1280 1024
command -v xdotool >/dev/null || fail "xdotool is missing"
command -v import >/dev/null || fail "ImageMagick is missing"

# Starts the program in the work folder (or in the folder $1) and waits until its window
# is on the screen.
e2e_start() {
    cd "${1:-$E2E_WORK}"
    "$MELVO_BIN" >"$E2E_WORK/stdout.txt" 2>"$E2E_WORK/stderr.txt" &
    E2E_PID=$!
    local i
    for i in $(seq 1 100); do
        if xdotool search --onlyvisible --pid "$E2E_PID" >/dev/null 2>&1; then break; fi
        kill -0 "$E2E_PID" 2>/dev/null || fail "the program ended at start-up: $(cat "$E2E_WORK/stderr.txt")"
        sleep 0.1
    done
    # No window manager: the keyboard follows the pointer, so keep it over the program.
    xdotool mousemove 640 500
    sleep 1
}

e2e_alive() { kill -0 "$E2E_PID" 2>/dev/null; }

# Waits until the program has ended by itself (at most $1 seconds).
e2e_wait_end() {
    local i
    for i in $(seq 1 $(( ${1:-10} * 10 ))); do
        e2e_alive || { wait "$E2E_PID" 2>/dev/null || true; E2E_PID=; return 0; }
        sleep 0.1
    done
    return 1
}

key() { xdotool key --delay 60 "$@"; sleep 0.3; }
type_text() { xdotool type --delay 40 -- "$1"; sleep 0.3; }
click() { xdotool mousemove "$1" "$2" click 1; sleep 0.4; xdotool mousemove "$1" "$2"; }
double_click() { xdotool mousemove "$1" "$2" click --repeat 2 --delay 80 1; sleep 0.4; }

# Takes a screenshot of the whole screen and prints its path.
shot() {
    # (Called as $(shot), so a counter would not survive: name the shots by the time.)
    local f="$E2E_WORK/shot-$(date +%s%N | cut -c8-14)-${1:-screen}.png"
    import -window root "$f"
    echo "$f"
}

# Prints the brightest value (0..255) of any channel inside the rectangle W H X Y of a shot.
brightest() {
    convert "$1" -crop "${2}x${3}+${4}+${5}" +repage -format '%[fx:int(255*maxima)]' info:
}

# Prints the number of pixels inside the rectangle W H X Y brighter than 50 %.
bright_pixels() {
    convert "$1" -crop "${2}x${3}+${4}+${5}" +repage -colorspace Gray -threshold 50% \
        -format '%[fx:int(w*h*mean+0.5)]' info:
}

# Prints the colour of one pixel as rrggbb.
pixel() {
    convert "$1" -format "%[hex:p{$2,$3}]" info: | tr 'A-F' 'a-f' | cut -c1-6
}

# The program must still take keys: the key given must change the display or the grid
# (everything above the menu bar, so that the ticking wall clock does not count).
e2e_responsive() {
    local a b top
    a=$(shot before-key)
    key "$@"
    b=$(shot after-key)
    top=$(menu_top "$a" "${E2E_MENU_X:-600}")
    [ -n "$top" ] || top=980
    convert "$a" -crop "1280x${top}+0+0" +repage "$a.top.png"
    convert "$b" -crop "1280x${top}+0+0" +repage "$b.top.png"
    if compare -metric AE "$a.top.png" "$b.top.png" null: 2>/dev/null; then
        fail "the program no longer reacts to a key press ($*)"
    fi
}

# Prints the top edge of the menu bar (its #101010 background) in a shot, scanning column x.
menu_top() {
    local col
    col=$(convert "$1" -crop "1x1024+${2:-285}+0" +repage txt:)
    awk -F'[,:]' '/#101010/ {print $2; exit}' <<<"$col"
}

# Reads the text inside the rectangle W H X Y of a shot (light text on dark), with the
# characters allowed in $6.
read_text() {
    local f="$E2E_WORK/ocr-$RANDOM.png"
    convert "$1" -crop "${2}x${3}+${4}+${5}" +repage -resize 400% -colorspace Gray -negate -threshold 60% "$f"
    tesseract "$f" - --psm 7 -c tessedit_char_whitelist="$6" 2>/dev/null | tr -d ' \n'
}

# Prints the bounding box WxH+X+Y of the lime-green question boxes in a shot (empty: none).
lime_box() {
    local g
    g=$(convert "$1" -fill black +opaque "#32cd32" -format '%@' info: 2>/dev/null || true)
    case $g in 0x0*|"") ;; *) echo "$g" ;; esac
}

# Runs the command given every 0.2 s until it succeeds, for at most $1 seconds; false when
# the time ran out. A busy machine draws what a key asked for later than the key.
await() {
    local i n=$(($1 * 5))
    shift
    for i in $(seq 1 "$n"); do
        "$@" && return 0
        sleep 0.2
    done
    return 1
}

# Waits, at most $2 seconds (default 5), until a question box is on the screen (box_shown)
# or none is (box_gone), looking at shots named $1; a busy machine draws a box or takes it
# away later than the key that asked for it. False when the wait ran out.
box_shown() { [ -n "$(box_shot "$1" "${2:-5}")" ]; }
# Prints the first shot named $1 that shows a question box, within $2 seconds (default 5);
# nothing when none came.
box_shot() {
    local i s
    for i in $(seq 1 $(( ${2:-5} * 5 ))); do
        s=$(shot "$1")
        [ -n "$(lime_box "$s")" ] && { echo "$s"; return 0; }
        sleep 0.2
    done
}
box_none() { [ -z "$(lime_box "$(shot "$1")")" ]; }
box_gone() { await "${2:-5}" box_none "$1"; }

# Answers the question box on the screen with its default button (Return, the pointer on it).
answer_box() {
    local s g w h x y k=${1:-Return}
    s=$(box_shot box)
    [ -n "$s" ] || fail "no question box on the screen"
    g=$(lime_box "$s")
    IFS='x+' read -r w h x y <<<"$g"
    xdotool mousemove $((x + w / 2)) $((y + h / 2))
    sleep 0.2
    key "$k"
}

# Answers the question box on the screen with its first button ("Yes"), clicked where the
# box shows it.
answer_first() {
    local s g w h x y
    s=$(box_shot box)
    [ -n "$s" ] || fail "no question box on the screen"
    g=$(lime_box "$s")
    IFS='x+' read -r w h x y <<<"$g"
    click $((x + w / 4)) $((y + h - 20))
}

# Opens a file of the work folder through the picker: Ctrl+O, a click into the file name
# field of the picker (643 x 440, centred, above the menu bar at y 983), the name, Return.
open_file() {
    key ctrl+o
    picker_shown || fail "the file picker did not open on Ctrl+O"
    click 618 933
    type_text "$1"
    key Return
    sleep 1
    e2e_alive || fail "the program ended while loading $1"
    xdotool mousemove 640 500
}

# Succeeds when the picker's file name field (#aaaaaa at 618, 933) is on the screen.
picker_now() { [ "$(pixel "$(shot picker)" 618 933)" = aaaaaa ]; }
picker_shown() { await 5 picker_now; }

# The quit dialog (300 x 150) stands just above the menu bar, its border and title blue.
quit_dialog_now() {
    local s top
    s=$(shot dialog)
    top=$(menu_top "$s" 600)
    [ -n "$top" ] || return 1
    [ "$(colour_pixels "$s" 300 150 490 $((top - 150)) "#0055aa" 5)" -gt 200 ]
}
quit_dialog_off() { ! quit_dialog_now; }
# Waits up to 5 s for the dialog to be shown ($1 = yes) or gone ($1 = no).
quit_dialog() {
    if [ "$1" = yes ]; then await 5 quit_dialog_now; else await 5 quit_dialog_off; fi
}

# Quits through the quit dialog (300 x 150, centred, just above the menu bar), choosing
# the radio button at offset $1 from the dialog's top (67 "Don't save settings" is 48,
# "Save settings as default settings" 67, "... for this file" 86), then Confirm.
quit_choosing() {
    local s top
    s=$(shot menu)
    top=$(menu_top "$s" 600)
    [ -n "$top" ] || fail "no menu bar on the screen"
    key ctrl+q
    quit_dialog yes || fail "no quit dialog after Ctrl+Q"
    click 510 $((top - 150 + $1))
    click 684 $((top - 150 + 120))
}

# Prints how many pixels of the rectangle W H X Y are within $7 % of colour $6 (#rrggbb).
colour_pixels() {
    convert "$1" -crop "${2}x${3}+${4}+${5}" +repage -fuzz "${7:-10}%" -fill black +opaque "$6" \
        -fill white -opaque "$6" -colorspace Gray -format '%[fx:int(w*h*mean+0.5)]' info:
}

# Prints the top y of the bright pixels in the rectangle W H X Y (empty when there are none).
bright_top() {
    local g
    g=$(convert "$1" -crop "${2}x${3}+${4}+${5}" +repage -colorspace Gray -threshold 35% -format '%@' info: 2>/dev/null || true)
    case $g in 0x0*|"") ;; *) echo "${g##*+}" ;; esac
}

# Clicks the first (1) or second (2) button of the two-button question box on the screen:
# the runs of the row 22 px above the box's bottom edge that are not lime are its buttons.
answer_button() {
    local s g w h x y runs
    s=$(box_shot question)
    [ -n "$s" ] || fail "no question box on the screen"
    g=$(lime_box "$s")
    IFS='x+' read -r w h x y <<<"$g"
    runs=$(convert "$s" -crop "${w}x1+${x}+$((y + h - 22))" +repage -fuzz 10% -fill black +opaque "#32cd32" \
        -colorspace Gray -threshold 30% txt: |
        awk -F'[,:]' 'NR > 1 { dark = ($0 ~ /#000000|black/) }
            dark && !was { start = $1 } !dark && was { print int((start + $1) / 2) }
            { was = dark }')
    local cx
    cx=$(sed -n "${1:-1}p" <<<"$runs")
    [ -n "$cx" ] || fail "button ${1:-1} not found on the question box"
    click $((x + cx)) $((y + h - 22))
}

# Prints the text of the question box on the screen (black on lime green), read by OCR (one
# thread: on a busy machine the threads of the recogniser wait for each other);
# waits up to 5 s for a box to come.
box_text() {
    local s g i f="$E2E_WORK/ocr-box-$RANDOM.png"
    for i in $(seq 1 25); do
        s=$(shot box-text)
        g=$(lime_box "$s")
        [ -z "$g" ] || break
        sleep 0.2
    done
    [ -n "$g" ] || return 0
    convert "$s" -crop "$g" +repage -resize 300% -colorspace Gray -threshold 40% "$f"
    OMP_THREAD_LIMIT=1 tesseract "$f" - --psm 6 2>/dev/null | tr '\n' ' '
}

# Waits (at most 5 s) until the screen above the menu bar is the same in two shots 0.3 s
# apart: what the last command opened or loaded has been drawn.
e2e_settle() {
    local a b i top
    top=$(menu_top "$(shot settle)" "${E2E_MENU_X:-600}")
    [ -n "$top" ] || top=980
    a=$(shot settle)
    convert "$a" -crop "1280x${top}+0+0" +repage "$a.top.png"
    for i in $(seq 1 16); do
        sleep 0.3
        b=$(shot settle)
        convert "$b" -crop "1280x${top}+0+0" +repage "$b.top.png"
        compare -metric AE "$a.top.png" "$b.top.png" null: 2>/dev/null && return 0
        a=$b
    done
    return 0
}
