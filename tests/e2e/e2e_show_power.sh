#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A power cut in the middle of a show, as the program sees it: the X server goes away under
# it. The program ends without any order; at the next start, on a new X server, Return puts
# the show back with its edit, its flag, its log and its clock gone on meanwhile.
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/show_resume.sh"

show_prepare
kill -KILL "$E2E_XVFB_PID"
wait "$E2E_XVFB_PID" 2>/dev/null || true
E2E_XVFB_PID=
e2e_wait_end 10 || fail "the program still runs 10 s after its X server went"
[ -e "$JOUR" ] || fail "the program left no show journal when its X server went"
e2e_xvfb 1280 1024
e2e_start
show_back
note "ok"
