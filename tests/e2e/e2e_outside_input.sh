#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Files and subtitle text from outside must never stop the show. An operator picks, by
# mistake or by a prank, a pipe, a link to /dev/zero and a file far too large: each is
# refused with a message at once and the program goes on. Then a plain-text file whose
# lines ask for pictures (/dev/zero, a pipe, a picture on the disk): each line is shown
# without loading anything, the program stays alive and the picture never reaches the
# display.
source "$(dirname "$0")/common.sh"
e2e_start

# Resident memory of the program in MB.
rss() { awk '/^VmRSS:/ { print int($2 / 1024) }' "/proc/$E2E_PID/status"; }

# Opens a file that must be refused: a message at once, the program still small.
refused() {
    open_file "$1"
    local s
    s=$(shot "refused-$1")
    [ -n "$(lime_box "$s")" ] || fail "opening $1 shows no message (the program hangs or took it)"
    [ "$(rss)" -lt 400 ] || fail "opening $1 took $(rss) MB: it is being read"
    answer_box
    box_gone "answered-$1" || fail "the message about $1 stays on the screen"
    e2e_alive || fail "the program ended after refusing $1"
}
mkfifo "$E2E_WORK/pipe.srt"
refused pipe.srt
ln -s /dev/zero "$E2E_WORK/zero.srt"
refused zero.srt
truncate -s 65M "$E2E_WORK/large.srt"
refused large.srt

# The pictures' line: a pipe nobody writes to; a watcher tells whether the program ever
# opened it (and lets it go on if it did).
mkfifo "$E2E_WORK/pict.fifo"
python3 - "$E2E_WORK/pict.fifo" "$E2E_WORK/fifo-opened" <<'PY' &
import os, sys, time
for _ in range(600):
    try:
        fd = os.open(sys.argv[1], os.O_WRONLY | os.O_NONBLOCK)
    except OSError:
        time.sleep(0.05)
        continue
    open(sys.argv[2], "w").close()
    os.close(fd)
    break
PY
WATCH=$!
convert -size 300x60 xc:'#ff0000' "$E2E_WORK/red.png"
printf '%s\n' "<img src=\"/dev/zero\">zero" "<img src=\"$E2E_WORK/pict.fifo\">pipe" \
    "<img src=\"$E2E_WORK/red.png\">" "<b>bold</b> and <font color=\"#00ff00\">green</font>" >"$E2E_WORK/rich.txt"
open_file rich.txt
band() { bright_pixels "$1" 1278 160 1 1; }
for name in zero pipe picture tags; do
    key Down
    s=$(shot "$name")
    e2e_alive || fail "the program ended when the line of the $name was shown"
    [ -z "$(lime_box "$s")" ] || fail "a message shows with the line of the $name"
    case $name in
        picture) [ "$(colour_pixels "$s" 1278 160 1 1 '#ff0000' 10)" -eq 0 ] || fail "the picture on the disk is on the display" ;;
        tags) [ "$(colour_pixels "$s" 1278 160 1 1 '#00ff00' 10)" -gt 20 ] || fail "the text in a <font> tag is not green" ;;
        *) [ "$(band "$s")" -gt 30 ] || fail "the text of the line of the $name is not shown" ;;
    esac
    key Down
done
[ ! -e "$E2E_WORK/fifo-opened" ] || fail "the program opened the pipe a line names"
kill "$WATCH" 2>/dev/null || true
[ "$(rss)" -lt 400 ] || fail "the program grew to $(rss) MB showing the lines"
e2e_responsive Up
note "ok"
