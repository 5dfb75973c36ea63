#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A notice during the show on a laptop (1366 x 768) and a projector (1920 x 1080): the
# program works on a small tmpfs that is full, the clock runs, keypad / flags the row and
# the log cannot be rewritten. The notice comes on a strip on the laptop, none of it on the
# projector, and it takes no key: the next Space pauses the clock (its read-out stops)
# while the strip is shown. Ctrl+K acknowledges it.
source "$(dirname "$0")/common.sh"
command -v xrandr >/dev/null || fail "xrandr is missing (x11-xserver-utils)"
command -v mount >/dev/null || fail "mount is missing"
DISK=$E2E_WORK/disk
mkdir "$DISK"
if ! mount -t tmpfs -o size=256k tmpfs "$DISK" 2>"$E2E_WORK/mount.txt"; then
    fail "a tmpfs cannot be mounted here ($(cat "$E2E_WORK/mount.txt")): this run needs root and mount"
fi
unmount_disk() {
    e2e_stop
    umount "$DISK" 2>/dev/null || umount -l "$DISK" 2>/dev/null || true
}
e2e_at_exit unmount_disk

e2e_xvfb 3286 1080
xrandr --setmonitor '*LAPTOP' 1366/361x768/203+0+0 screen >/dev/null
xrandr --setmonitor PROJ 1920/508x1080/286+1366+0 none >/dev/null
[ "$(xrandr --listmonitors | head -1)" = "Monitors: 2" ] || fail "the two monitors were not made: $(xrandr --listmonitors)"
PROJ="1920 1080 1366 0"
LAPT="1366 768 0 0"

printf 'OutpScre=1\n' >"$DISK/Melvo.cfg"
# Long subtitles, so that the clock is seen to run and to stop within one of them.
printf '1\n00:00:01,000 --> 00:00:40,000\nALPHA ON THE WALL\n\n2\n00:00:41,000 --> 00:00:59,000\nBRAVO\n\n' \
    >"$DISK/film.srt"
e2e_start "$DISK"
xdotool mousemove 600 300
has_window 1920 1080 1366 0 || fail "no output window covers the projector (does Qt see one screen only?)"

picker_up() { [ "$(colour_pixels "$(shot picker)" $LAPT '#aaaaaa' 0)" -gt 500 ]; }
key ctrl+o
await 5 picker_up || fail "the file picker did not open"
type_text film.srt
key Return
sleep 1
e2e_alive || fail "the program ended while loading"
xdotool mousemove 600 300
dd if=/dev/zero of="$DISK/filler" bs=4k 2>/dev/null || true
[ "$(df --output=avail "$DISK" | tail -1 | tr -d ' ')" -eq 0 ] || fail "the tmpfs is not full: $(df "$DISK")"

clock_shot() {
    local s top
    s=$(shot clock)
    top=$(menu_top "$s" 683)
    [ -n "$top" ] || fail "no menu bar on the laptop"
    convert "$s" -crop "54x20+$(((1366 - 717) / 2 + 142))+$((top + 10))" +repage "$1"
}
same_png() { compare -metric AE "$1" "$2" null: 2>/dev/null; }
strip_shown() { [ "$(colour_pixels "$(shot strip)" $LAPT '#32cd32' 0)" -gt 2000 ]; }
strip_none() { ! strip_shown; }

key space
sleep 0.3
clock_shot "$E2E_WORK/run-a.png"
sleep 1.2
clock_shot "$E2E_WORK/run-b.png"
same_png "$E2E_WORK/run-a.png" "$E2E_WORK/run-b.png" && fail "the clock read-out does not run after Space"
# The flag: the log is rewritten, and the full disk refuses it.
key KP_Divide
await 5 strip_shown || fail "no notice strip on the laptop after the log could not be written"
key space
sleep 0.3
clock_shot "$E2E_WORK/paused-a.png"
sleep 1.2
clock_shot "$E2E_WORK/paused-b.png"
same_png "$E2E_WORK/paused-a.png" "$E2E_WORK/paused-b.png" || fail "Space did not pause the clock while the notice was shown"
SHOT=$(shot noticed)
strip_shown || fail "the notice strip went away by itself"
# (A few grey pixels may be the subtitle's anti-aliased edges, never a panel.)
for c in "#32cd32 0" "#0055aa 0" "#151515 400"; do
    set -- $c
    n=$(colour_pixels "$SHOT" $PROJ "$1" 0)
    [ "$n" -le "$2" ] || fail "$n pixels of $1 (the console's) on the projector"
done
[ "$(bright_pixels "$SHOT" $PROJ)" -gt 50 ] || fail "the subtitle left the projector"
e2e_keep notice-strip "$SHOT"
t=$(box_text)
case $t in *"Cannot write the log file"*) ;; *) fail "the strip does not say the log cannot be written: $t" ;; esac

key ctrl+k
await 5 strip_none || fail "Ctrl+K did not acknowledge the notice"
key ctrl+q
key Return
e2e_wait_end 10 || fail "Return in the quit dialog does not quit"
note "passed"
