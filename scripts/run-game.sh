#!/usr/bin/env bash
# Sets up, builds and runs the game. With no display it says so and runs headless.
#   scripts/run-game.sh [game options]    e.g. --headless --seconds 5, --size 720x1280
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target tessmark
args=("$@")
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  case " ${args[*]-} " in
    *" --headless "*) ;;
    *) echo "run-game: no display found, running headless"; args+=(--headless) ;;
  esac
fi
exec build/release/game/app/tessmark "${args[@]}"
