#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the whole suite (./test.sh) several times in a row on a busy machine and stops at the
# first run that fails. The machine is kept busy by MELVO_SOAK_BUSY processes (default: half
# the cores) that each spin a core at normal priority for the whole soak, on top of whatever
# else runs. Each run's result, wall time and load average go to build-soak/soak.log.
#   tools/soak.sh [runs]        (default 10)
set -uo pipefail
cd "$(dirname "$0")/.."
runs=${1:-10}
busy=${MELVO_SOAK_BUSY:-$(($(nproc) / 2))}
log=$PWD/build-soak/soak.log
mkdir -p build-soak
: >"$log"

spin=()
stop() {
    [ ${#spin[@]} -gt 0 ] && kill "${spin[@]}" 2>/dev/null
    wait 2>/dev/null
}
trap stop EXIT
for ((i = 0; i < busy; i++)); do
    (while :; do :; done) &
    spin+=($!)
done

say() { echo "$*" | tee -a "$log"; }
say "soak: $runs runs of ./test.sh, $busy spinning processes, $(nproc) cores, started $(date -u '+%H:%M:%S UTC')"
for ((r = 1; r <= runs; r++)); do
    t0=$(date +%s)
    if ./test.sh >"build-soak/run-$r.log" 2>&1; then
        verdict=passed
    else
        verdict=FAILED
    fi
    t1=$(date +%s)
    summary=$(grep -E '^[0-9]+% tests passed' "build-soak/run-$r.log" | tail -1)
    say "run $r: $verdict in $((t1 - t0)) s; load $(cut -d' ' -f1-3 /proc/loadavg); ${summary:-no summary}"
    if [ "$verdict" = FAILED ]; then
        grep -E 'Failed|\*\*\*' "build-soak/run-$r.log" | tee -a "$log"
        exit 1
    fi
done
say "soak: $runs runs in a row passed, ended $(date -u '+%H:%M:%S UTC')"
