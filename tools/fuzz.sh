#!/usr/bin/env bash
# Builds the libFuzzer targets of the readers (clang, AddressSanitizer, UndefinedBehavior-
# Sanitizer) into ./build-fuzz and runs each of them, all at once, seeded from the test
# fixtures. Each target runs MELVO_FUZZ_SECONDS (default 600) or MELVO_FUZZ_RUNS executions,
# whichever ends first; a crash, a hang over 1 s or a leak fails the script.
# Findings are written to build-fuzz/findings/<target>/.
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
cmake --build "$B" -j "$(nproc)"

secs=${MELVO_FUZZ_SECONDS:-600}
runs=${MELVO_FUZZ_RUNS:-5000000}
status=0
pids=()
names=()
for f in "$B"/tests/fuzz/fuzz_*; do
    [ -x "$f" ] || continue
    name=$(basename "$f")
    corpus="$B/corpus/$name"
    findings="$B/findings/$name"
    mkdir -p "$corpus" "$findings"
    cp -n tests/data/* "$corpus"/ 2>/dev/null || true
    cp -n tests/fuzz/seeds/"${name#fuzz_}"/* "$corpus"/ 2>/dev/null || true
    ( cd "$findings" && "$f" -max_total_time="$secs" -runs="$runs" -timeout=1 -rss_limit_mb=2048 \
        -max_len=65536 -detect_leaks=1 -print_final_stats=1 "$corpus" >"$B/$name.log" 2>&1 ) &
    pids+=($!)
    names+=("$name")
done
for i in "${!pids[@]}"; do
    if wait "${pids[$i]}"; then r=ok; else r=FAILED; status=1; fi
    execs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$B/${names[$i]}.log" | grep -o '[0-9]*$' || echo '?')
    printf '%-28s %-7s executions: %s\n' "${names[$i]}" "$r" "$execs"
done
exit $status
