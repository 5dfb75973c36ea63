#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite under a private
# X server at 1280 x 1024 x 24.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh
# Every C++ file follows .clang-format (tools/format.sh rewrites them).
tools/format.sh --check
source tools/xvfb.sh
melvo_xvfb_start

cd "$MELVO_BUILD"
ctest --output-on-failure -j "${MELVO_TEST_JOBS:-4}" "$@"
