# SPDX-License-Identifier: GPL-3.0-or-later
# Starts a private X server at 1280 x 1024 x 24 for the current shell and stops it on exit;
# the server takes a free display number itself. Sourced by the benchmarks' run script.
melvo_xvfb_start() {
    local f
    f=$(mktemp /tmp/melvo-xvfb-display.XXXXXX)
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$f" >"$f.log" 2>&1 &
    MELVO_XVFB_PID=$!
    trap 'kill "$MELVO_XVFB_PID" 2>/dev/null || true' EXIT
    local i
    for i in $(seq 1 100); do
        [ -s "$f" ] && break
        sleep 0.1
    done
    [ -s "$f" ] || { echo "the X server did not start: $(cat "$f.log")" >&2; return 1; }
    export DISPLAY=":$(head -1 "$f")"
    rm -f "$f" "$f.log"
}
