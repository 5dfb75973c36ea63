#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Two languages at once: a SubRip file, then a second one in another language opened with
# Ctrl+Shift+O through the same picker; Space, and at the first time both texts are on the
# display, the second's lines after the first's in the one frame. Hold keeps both, the
# second's next subtitle comes once released, and panic blacks out both.
source "$(dirname "$0")/common.sh"
cd "$E2E_WORK"
printf '1\n00:00:01,000 --> 00:00:30,000\nALPHA ONE IS WIDE\n\n' >film.srt
printf '1\n00:00:01,000 --> 00:00:04,000\nBRAVO UN\n\n2\n00:00:04,000 --> 00:00:30,000\nBRAVO DEUX\n\n' >film.fr.srt
e2e_start
open_file film.srt

# The display's text: the factory settings put its frame at the top, above the grid.
display_text() {
    local s g f="$E2E_WORK/ocr-display-$RANDOM.png"
    s=$(shot display)
    g=$(bright_box "$s" 1280 200 0 0)
    [ -n "$g" ] || return 0
    convert "$s" -crop "$g" +repage -bordercolor black -border 20 -resize 200% -colorspace Gray -negate -threshold 50% "$f"
    OMP_THREAD_LIMIT=1 tesseract "$f" - --psm 6 2>/dev/null | tr '\n' ' '
}
shows() { display_text | grep -q "$1"; }
dark() { [ "$(bright_pixels "$(shot dark)" 1280 200 0 0)" -eq 0 ]; }
picker_at() { [ "$(pixel "$(shot picker)" 618 "$1")" = aaaaaa ]; }

# The second file through the same picker, above the menu bar as after a load.
top=$(menu_top "$(shot menu)" 600)
[ -n "$top" ] || fail "no menu bar on the screen"
key ctrl+shift+o
await 5 picker_at $((top - 50)) || fail "Ctrl+Shift+O did not open the file picker"
click 618 $((top - 50))
type_text film.fr.srt
key Return
sleep 1
xdotool mousemove 640 500
e2e_alive || fail "the program ended while loading the second file"

key space
await 5 shows "ALPHA ONE" || fail "the first language is not on the display (read: $(display_text))"
t=$(display_text)
grep -q "BRAVO UN" <<<"$t" || fail "the second language is not on the display (read: $t)"
# The frame is fitted to the first file's widest line: the second's lines here are no wider.
note "at the first time: $t"

# Hold: at the second's next time (4 s) the held picture stays.
key f
sleep 3.5
t=$(display_text)
grep -q "BRAVO UN" <<<"$t" || fail "held, the second language changed (read: $t)"
key f
await 5 shows "BRAVO DEUX" || fail "released, the second's next subtitle is not shown (read: $(display_text))"
shows "ALPHA ONE" || fail "released, the first language is gone (read: $(display_text))"

# Panic: both black.
key Escape
await 5 dark || fail "in panic the display still shows: $(display_text)"
e2e_alive || fail "the program is no longer running"
note "ok"
