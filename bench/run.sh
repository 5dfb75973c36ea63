#!/usr/bin/env bash
# Builds and runs every benchmark of Melvo in one go, under a private X server at
# 1280 x 1024 x 24, and prints one table: figure, value, target, and the peer measured
# in the same run where there is one. Each benchmark prints its figures as lines
#   BENCH|figure|value|target|peer
# and anything else it likes; only the BENCH lines go into the table.
# MELVO_BENCH_QUICK=1 runs the long benchmarks (the rehearsal, the drift) shortened.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/setup.sh
source tools/xvfb.sh
melvo_xvfb_start
out=$(mktemp)
for b in "$MELVO_BUILD"/bench/bench_*; do
    [ -f "$b" ] && [ -x "$b" ] || continue
    name=$(basename "$b")
    echo "== $name" >&2
    args=()
    if [ "${MELVO_BENCH_QUICK:-0}" = 1 ]; then
        case $name in
            bench_rehearsal) args=(60) ;;
            bench_clock) args=(all 20) ;;
        esac
    fi
    work=$(mktemp -d)
    ( cd "$work" && QT_QPA_PLATFORM=xcb "$b" "${args[@]}" ) | tee -a "$out" >&2 || echo "BENCH|$name|failed|-|-" >>"$out"
    rm -rf "$work"
done
echo
printf '%-58s %-22s %-20s %s\n' "figure" "value" "target" "peer"
printf '%-58s %-22s %-20s %s\n' "------" "-----" "------" "----"
grep '^BENCH|' "$out" | while IFS='|' read -r _ fig val tgt peer; do
    printf '%-58s %-22s %-20s %s\n' "$fig" "$val" "$tgt" "$peer"
done
rm -f "$out"
