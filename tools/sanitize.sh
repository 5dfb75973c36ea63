#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Melvo with AddressSanitizer and UndefinedBehaviorSanitizer into ./build-sanitize
# and runs the whole suite with it, the GUI and end-to-end tests (each on an Xvfb of its
# own) included.
set -euo pipefail
cd "$(dirname "$0")/.."
export MELVO_BUILD=$PWD/build-sanitize
export MELVO_CMAKE_ARGS="-DMELVO_SANITIZE=ON -DMELVO_BENCH=OFF"
source tools/setup.sh
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1"
export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cd "$MELVO_BUILD"
ctest --output-on-failure -j "${MELVO_TEST_JOBS:-4}" "$@"
