#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks what a packager and a player get: the game
# starts from the prefix with its own assets, the menu entry and metainfo validate, the icons and
# the licence are there. Usage: install_check.sh BUILD_DIR APP_ID VERSION
set -euo pipefail
build=$1 id=$2 version=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "install check: $*" >&2; exit 1; }
[ -x "$prefix/bin/cargochase" ] || fail "no bin/cargochase"
[ -f "$prefix/share/cargochase/scenes/scenes.json" ] || fail "no assets in share/cargochase"
[ -f "$prefix/share/doc/cargochase/LICENSE" ] || fail "no licence file"
for size in 16 32 48 64 128 256 512; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
  [ -s "$icon" ] || fail "no ${size}px icon"
done
desktop-file-validate "$prefix/share/applications/$id.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >/dev/null
grep -q "^Icon=$id$" "$prefix/share/applications/$id.desktop" || fail "the desktop file names another icon"

[ "$("$prefix/bin/cargochase" --version)" = "cargochase $version" ] || fail "--version is not cargochase $version"

# The installed game, run from elsewhere, plays a few frames from its own assets and logs them.
cd "$work"
SDL_AUDIODRIVER=dummy "$prefix/bin/cargochase" --headless --scene 0 --frames 5 --data-dir "$work/data" >/dev/null 2>"$work/err" ||
  { cat "$work/err" >&2; fail "the installed game did not run"; }
grep -q "assets in $prefix/share/cargochase" "$work/data/state/cargochase.log" || fail "the installed game used other assets"

# A moved prefix still finds its assets (nothing absolute is baked into the install).
mv "$prefix" "$work/moved"
SDL_AUDIODRIVER=dummy "$work/moved/bin/cargochase" --headless --scene 0 --frames 5 --data-dir "$work/data2" >/dev/null 2>&1 ||
  fail "the moved install did not run"
grep -q "assets in $work/moved/share/cargochase" "$work/data2/state/cargochase.log" || fail "the moved install used other assets"

# A folder without assets is a command-line error.
set +e
"$work/moved/bin/cargochase" --headless --asset-dir "$work" 2>/dev/null
rc=$?
set -e
[ "$rc" = 2 ] || fail "--asset-dir without assets exited $rc, not 2"
echo "install check passed"
