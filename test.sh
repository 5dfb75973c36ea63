#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite under a private
# X server at 1280 x 1024 x 24.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh

# A free display number for our own X server.
n=99
while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp -noreset >/tmp/melvo-xvfb-$n.log 2>&1 &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null || true' EXIT
for _ in $(seq 1 100); do
    [ -e "/tmp/.X11-unix/X$n" ] && break
    sleep 0.1
done
export DISPLAY=":$n"

cd "$MELVO_BUILD"
ctest --output-on-failure -j "${MELVO_TEST_JOBS:-4}" "$@"
