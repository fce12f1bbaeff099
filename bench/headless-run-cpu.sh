#!/usr/bin/env bash
# CPU time of a headless run of the game: user + system seconds of
#   tessmark --headless --frames N   (N = 600 unless given)
# for each game executable given (default: the release build's), one after another in one run, so
# an older build can be measured beside the current one. Uses a fresh data folder per run.
#   bench/headless-run-cpu.sh [--frames N] [executable...]
set -euo pipefail
cd "$(dirname "$0")/.."
frames=600
if [ "${1:-}" = "--frames" ]; then frames="$2"; shift 2; fi
executables=("$@")
if [ ${#executables[@]} -eq 0 ]; then executables=(build/release/game/app/tessmark); fi
for exe in "${executables[@]}"; do
    data=$(mktemp -d)
    TESSMARK_DATA_DIR="$data" /usr/bin/time -f "%U %S %e" -o "$data/time" "$exe" --headless --frames "$frames" > /dev/null 2>&1
    read -r user system wall < "$data/time"
    rm -rf "$data"
    awk -v exe="$exe" -v f="$frames" -v u="$user" -v s="$system" -v w="$wall" \
        'BEGIN { printf "%s --headless --frames %d: %.2f s CPU (%.2f user, %.2f system), %.2f s wall\n", exe, f, u + s, u, s, w }'
done
