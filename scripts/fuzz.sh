#!/usr/bin/env bash
# Builds the fuzz program under AddressSanitizer and UndefinedBehaviorSanitizer and runs its
# regression corpus and then mutated inputs of every shipped and stored file kind.
#   scripts/fuzz.sh [inputs] [seed] [more tessmark_fuzz options...]
# inputs: 400 by default; seed: 1 by default (the same seed gives the same inputs).
# Failing inputs are saved with their reports in build/asan/fuzz-failures.
set -euo pipefail
cd "$(dirname "$0")/.."
inputs="${1:-400}"
seed="${2:-1}"
shift $(( $# < 2 ? $# : 2 ))
scripts/setup.sh
extra=()
if [ "${TESSMARK_WARNINGS_AS_ERRORS:-OFF}" = "ON" ]; then extra+=(-DTESSMARK_WARNINGS_AS_ERRORS=ON); fi
cmake --preset asan "${extra[@]}" >/dev/null
cmake --build --preset asan --target tessmark_fuzz
build/asan/tests/fuzz/tessmark_fuzz --inputs "$inputs" --seed "$seed" --out build/asan/fuzz-failures "$@"
