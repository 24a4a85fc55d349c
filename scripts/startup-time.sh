#!/usr/bin/env bash
# Measures the start-up time: from launch to the first main-menu frame on screen, windowed at
# 1280x720 under a private Xvfb, over several runs (the game logs the figure of each run).
# Usage: scripts/startup-time.sh [build-dir] [runs]   (default build/release, 10)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh docs
exe="${1:-build/release}/cargochase"
runs=${2:-10}
data=$(mktemp -d)
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1920x1080x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$data"' EXIT
sleep 1
figures=()
for i in $(seq "$runs"); do
  DISPLAY=$display SDL_AUDIODRIVER=dummy "$exe" --windowed --resolution 1280x720 --frames 2 --data-dir "$data" >/dev/null 2>&1
  ms=$(sed -n 's/.*first frame shown \([0-9]*\) ms after start.*/\1/p' "$data/state/cargochase.log")
  [ -n "$ms" ] || { echo "startup-time: run $i logged no first frame" >&2; exit 1; }
  figures+=("$ms")
done
sorted=($(printf '%s\n' "${figures[@]}" | sort -n))
echo "{\"runs\":$runs,\"median_ms\":${sorted[$((runs / 2))]},\"min_ms\":${sorted[0]},\"max_ms\":${sorted[$((runs - 1))]}}"
