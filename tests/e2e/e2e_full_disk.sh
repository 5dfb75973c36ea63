#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A full disk, for real: the program works in a folder on a small tmpfs that fills up after
# the file is loaded. Saving over the loaded file fails with "Cannot write file:" and the
# system's reason, the file stays as it was and the edit stays unsaved; the quit dialog and
# the file picker that would follow a failed save do not open; "Save settings as default
# settings" says it cannot write Melvo.cfg on the notice strip and leaves none behind. The
# log that cannot be written is reported once, on the notice strip.
source "$(dirname "$0")/common.sh"
command -v mount >/dev/null || fail "mount is missing"
DISK=$E2E_WORK/disk
mkdir "$DISK"
if ! mount -t tmpfs -o size=256k tmpfs "$DISK" 2>"$E2E_WORK/mount.txt"; then
    fail "a tmpfs cannot be mounted here ($(cat "$E2E_WORK/mount.txt")): this run needs root and mount, and a full disk is not tested"
fi
unmount_disk() {
    e2e_stop
    umount "$DISK" 2>/dev/null || umount -l "$DISK" 2>/dev/null || true
}
e2e_at_exit unmount_disk
cp "$MELVO_DATA/e2e-timed.srt" "$DISK/film.srt"
e2e_start "$DISK"
open_file film.srt
e2e_settle
dd if=/dev/zero of="$DISK/filler" bs=4k 2>/dev/null || true
[ "$(df --output=avail "$DISK" | tail -1 | tr -d ' ')" -eq 0 ] || fail "the tmpfs is not full: $(df "$DISK")"

# Shows the question box's text, and fails unless it holds $1.
box_says() {
    local t
    t=$(box_text)
    case $t in *"$1"*) ;; *) fail "the question box does not say \"$1\": $t" ;; esac
}

# Correct line 1 of subtitle 2 in the grid (fixed fonts, 1280 x 1024: at (670, 626)).
click 670 626
key ctrl+e
xdotool mousemove 640 572
key End
type_text " now"
key Return
# The log of that edit cannot be written: said once, on the notice strip, and the show goes
# on; Ctrl+K acknowledges it.
box_says "Cannot write the log file"
box_says "to close this notice"
key ctrl+k
box_gone strip-gone || fail "Ctrl+K did not acknowledge the notice"

# Saves over the loaded file: the save button (865, 600), the name the dialog offers (the
# loaded file), then Yes to replacing it.
save_over() {
    sleep 0.5
    xdotool mousemove 640 500
    key Return
    sleep 0.5
    key alt+y
    sleep 0.5
    box_says "Cannot write file"
    box_says "No space left on device"
    answer_box
}
click 865 600
save_over
cmp -s "$DISK/film.srt" "$MELVO_DATA/e2e-timed.srt" || fail "the failed save changed film.srt: $(wc -c <"$DISK/film.srt") bytes"
# (The show journal, written before the disk filled, is the program's own and stays.)
ls "$DISK" | grep -qv '^film.srt$\|^filler$\|^Melvo_Show.txt$' && fail "the failed save left files behind: $(ls "$DISK")"

# Everything above the menu bar (its top at 710 with this file), as it is now: the screen
# the operator must be back on after each failed save below.
xdotool mousemove 640 500
sleep 0.3
base=$(shot base)
convert "$base" -crop 1280x710+0+0 +repage "$base.top.png"
# (Given 3 s to settle: a dialog that opened stays, and never matches.)
same_as_base() {
    local s i
    for i in $(seq 1 10); do
        s=$(shot after)
        convert "$s" -crop 1280x710+0+0 +repage "$s.top.png"
        compare -metric AE "$base.top.png" "$s.top.png" null: 2>/dev/null && return 0
        sleep 0.3
    done
    return 1
}

# Quitting: the edit is still unsaved, so the question comes; yes, the save fails, and the
# quit dialog does not open.
key ctrl+q
box_says "has been edited"
answer_button 1
save_over
e2e_alive || fail "the program ended after a failed save on quitting"
xdotool mousemove 640 500
same_as_base || fail "something opened after the failed save on quitting (the quit dialog?)"

# Opening another file: the same, and the file picker does not open.
key ctrl+o
box_says "has been edited"
answer_button 1
save_over
xdotool mousemove 640 500
same_as_base || fail "something opened after the failed save on opening a file (the file picker?)"

# Quit without saving the file, saving the settings as default settings: Melvo.cfg cannot
# be written, which the notice strip says; the program goes on, so that the operator knows,
# and none is left behind. Quitting again without saving the settings ends it.
key ctrl+q
box_says "has been edited"
answer_button 2
click 510 $((710 - 150 + 67))
click 684 $((710 - 150 + 120))
box_says "Cannot write file"
box_says "Melvo.cfg"
e2e_alive || fail "the program ended although the settings could not be saved"
key ctrl+k
box_gone strip-gone || fail "Ctrl+K did not acknowledge the notice"
key ctrl+q
box_says "has been edited"
answer_button 2
click 684 $((710 - 150 + 120))
e2e_wait_end 10 || fail "the program did not end after the second quit"
[ ! -e "$DISK/Melvo.cfg" ] || fail "a Melvo.cfg of $(wc -c <"$DISK/Melvo.cfg") bytes was left on the full disk"
cmp -s "$DISK/film.srt" "$MELVO_DATA/e2e-timed.srt" || fail "film.srt changed"
note "ok"
