#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and runs the whole test suite; every GUI test and every
# end-to-end run has a private X server (Xvfb) at 1280 x 1024 x 24 of its own.
set -euo pipefail
cd "$(dirname "$0")"
# The suite is built with warnings as errors: a warning is a fault to mend, not to read past.
MELVO_CMAKE_ARGS="-DMELVO_WERROR=ON ${MELVO_CMAKE_ARGS:-}"
source tools/setup.sh
# Every C++ file follows .clang-format (tools/format.sh rewrites them).
tools/format.sh --check

cd "$MELVO_BUILD"
ctest --output-on-failure -j "${MELVO_TEST_JOBS:-4}" "$@"
