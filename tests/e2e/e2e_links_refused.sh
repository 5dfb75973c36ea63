#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What an archive of subtitles can bring along: film.log beside film.srt is a link to the
# operator's ~/.bashrc. A flag on a row whose text is a shell command, then a quit: the
# link's target is byte for byte as it was, nothing ran, and a notice said why. Then
# Melvo.cfg as a pipe: the window opens within 5 s all the same and says why.
source "$(dirname "$0")/common.sh"

mkdir -p "$E2E_WORK/home"
printf 'export PATH=$PATH:/opt/bin\nalias ll="ls -l"\n' >"$E2E_WORK/home/.bashrc"
cp "$E2E_WORK/home/.bashrc" "$E2E_WORK/bashrc.before"
sed 's/^Two is here\r$/$(touch PWNED)\r/' "$MELVO_DATA/e2e-timed.srt" >"$E2E_WORK/film.srt"
grep -q 'touch PWNED' "$E2E_WORK/film.srt" || fail "the fixture has no command in it"
ln -s "$E2E_WORK/home/.bashrc" "$E2E_WORK/film.log"

# Fails unless the question box or notice strip on the screen holds $1.
box_says() {
    local t
    t=$(box_text)
    case $t in *"$1"*) ;; *) fail "the box on the screen does not say \"$1\": $t" ;; esac
}

e2e_start
open_file film.srt
e2e_settle
# Line 1 of subtitle 2 in the grid (fixed fonts, 1280 x 1024) at (670, 626): the flag is
# logged at once, and the log is a link.
# The notice strip says why, the show goes on, and Ctrl+K acknowledges it.
click 670 626
key exclam
box_says "Not written"
key ctrl+k
box_gone after 5 || fail "Ctrl+K did not acknowledge the notice about the log"
e2e_alive || fail "the program ended after the refused log"
cmp -s "$E2E_WORK/home/.bashrc" "$E2E_WORK/bashrc.before" || fail ".bashrc was changed at the flag: $(cat -A "$E2E_WORK/home/.bashrc")"

# Quit without saving settings: the log is not written on the way out either.
quit_choosing 48
e2e_wait_end 10 || fail "the program did not end after Confirm"
[ -L "$E2E_WORK/film.log" ] || fail "film.log is no longer the link it was"
cmp -s "$E2E_WORK/home/.bashrc" "$E2E_WORK/bashrc.before" || fail ".bashrc was changed at the quit: $(cat -A "$E2E_WORK/home/.bashrc")"
bash -c "cd '$E2E_WORK' && source home/.bashrc" || fail "the .bashrc no longer runs"
[ ! -e "$E2E_WORK/PWNED" ] && [ ! -e "$E2E_WORK/home/PWNED" ] || fail "the subtitle's command ran"

# Melvo.cfg as a pipe: no writer ever comes, and the window must open all the same.
rm -f "$E2E_WORK/Melvo.cfg"
mkfifo "$E2E_WORK/Melvo.cfg"
start=$(date +%s%N)
e2e_start
box_shown pipe 5 || fail "no message about the pipe in place of Melvo.cfg"
box_says "Not a regular file"
ms=$(( ($(date +%s%N) - start) / 1000000 ))
[ "$ms" -le 5000 ] || fail "the window and its message took $ms ms"
answer_box
box_gone after 5 || fail "the message about Melvo.cfg stayed on the screen"
e2e_alive || fail "the program ended after the message about Melvo.cfg"
quit_choosing 48
e2e_wait_end 10 || fail "the program did not end after Confirm"
[ -p "$E2E_WORK/Melvo.cfg" ] || fail "Melvo.cfg is no longer the pipe it was"
note "ok (window and message in $ms ms)"
