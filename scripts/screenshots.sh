#!/usr/bin/env bash
# Takes screenshots of the game's screens under a private Xvfb and writes them to docs/images.
# Usage: scripts/screenshots.sh [build-dir]   (default build/release)
#        ONLY=fit scripts/screenshots.sh      only the window shapes from 4:3 to 21:9 and 4K
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh docs
exe="${1:-build/release}/cargochase"
out=docs/images
mkdir -p "$out"
data=$(mktemp -d)
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 3840x2160x24 >/dev/null 2>&1 &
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
    echo "{\"cmd\":\"screenshot\",\"file\":\"$file\"}"
    echo '{"cmd":"step","frames":2}'
    echo '{"cmd":"quit"}'
  } | DISPLAY=$display SDL_AUDIODRIVER=dummy "$exe" --automation --windowed --resolution "$size" --data-dir "$data" >/dev/null 2>&1
  mv "$data/$file" "$out/$file"  # automation writes only inside the data folder
  echo "$out/$file"
}

accept='{"cmd":"click","path":"Canvas/PrivacyBox/AcceptBtn"}'
[ "${ONLY:-}" = fit ] || for size in 1280x720 1920x1080; do
  shot "$size" 0 "menu_privacy_$size.png"
  shot "$size" 0 "menu_$size.png" "$accept"
  shot "$size" 1 "garage_$size.png"
  shot "$size" 0 "settings_$size.png" "$accept" '{"cmd":"step","frames":20}' '{"cmd":"click","path":"Canvas/PlayBox/SettingsBtn"}'
  shot "$size" 2 "level_selection_$size.png"
  shot "$size" 5 "modes_hub_$size.png"
  shot "$size" 6 "board_selection_$size.png"
  shot "$size" 7 "mode_selection_$size.png"
  shot "$size" 16 "showcase_$size.png"
done

# Effects caught mid-way: the settings panel sliding up, the garage's stats panel sliding in.
midshot() {  # scene file frames [commands before the frames...]
  local scene=$1 file=$2 frames=$3
  shift 3
  {
    echo "{\"cmd\":\"load\",\"scene\":$scene}"
    for c in "$@"; do echo "$c"; done
    echo "{\"cmd\":\"step\",\"frames\":$frames}"
    echo "{\"cmd\":\"screenshot\",\"file\":\"$file\"}"
    echo '{"cmd":"quit"}'
  } | DISPLAY=$display SDL_AUDIODRIVER=dummy "$exe" --automation --windowed --resolution 1280x720 --data-dir "$data" >/dev/null 2>&1
  mv "$data/$file" "$out/$file"
  echo "$out/$file"
}
[ "${ONLY:-}" = fit ] || {
  midshot 0 menu_settings_slide_in.png 6 '{"cmd":"step","frames":10}' "$accept" '{"cmd":"step","frames":40}' \
    '{"cmd":"click","path":"Canvas/PlayBox/SettingsBtn"}'
  midshot 1 garage_slide_in.png 7
}

# The career in play: the story panel, levels on the road, the top view, the win and loss panels.
drive() {  # level file frames [extra...]; SCENE picks another driving scene (default 3); HINT=1 first run
  local level=$1 file=$2 frames=$3
  shift 3
  {
    echo "{\"cmd\":\"prefs.set\",\"key\":\"Level\",\"int\":20}"
    echo "{\"cmd\":\"prefs.set\",\"key\":\"tutorialWatched\",\"int\":$([ -n "${HINT:-}" ] && echo 1 || echo 2)}"
    echo "{\"cmd\":\"prefs.set\",\"key\":\"currentLevel\",\"int\":$level}"
    echo "{\"cmd\":\"load\",\"scene\":${SCENE:-3}}"
    echo '{"cmd":"step","frames":2}'
    echo '{"cmd":"call","path":"GameController","component":"gameControler","method":"hidegamestory"}'
    [ -n "${SCENE:-}" ] || echo '{"cmd":"autopilot","on":true}'
    echo "{\"cmd\":\"step\",\"frames\":$frames}"
    for c in "$@"; do echo "$c"; done
    echo "{\"cmd\":\"screenshot\",\"file\":\"$file\"}"
    echo '{"cmd":"step","frames":2}'
    echo '{"cmd":"quit"}'
  } | DISPLAY=$display SDL_AUDIODRIVER=dummy "$exe" --automation --windowed --resolution "${SIZE:-1280x720}" --data-dir "$data" >/dev/null 2>&1
  mv "$data/$file" "$out/$file"
  echo "$out/$file"
}

# Window shapes from 4:3 to 21:9 and 4K: menus, the settings screen and the HUD fit inside each.
settings='{"cmd":"click","path":"Canvas/PlayBox/SettingsBtn"}'
for size in 1024x768 1280x720 2560x1080 3840x2160; do
  shot "$size" 0 "fit_menu_$size.png" "$accept"
  shot "$size" 0 "fit_settings_$size.png" "$accept" '{"cmd":"step","frames":20}' "$settings"
  shot "$size" 1 "fit_garage_$size.png"
  SIZE=$size drive 1 "fit_hud_$size.png" 300
done
[ "${ONLY:-}" = fit ] && exit 0

drive 1 level_01.png 600
HINT=1 drive 1 level_01_hint.png 60
# A locked truck's Choose says why nothing happens.
shot 1280x720 1 garage_locked_1280x720.png '{"cmd":"call","path":"Garage","component":"vehicleSelection","method":"up"}' \
  '{"cmd":"step","frames":30}' '{"cmd":"click","path":"Canvas/ChooseBtn"}'
drive 7 level_07.png 900
drive 12 level_12.png 900
drive 18 level_18.png 900
drive 3 top_view.png 400 '{"cmd":"call","path":"PlayerCam","component":"ChaseCamera","method":"setTopView"}' '{"cmd":"step","frames":90}'
drive 1 win_panel.png 2400
drive 2 loss_panel.png 60 '{"cmd":"set","path":"GameController","component":"gameControler","field":"Timer","value":0.5}' '{"cmd":"step","frames":60}'
SCENE=4 drive 1 tutorial.png 220
