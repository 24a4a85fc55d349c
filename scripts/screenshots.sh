#!/usr/bin/env bash
# Takes screenshots of the game's screens under a private Xvfb and writes them to docs/images.
# Usage: scripts/screenshots.sh [build-dir]   (default build/release)
set -euo pipefail
cd "$(dirname "$0")/.."
exe="${1:-build/release}/cargochase"
out=docs/images
mkdir -p "$out"
data=$(mktemp -d)
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1920x1080x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$data"' EXIT
sleep 1

shot() {  # size scene file [extra command lines...]
  local size=$1 scene=$2 file=$3
  shift 3
  {
    echo "{\"cmd\":\"load\",\"scene\":$scene}"
    echo '{"cmd":"step","frames":10}'
    for c in "$@"; do echo "$c"; done
    echo '{"cmd":"step","frames":40}'
    echo "{\"cmd\":\"screenshot\",\"file\":\"$PWD/$out/$file\"}"
    echo '{"cmd":"step","frames":2}'
    echo '{"cmd":"quit"}'
  } | DISPLAY=$display SDL_AUDIODRIVER=dummy "$exe" --automation --windowed --resolution "$size" --data-dir "$data" >/dev/null 2>&1
  echo "$out/$file"
}

accept='{"cmd":"click","path":"Canvas/PrivacyBox/AcceptBtn"}'
for size in 1280x720 1920x1080; do
  shot "$size" 0 "menu_privacy_$size.png"
  shot "$size" 0 "menu_$size.png" "$accept"
  shot "$size" 1 "garage_$size.png"
  shot "$size" 2 "level_selection_$size.png"
  shot "$size" 5 "modes_hub_$size.png"
  shot "$size" 6 "board_selection_$size.png"
  shot "$size" 7 "mode_selection_$size.png"
done
