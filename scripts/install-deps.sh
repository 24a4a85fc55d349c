#!/usr/bin/env bash
# Installs the Debian 12 packages that one use of the game needs; does nothing when all are
# present. Runs apt-get as root (directly, or through sudo when available).
#   install-deps.sh play   build and play (the default)
#   install-deps.sh test   also build and run the tests and benchmarks
#   install-deps.sh docs   also take screenshots and the start-up figure under a private X server
set -euo pipefail

role=${1:-play}
play=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libepoxy-dev
  libbullet-dev librecast-dev libsqlite3-dev nlohmann-json3-dev libstb-dev
  fontconfig libfontconfig-dev fonts-dejavu-core
  libgl1-mesa-dri libglx-mesa0 libegl-mesa0
  xdg-utils
)
# The fuzz preset builds with clang and its sanitizer and libFuzzer runtimes.
testing=(libgtest-dev libbenchmark-dev desktop-file-utils appstream clang libclang-rt-14-dev llvm)
docs=(xvfb)
case "$role" in
  play) packages=("${play[@]}") ;;
  test) packages=("${play[@]}" "${testing[@]}") ;;
  docs) packages=("${play[@]}" "${testing[@]}" "${docs[@]}") ;;
  *) echo "install-deps: unknown use \"$role\" (play, test or docs)" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "installing: ${missing[*]}"
as_root=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "install-deps: need root or sudo to install ${missing[*]}" >&2; exit 1; }
  as_root=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
