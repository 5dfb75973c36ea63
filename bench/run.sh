#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds and runs every benchmark of Melvo in one go, under a private X server at
# 1280 x 1024 x 24, and prints one table: figure, value, target, "met" or "not met", and
# the peer measured in the same run where there is one. Each benchmark prints its
# figures as lines
#   BENCH|figure|value|target|peer|verdict
# and anything else it likes; only the BENCH lines go into the table. A line without a
# verdict is judged here when its value and target are plain numbers of one unit
# ("0.60 ms" against "< 2 ms"). The run never fails on a figure: it exits 0.
# MELVO_BENCH_QUICK=1 runs the long benchmarks (the playback lateness, the loads) shortened.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/setup.sh
source tools/xvfb.sh
melvo_xvfb_start

machine() {
    local cpu
    cpu=$(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//')
    echo "machine: $(nproc) cores ($cpu), $(free -g | awk '/^Mem:/ {print $2}') GB, $(uname -sr)," \
        "Qt $(qmake6 -query QT_VERSION 2>/dev/null || echo '?'), Xvfb 1280x1024x24"
    echo "load: $(cut -d' ' -f1-3 /proc/loadavg) (1, 5, 15 min) with $(ps -e --no-headers | wc -l) processes"
}
echo "== bench/run.sh started $(date -u '+%Y-%m-%d %H:%M UTC')" >&2
machine >&2
head=$(machine)

out=$(mktemp)
for b in "$MELVO_BUILD"/bench/bench_*; do
    [ -f "$b" ] && [ -x "$b" ] || continue
    name=$(basename "$b")
    echo "== $name" >&2
    args=()
    if [ "${MELVO_BENCH_QUICK:-0}" = 1 ]; then
        case $name in
            bench_clock) args=(all 200) ;;
        esac
    fi
    work=$(mktemp -d)
    ( cd "$work" && QT_QPA_PLATFORM=xcb "$b" "${args[@]}" ) | tee -a "$out" >&2 ||
        echo "BENCH|$name|failed|-|-|not met" >>"$out"
    rm -rf "$work"
done

# "met" or "not met" for a value and a target such as "< 2 ms", "<= 20 ms", ">= 1.0".
judge() {
    awk -v v="$1" -v t="$2" 'BEGIN {
        if (match(t, /^ *(<=|>=|<|>|=) *[0-9.]+ *[A-Za-z%]*/) == 0) { print "-"; exit }
        op = t; sub(/^ */, "", op); op = substr(op, 1, (substr(op, 2, 1) == "=") ? 2 : 1)
        tn = t; sub(/^ *(<=|>=|<|>|=) */, "", tn); tu = tn; sub(/^[0-9.]+ */, "", tu); sub(/[^A-Za-z%].*$/, "", tu)
        tn = tn + 0
        if (match(v, /^ *-?[0-9.]+ *[A-Za-z%]*/) == 0) { print "-"; exit }
        vu = v; sub(/^ *-?[0-9.]+ */, "", vu); sub(/[^A-Za-z%].*$/, "", vu); vn = v + 0
        if (vu != tu) { print "-"; exit }
        ok = (op == "<") ? vn < tn : (op == "<=") ? vn <= tn : (op == ">") ? vn > tn : (op == ">=") ? vn >= tn : vn == tn
        print ok ? "met" : "not met"
    }'
}

echo
echo "$head"
printf '%-70s %-16s %-28s %-8s %s\n' "figure" "value" "target" "verdict" "peer"
printf '%-70s %-16s %-28s %-8s %s\n' "------" "-----" "------" "-------" "----"
nmet=0
nall=0
while IFS='|' read -r _ fig val tgt peer verdict; do
    [ -n "${verdict:-}" ] || verdict=$(judge "$val" "$tgt")
    [ "$verdict" = "-" ] && verdict="no verdict"
    nall=$((nall + 1))
    [ "$verdict" = "met" ] && nmet=$((nmet + 1))
    printf '%-70s %-16s %-28s %-8s %s\n' "$fig" "$val" "$tgt" "$verdict" "$peer"
done < <(grep '^BENCH|' "$out")
echo
echo "$nmet of $nall figures met their target."
echo "finished $(date -u '+%Y-%m-%d %H:%M UTC'); load at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
rm -f "$out"
exit 0
