#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# An operator opens a subtitle file of each of the other kinds a festival receives (WebVTT,
# ASS, EBU STL, DCP XML) through the picker, starts the clock with Space and reads the first
# subtitle on the display; then pauses, and opens the next one.
source "$(dirname "$0")/common.sh"
cd "$E2E_WORK"
printf 'WEBVTT\n\n00:00:01.000 --> 00:00:40.000\nVTT FIRST LINE\n\n00:00:41.000 --> 00:00:42.000\nnext\n' >film.vtt
printf '[Script Info]\nScriptType: v4.00+\n\n[Events]\nFormat: Layer, Start, End, Style, Name, MarginL, MarginR, MarginV, Effect, Text\nDialogue: 0,0:00:01.00,0:00:40.00,Default,,0,0,0,,{\\an8}ASS FIRST LINE\nDialogue: 0,0:00:41.00,0:00:42.00,Default,,0,0,0,,next\n' >film.ass
printf '<?xml version="1.0" encoding="UTF-8"?>\n<DCSubtitle Version="1.0"><Font Id="F1">\n<Subtitle SpotNumber="1" TimeIn="00:00:01:000" TimeOut="00:00:40:000"><Text VAlign="bottom" VPosition="10">XML FIRST LINE</Text></Subtitle>\n</Font></DCSubtitle>\n' >film.xml
# EBU STL: the GSI block (code page, STL25.01, table 00, one block), then one TTI block,
# 00:00:01:00 to 00:00:40:00, its text filled up with 0x8F.
python3 - <<'PY'
g = bytearray(b" " * 1024)
g[0:3] = b"850"; g[3:11] = b"STL25.01"; g[12:14] = b"00"; g[238:243] = b"00001"
t = bytearray(128)
t[1] = 1; t[3] = 0xFF; t[5:9] = bytes([0, 0, 1, 0]); t[9:13] = bytes([0, 0, 40, 0])
text = b"STL FIRST LINE"
t[16:16 + len(text)] = text
t[16 + len(text):] = b"\x8f" * (112 - len(text))
open("film.stl", "wb").write(bytes(g + t))
PY
e2e_start

# The display's text: the factory settings put its frame at the top of the screen, well
# above the grid.
display_text() {
    local s g f="$E2E_WORK/ocr-display-$RANDOM.png"
    s=$(shot display)
    g=$(bright_box "$s" 1280 200 0 0)
    [ -n "$g" ] || return 0
    convert "$s" -crop "$g" +repage -bordercolor black -border 20 -resize 200% -colorspace Gray -negate -threshold 50% "$f"
    OMP_THREAD_LIMIT=1 tesseract "$f" - --psm 6 2>/dev/null | tr '\n' ' '
}
shows() { display_text | grep -q "$1"; }
picker_at() { [ "$(pixel "$(shot picker)" 618 "$1")" = aaaaaa ]; }

first=1
for kind in vtt ass stl xml; do
    if [ $first = 0 ]; then
        key space # pause: no file is left while the clock runs
        # Yes to closing the loaded file; the picker stands above the menu bar, its file
        # name field 50 px above the bar's top.
        top=$(menu_top "$(shot menu)" 600)
        [ -n "$top" ] || fail "no menu bar on the screen"
        key ctrl+o
        answer_button 1
        await 5 picker_at $((top - 50)) || fail "the file picker did not open after closing film.$prev"
        click 618 $((top - 50))
        type_text "film.$kind"
        key Return
        sleep 1
        xdotool mousemove 640 500
    else
        open_file "film.$kind"
    fi
    first=0
    prev=$kind
    e2e_alive || fail "the program ended while loading film.$kind"
    want=$(echo "$kind" | tr a-z A-Z)
    [ "$want" = "STL" ] || [ "$want" = "VTT" ] || [ "$want" = "ASS" ] || want=XML
    key space
    await 5 shows "$want FIRST" || fail "film.$kind: the first subtitle is not on the display (read: $(display_text))"
    note "film.$kind: $(display_text)"
done
e2e_alive || fail "the program is no longer running"
note "ok"
