#!/usr/bin/env bash
# Sets up, builds and runs every test through ctest.
#   scripts/run-tests.sh [preset]      preset: debug (default), release or asan
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-debug}"
scripts/setup.sh
# Warnings as errors only when asked for, also in a build folder that had them on before.
cmake --preset "$preset" -DTESSMARK_WARNINGS_AS_ERRORS="${TESSMARK_WARNINGS_AS_ERRORS:-OFF}" >/dev/null
cmake --build --preset "$preset"
ctest --preset "$preset"
