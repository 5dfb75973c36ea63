#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Melvo as a desktop program: --help and --version without a display, one line and exit 1
# without one, a file given on the command line, a file dropped on the surface, the
# installed menu launcher keeping the settings under ~/.config/melvo, and the package
# as lintian, desktop-file-validate and appstreamcli see it.
source "$(dirname "$0")/common.sh"
MELVO_DRAG=${3:?path of the drag source}
BUILD=$(dirname "$MELVO_BIN")

# Starts a command in folder $1 (with the environment given before it) and waits for its window.
start_in() {
    local dir=$1 i
    shift
    (cd "$dir" && exec "$@") >"$E2E_WORK/stdout.txt" 2>"$E2E_WORK/stderr.txt" &
    E2E_PID=$!
    for i in $(seq 1 100); do
        if xdotool search --onlyvisible --pid "$E2E_PID" >/dev/null 2>&1; then break; fi
        e2e_alive || fail "the program ended at start-up: $(cat "$E2E_WORK/stderr.txt")"
        sleep 0.1
    done
    xdotool mousemove 640 500
    sleep 1
}

# Pixels of the grid's background (#222222) where the grid of a loaded file stands.
grid_pixels() { colour_pixels "$(shot grid)" 600 80 340 570 "#222222" 2; }

# ---- the command line without a display ----
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$MELVO_BIN" --version) || fail "--version ended with $?"
[[ $out =~ ^Melvo\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "--version printed: $out"
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$MELVO_BIN" --help) || fail "--help ended with $?"
[[ $out == "Usage: Melvo [FILE]"* ]] || fail "--help printed: $out"
for disp in "" ":9999"; do
    rc=0
    err=$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY="$disp" "$MELVO_BIN" 2>&1 >/dev/null) || rc=$?
    [ "$rc" -eq 1 ] || fail "without a display (DISPLAY='$disp') Melvo ended with $rc, not 1"
    [ "$(wc -l <<<"$err")" -eq 1 ] || fail "without a display Melvo said more than one line: $err"
    [[ $err == "Melvo: "*display* ]] || fail "without a display Melvo said: $err"
done
note "--help, --version and no display ok"

# ---- a file on the command line, then a file dropped on the surface ----
cp "$MELVO_DATA/e2e-timed.srt" "$E2E_WORK/film.srt"
cp "$MELVO_DATA/e2e-four.txt" "$E2E_WORK/drop.txt"
start_in "$E2E_WORK" "$MELVO_BIN" film.srt
[ "$(grid_pixels)" -lt 100 ] || fail "the grid is up before the logo has gone"
sleep 3.5
[ "$(grid_pixels)" -gt 5000 ] || fail "Melvo film.srt does not show the grid with the file"
note "the command line's file is open"

"$MELVO_DRAG" "$E2E_WORK/drop.txt" >"$E2E_WORK/drag.txt" 2>"$E2E_WORK/drag-err.txt" &
drag_pid=$!
for i in $(seq 1 50); do
    xdotool search --onlyvisible --pid "$drag_pid" >/dev/null 2>&1 && break
    sleep 0.1
done
sleep 0.5
xdotool mousemove 70 70 mousedown 1
sleep 0.3
for p in "120 120" "300 200" "500 280" "640 300"; do
    xdotool mousemove $p
    sleep 0.15
done
sleep 0.3
xdotool mouseup 1
sleep 0.5
wait "$drag_pid" || true
[ "$(cat "$E2E_WORK/drag.txt")" = "copy" ] || fail "the surface did not take the dropped file: $(cat "$E2E_WORK/drag.txt")"
# A loaded file is closed only after the question the picker asks too: Yes is the box's
# left button.
s=$(shot drop)
g=$(lime_box "$s")
[ -n "$g" ] || fail "the drop on a loaded file asked nothing"
IFS='x+' read -r w h x y <<<"$g"
click $((x + w / 4)) $((y + h - 22))
sleep 1
e2e_alive || fail "the program ended after the drop"
quit_choosing 86
answer_box
e2e_wait_end 10 || fail "the program did not end after Confirm"
[ -f "$E2E_WORK/drop.cfg" ] || fail "the dropped file is not the loaded one (no drop.cfg after saving settings for this file)"
[ ! -e "$E2E_WORK/film.cfg" ] || fail "film.srt was still the loaded file"
note "the dropped file opened"

# ---- the installed launcher, as the desktop menu starts it ----
cmake --install "$BUILD" --prefix "$E2E_WORK/usr" >/dev/null || fail "cmake --install failed"
launch=$E2E_WORK/usr/libexec/melvo/melvo-launch
home=$E2E_WORK/home
mkdir -p "$home"
start_in / env -u XDG_CONFIG_HOME HOME="$home" "$launch"
quit_choosing 67
answer_box
e2e_wait_end 10 || fail "the launched program did not end after Confirm"
[ -f "$home/.config/melvo/Melvo.cfg" ] || fail "the settings are not under ~/.config/melvo: $(find "$home" -type f)"
[ ! -e "$home/Melvo.cfg" ] && [ ! -e /Melvo.cfg ] || fail "the settings landed in the home folder or in /"

# From the home folder, with XDG_CONFIG_HOME set and a file named relative to the home folder.
cp "$MELVO_DATA/e2e-timed.srt" "$home/film.srt"
start_in "$home" env XDG_CONFIG_HOME="$E2E_WORK/xdg" HOME="$home" "$launch" film.srt
sleep 3.5
[ "$(grid_pixels)" -gt 5000 ] || fail "the launcher did not open the file it was given"
quit_choosing 67
answer_box
e2e_wait_end 10 || fail "the launched program did not end after Confirm"
[ -f "$E2E_WORK/xdg/melvo/Melvo.cfg" ] || fail "the settings are not under \$XDG_CONFIG_HOME/melvo"
note "the launcher keeps the settings under the configuration folder"

# ---- the package ----
cpack -G DEB --config "$BUILD/CPackConfig.cmake" -B "$E2E_WORK/pk" >"$E2E_WORK/cpack.txt" 2>&1 ||
    fail "cpack failed: $(tail -5 "$E2E_WORK/cpack.txt")"
deb=$(ls "$E2E_WORK"/pk/melvo_*_amd64.deb)
lintian --fail-on error,warning "$deb" >"$E2E_WORK/lintian.txt" 2>&1 || fail "lintian: $(cat "$E2E_WORK/lintian.txt")"
grep -E '^[EW]:' "$E2E_WORK/lintian.txt" && fail "lintian reports errors or warnings"
mkdir -p "$E2E_WORK/deb"
dpkg-deb -x "$deb" "$E2E_WORK/deb"
desktop-file-validate "$E2E_WORK"/deb/usr/share/applications/*.desktop || fail "desktop-file-validate"
appstreamcli validate --no-net "$E2E_WORK"/deb/usr/share/metainfo/*.metainfo.xml >"$E2E_WORK/as.txt" 2>&1 ||
    fail "appstreamcli: $(cat "$E2E_WORK/as.txt")"
grep -q '^Exec=/usr/libexec/melvo/melvo-launch %f$' "$E2E_WORK"/deb/usr/share/applications/*.desktop ||
    fail "the menu entry does not start the launcher with the file"
file "$E2E_WORK/deb/usr/bin/Melvo" | grep -q 'stripped' && ! file "$E2E_WORK/deb/usr/bin/Melvo" | grep -q 'not stripped' ||
    fail "the packaged binary is not stripped"
[ -f "$E2E_WORK/deb/usr/share/doc/melvo/examples/evening.srt" ] || fail "the examples are not packaged"
note "ok"
