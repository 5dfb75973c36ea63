#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets of the readers (clang, AddressSanitizer, UndefinedBehavior-
# Sanitizer) into ./build-fuzz and runs each of them, all at once, seeded from the test
# fixtures. Each target runs MELVO_FUZZ_SECONDS (default 600) or MELVO_FUZZ_RUNS executions,
# whichever ends first; a crash, a hang over 1 s or a leak fails the script.
# Findings are written to build-fuzz/findings/<target>/. MELVO_FUZZ_FORK=1 keeps each target
# going after a finding (libFuzzer's fork mode), so one run collects every finding at once.
set -euo pipefail
cd "$(dirname "$0")/.."
need=()
for p in clang libclang-rt-14-dev qt6-base-dev cmake; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || need+=("$p")
done
if [ ${#need[@]} -gt 0 ]; then
    apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${need[@]}" >/dev/null
fi
B=$PWD/build-fuzz
CC=clang CXX=clang++ cmake -S . -B "$B" -DMELVO_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$B" -j 4

secs=${MELVO_FUZZ_SECONDS:-600}
runs=${MELVO_FUZZ_RUNS:-5000000}
fork=()
[ "${MELVO_FUZZ_FORK:-0}" = 1 ] && fork=(-fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1)
status=0
pids=()
names=()
for f in "$B"/tests/fuzz/fuzz_*; do
    [ -f "$f" ] && [ -x "$f" ] || continue
    name=$(basename "$f")
    corpus="$B/corpus/$name"
    findings="$B/findings/$name"
    mkdir -p "$corpus" "$findings"
    cp -n tests/data/* "$corpus"/ 2>/dev/null || true
    cp -n tests/fuzz/seeds/"${name#fuzz_}"/* "$corpus"/ 2>/dev/null || true
    dict=()
    [ -f tests/fuzz/"${name#fuzz_}".dict ] && dict=(-dict="$PWD/tests/fuzz/${name#fuzz_}.dict")
    # Crash, hang and leak inputs land in the findings folder, named by libFuzzer.
    ( cd "$findings" && "$f" -max_total_time="$secs" -runs="$runs" -timeout=1 -rss_limit_mb=2048 \
        -max_len=65536 -detect_leaks=1 -print_final_stats=1 "${fork[@]}" "${dict[@]}" "$corpus" >"$B/$name.log" 2>&1 ) &
    pids+=($!)
    names+=("$name")
done
for i in "${!pids[@]}"; do
    if wait "${pids[$i]}"; then r=ok; else r=FAILED; status=1; fi
    # Fork mode ends well even after findings: what is left in the findings folder counts.
    if [ -n "$(ls -A "$B/findings/${names[$i]}" 2>/dev/null)" ]; then r=FAILED; status=1; fi
    log="$B/${names[$i]}.log"
    execs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' | tail -1 || true)
    [ -n "$execs" ] || execs=$(grep -o '^#[0-9]*' "$log" | tail -1 | tr -d '#' || true)
    printf '%-28s %-7s executions: %s\n' "${names[$i]}" "$r" "${execs:-?}"
done
exit $status
