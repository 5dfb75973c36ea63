#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Formats every C++ file of the project with .clang-format and puts the licence line at the
# top of every source file (C++, shell, Python, CMake) that lacks it; with --check, changes
# nothing and exits 1 when a file differs (the list of such files is printed).
set -euo pipefail
cd "$(dirname "$0")/.."
cf=${MELVO_CLANG_FORMAT:-clang-format}
spdx="SPDX-License-Identifier: GPL-3.0-or-later"
mapfile -t files < <(git ls-files '*.cpp' '*.h' 2>/dev/null || find src tests bench tools -name '*.cpp' -o -name '*.h')
mapfile -t sources < <(git ls-files '*.cpp' '*.h' '*.sh' '*.py' '*.cmake' '*CMakeLists.txt' .ci/run packaging/melvo-launch 2>/dev/null)

# The licence line: first in a C++ or CMake file, after the "#!" line of a script.
fLicence() {
    local f=$1
    head -n 3 "$f" | grep -q "$spdx" && return 0
    [ "${2:-}" = check ] && return 1
    case "$f" in
    *.cpp | *.h) sed -i "1i // $spdx" "$f" ;;
    *)
        if head -n 1 "$f" | grep -q '^#!'; then sed -i "1a # $spdx" "$f"; else sed -i "1i # $spdx" "$f"; fi
        ;;
    esac
}

if [ "${1:-}" = "--check" ]; then
    bad=()
    for f in "${files[@]}"; do
        [ -f "$f" ] || continue
        "$cf" --dry-run --Werror "$f" >/dev/null 2>&1 || bad+=("$f")
    done
    for f in "${sources[@]}"; do
        [ -f "$f" ] || continue
        fLicence "$f" check || bad+=("$f (no licence line: $spdx)")
    done
    if [ ${#bad[@]} -gt 0 ]; then
        echo "format: these files differ from .clang-format or lack the licence line (run tools/format.sh):" >&2
        printf '  %s\n' "${bad[@]}" >&2
        exit 1
    fi
    exit 0
fi
for f in "${sources[@]}"; do [ -f "$f" ] && fLicence "$f"; done
for f in "${files[@]}"; do [ -f "$f" ] && "$cf" -i "$f"; done
