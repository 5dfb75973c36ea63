#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and starts Melvo on the current display.
set -euo pipefail
cd "$(dirname "$0")"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "run.sh: no display (DISPLAY is not set). Start Melvo from a desktop session, or use ./test.sh to test without one." >&2
    exit 1
fi
MELVO_BUILD_TARGET=Melvo
source tools/setup.sh
exec "$MELVO_BUILD/Melvo" "$@"
