#!/usr/bin/env bash
# Sets up, builds and runs every test through ctest.
#   scripts/run-tests.sh [preset]      preset: debug (default), release or asan
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-debug}"
scripts/setup.sh
extra=()
if [ "${TESSMARK_WARNINGS_AS_ERRORS:-OFF}" = "ON" ]; then extra+=(-DTESSMARK_WARNINGS_AS_ERRORS=ON); fi
cmake --preset "$preset" "${extra[@]}" >/dev/null
cmake --build --preset "$preset"
ctest --preset "$preset"
