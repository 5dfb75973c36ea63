# Starts a private X server at 1280 x 1024 x 24 for the current shell and stops it on exit.
# Sourced by test.sh and the development scripts.
melvo_xvfb_start() {
    local n=99
    while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp -noreset >"/tmp/melvo-xvfb-$n.log" 2>&1 &
    MELVO_XVFB_PID=$!
    trap 'kill "$MELVO_XVFB_PID" 2>/dev/null || true' EXIT
    local i
    for i in $(seq 1 100); do
        [ -e "/tmp/.X11-unix/X$n" ] && break
        sleep 0.1
    done
    export DISPLAY=":$n"
}
