#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one GUI test on an X server of its own at 1280 x 1024 x 24, so that GUI tests and
# end-to-end runs need not wait for each other: the server takes a free display number
# itself and is stopped by its pid when the test ends.
#   melvoXvfb.sh test-program [arguments]
set -uo pipefail
dir=$(mktemp -d /tmp/melvo-xvfb.XXXXXX)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$dir/display" >"$dir/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; rm -rf "$dir"' EXIT
for _ in $(seq 1 100); do
    [ -s "$dir/display" ] && break
    kill -0 "$xvfb" 2>/dev/null || { echo "the X server did not start: $(cat "$dir/xvfb.log")" >&2; exit 1; }
    sleep 0.1
done
[ -s "$dir/display" ] || { echo "the X server gave no display number" >&2; exit 1; }
export DISPLAY=":$(head -1 "$dir/display")"
"$@"
