# SPDX-License-Identifier: GPL-3.0-or-later
# Steps shared by the runs in which a show ends without order (the program killed, the X
# server gone) and comes back at the next start. Sourced after common.sh.
#
# The show: film.srt (subtitles at 1 s, 3 s, 6 s, 20 s and 60 s), line 1 of subtitle 2
# corrected to "Two is here now", subtitle 3 flagged, the clock started with Space.

JOUR=$E2E_WORK/Melvo_Show.txt
LAG=0.3
ZERO=$(date +%s%N)
now() { local n=$(($(date +%s%N) - ZERO)); printf '%d.%09d\n' $((n / 1000000000)) $((n % 1000000000)); }
holds() { awk "BEGIN { exit !($1) }"; }
# The value of the journal's line $1 (empty when there is no journal).
jour() { sed -n "s/^$1=//p" "$JOUR" 2>/dev/null | head -1; }
jour_runs() { [ "$(jour runs)" = 1 ]; }

# The grid of film.srt (fixed fonts, 1280 x 1024): line 1 of subtitle 2 at (670, 626), of
# subtitle 3 at (680, 645). The text of the grid's line 1 column, read by OCR (one thread).
grid_text() {
    local f="$E2E_WORK/ocr-grid-$RANDOM.png"
    convert "$1" -crop 170x125+624+578 +repage -resize 300% -colorspace Gray -negate -threshold 55% "$f"
    OMP_THREAD_LIMIT=1 tesseract "$f" - --psm 6 2>/dev/null | tr '\n' '|'
}
grid_says() { case $(grid_text "$(shot grid)") in *"$1"*) return 0 ;; esac; return 1; }
grid_lacks() { case $(grid_text "$(shot grid)") in *"$1"*) return 1 ;; esac; return 0; }

# The menu bar is 717 px wide in timed mode, centred: the clock read-out 134 px from its left.
MENU_X=281
clock_of() {
    local top
    top=$(menu_top "$1")
    [ -n "$top" ] || return 0
    read_text "$1" 70 22 $((MENU_X + 134)) $((top + 8)) "0123456789:"
}
secs() { local t=$1; echo $((10#${t:0:2} * 3600 + 10#${t:3:2} * 60 + 10#${t:6:2})); }

show_prepare() {
    cp "$MELVO_DATA/e2e-timed.srt" "$E2E_WORK/film.srt"
    printf '\r\n5\r\n00:01:00,000 --> 00:01:02,000\r\nFive\r\n' >>"$E2E_WORK/film.srt"
    e2e_start
    open_file film.srt
    e2e_settle
    [ -e "$JOUR" ] || fail "no show journal while film.srt is loaded"
    grid_says "Two is here|" || fail "the grid does not show subtitle 2: $(grid_text "$(shot grid)")"
    click 670 626
    key ctrl+e
    xdotool mousemove 640 572
    key End
    type_text " now"
    key Return
    click 680 645
    key exclam
    LOG_OLD=$(printf '[Edit] Row 2 Col 3 : [Two is here]\xe2\x86\x92 [Two is here now]\n[Flag] Row 3 Col 1 : Text [Three, then a long pause...]\n')
    await 5 log_is "$LOG_OLD" || fail "film.log before the crash reads: $(cat "$E2E_WORK/film.log" 2>&1)"
    xdotool mousemove 640 500
    await 3 grid_says "Two is here now" || fail "the edit does not show in the grid: $(grid_text "$(shot grid)")"
    KA=$(now)
    xdotool key space
    KB=$(now)
    await 5 jour_runs || fail "the journal does not say the clock runs: $(cat "$JOUR")"
    while ! holds "$(now) - $KB >= 5"; do sleep 0.1; done
    [ "$(jour runs)" = 1 ] && [ "$(jour save)" = 1 ] && [ "$(jour flag)" = 3 ] ||
        fail "the journal before the crash: $(cat "$JOUR")"
    grep -q '^edit=2	3	2	Two is here	Two is here now$' "$JOUR" || fail "the journal lacks the edit: $(cat "$JOUR")"
}

log_is() { [ "$(cat "$E2E_WORK/film.log" 2>/dev/null)" = "$1" ]; }
# The log begins with the lines $1, then a line beginning with $2.
log_starts() {
    local n
    n=$(printf '%s\n' "$1" | wc -l)
    [ "$(head -n "$n" "$E2E_WORK/film.log" 2>/dev/null)" = "$1" ] &&
        sed -n "$((n + 1))p" "$E2E_WORK/film.log" | grep -q "^$2"
}

# The journal rewritten by the show that came back: its instant after $1 (wall ms).
jour_after() { [ -n "$(jour wall)" ] && [ "$(jour wall)" -ge "$1" ]; }

# After the restart: the question, Return, and the show as it was, with its clock on.
show_back() {
    local t back
    t=$(box_text)
    case $t in *"ended unexpectedly"*"film.srt"*"Resume"*) ;; *) fail "no resume question at the start: $t" ;; esac
    back=$(date +%s%3N)
    answer_box Return
    await 2 jour_after "$back" || fail "the show did not come back within 2 s of Return: $(cat "$JOUR" 2>&1)"
    [ "$(jour runs)" = 1 ] || fail "the clock does not run after the resume: $(cat "$JOUR")"
    xdotool mousemove 640 500

    # The clock, seen on the menu bar: shots as fast as the machine takes them for 2.5 s,
    # read afterwards; where the read-out turns to the next second S the clock is at S
    # (within one tick), and it must be 6 s (the time in of subtitle 3, the current row when
    # Space started it) plus the wall time since Space, within 0.5 s.
    local shots=() f wa wb i
    while [ ${#shots[@]} -lt 40 ]; do
        wa=$(now)
        f=$(shot clock)
        wb=$(now)
        shots+=("$f $wa $wb")
        holds "$wb - ${shots[0]##* } >= 2.5" && break
    done
    local prev="" pa="" s r ok=0
    for i in "${shots[@]}"; do
        read -r f wa wb <<<"$i"
        r=$(clock_of "$f")
        [[ $r =~ ^[0-9]{2}:[0-9]{2}:[0-9]{2}$ ]] || { prev=""; continue; }
        s=$(secs "$r")
        if [ -n "$prev" ] && [ "$s" -eq $((prev + 1)) ]; then
            # Between the two shots the clock turned to s.
            holds "$s >= 6 + $pa - $KB - $LAG - 0.5 - 0.1 && $s <= 6 + $wb - $KA + 0.5" ||
                fail "the clock turned to $s s between $pa and $wb s of wall time; Space was at $KA..$KB s"
            ok=1
            break
        fi
        prev=$s
        pa=$wa
    done
    [ "$ok" = 1 ] || fail "the clock was not seen running on the menu bar after the resume"

    # The log: the earlier lines, then the line saying the show was resumed.
    log_starts "$LOG_OLD" '\[Resume\] ' || fail "film.log after the resume reads: $(cat "$E2E_WORK/film.log" 2>&1)"

    # The edit is there and unsaved; paused, Ctrl+Z undoes it. The flag is back.
    grid_says "Two is here now" || fail "the edited line does not show its new text after the resume: $(grid_text "$(shot grid)")"
    [ "$(jour save)" = 1 ] && [ "$(jour flag)" = 3 ] || fail "the journal after the resume: $(cat "$JOUR")"
    key space
    await 5 eval '[ "$(jour runs)" = 0 ]' || fail "Space did not pause the resumed clock"
    key ctrl+z
    await 5 eval '[ "$(jour save)" = 0 ]' || fail "Ctrl+Z did not undo the edit put back: $(cat "$JOUR")"
    grep -q '^edit=' "$JOUR" && fail "the journal keeps the edit undone: $(cat "$JOUR")"
    xdotool mousemove 640 500
    await 3 grid_lacks "here now" || fail "Ctrl+Z did not bring the file's text back: $(grid_text "$(shot grid)")"
    grid_says "Two is here" || fail "after Ctrl+Z the grid reads: $(grid_text "$(shot grid)")"
    [ "$(jour flag)" = 3 ] || fail "the flag went with the undo: $(cat "$JOUR")"
}
