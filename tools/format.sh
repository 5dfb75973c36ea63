#!/usr/bin/env bash
# Formats every C++ file of the project with .clang-format; with --check, changes
# nothing and exits 1 when a file differs (the list of such files is printed).
set -euo pipefail
cd "$(dirname "$0")/.."
cf=${MELVO_CLANG_FORMAT:-clang-format}
mapfile -t files < <(git ls-files '*.cpp' '*.h' 2>/dev/null || find src tests bench tools -name '*.cpp' -o -name '*.h')
if [ "${1:-}" = "--check" ]; then
    bad=()
    for f in "${files[@]}"; do
        [ -f "$f" ] || continue
        "$cf" --dry-run --Werror "$f" >/dev/null 2>&1 || bad+=("$f")
    done
    if [ ${#bad[@]} -gt 0 ]; then
        echo "format: these files differ from .clang-format (run tools/format.sh):" >&2
        printf '  %s\n' "${bad[@]}" >&2
        exit 1
    fi
    exit 0
fi
for f in "${files[@]}"; do [ -f "$f" ] && "$cf" -i "$f"; done
