#!/usr/bin/env bash
# Fails when an include reaches up a layer or into tests/.
#   engine < platform < framework < game, and nothing outside tests/ includes tests/.
# Inside game/ the base folders are ordered config < core < map < save < feedback: each may include
# only the ones before it. The gameplay folders above them (services, progression, world, screens)
# may include the base folders and each other, because their managers call on one another; app, the
# composition root, is included by nothing in game/ but itself.
set -euo pipefail
cd "$(dirname "$0")/.."

bad=0
report() { # <folder> <pattern of forbidden include paths> <why>
  local hits
  hits=$(grep -rnE --include='*.h' --include='*.cpp' "#include \"($2)" "$1" 2>/dev/null || true)
  if [ -n "$hits" ]; then
    printf 'check-layers: %s\n%s\n\n' "$3" "$hits"
    bad=1
  fi
}

report engine 'platform|framework|game|tests|tools)/' "the engine includes only the engine"
report platform 'framework|game|tests|tools)/' "the platform layer includes only the engine and itself"
report framework 'game|tests|tools)/' "the framework includes only the engine, the platform and itself"
report game 'tests|tools)/' "the game never includes tests or tools"

order=(config core map save feedback)
for i in "${!order[@]}"; do
  higher=("${order[@]:$((i + 1))}" services progression world screens app)
  pattern="game/($(IFS='|'; echo "${higher[*]}"))/"
  before="${order[*]:0:$i}"
  report "game/${order[$i]}" "$pattern" "game/${order[$i]} includes only the game folders before it (${before:-none})"
done
for folder in services progression world screens; do
  [ -d "game/$folder" ] && report "game/$folder" 'game/app/' "only app includes app"
done

if [ "$bad" -ne 0 ]; then
  exit 1
fi
echo "check-layers: every include stays in its layer"
