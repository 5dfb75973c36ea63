#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The web viewer and remote in a real browser (headless Chromium): the viewer shows the
# output's subtitle and follows Down within 200 ms; a subtitle made of a script and an
# image with a handler shows as text and runs nothing; the remote refuses whoever comes
# without the key or with a wrong one, and its Next steps the show.
source "$(dirname "$0")/common.sh"
command -v chromedriver >/dev/null || fail "chromium-driver is missing"
port=$(( 20000 + RANDOM % 20000 ))
keyx=e2e$(od -An -N8 -tx1 /dev/urandom | tr -d ' \n')
{
    echo "First line of the evening."
    echo "<script>document.title='owned'</script><img src=x onerror=\"document.title='owned'\">"
    echo "Third and last."
} >"$E2E_WORK/show.txt"
printf 'WebxPort=%s\r\nWebxBind=127.0.0.1\r\nWebxKeyx=%s\r\n' "$port" "$keyx" >"$E2E_WORK/Melvo.cfg"
e2e_start
open_file show.txt
key Down
s1=$(shot first)
[ "$(bright_pixels "$s1" 1278 160 1 1)" -gt 50 ] || fail "the first subtitle is not on the output"

out=$(cd "$E2E_WORK" && /usr/bin/python3 "$(dirname "$0")/melvoWebx.py" "$port" "$keyx" 2>"$E2E_WORK/browser.txt") ||
    fail "$(printf '%s\n' "$out" | tail -1) ($(tail -3 "$E2E_WORK/browser.txt"))"
printf '%s\n' "$out"
e2e_alive || fail "the program is no longer running"
note "ok"
