#!/usr/bin/env bash
# Installs what is missing, builds the release preset and starts the game: in a window where
# there is a display, otherwise the headless demo.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh play
# Playing needs neither the tests nor the benchmarks (scripts/test.sh turns them back on).
cmake --preset release -DBUILD_TESTING=OFF >/dev/null
cmake --build --preset release -j "$(nproc 2>/dev/null || echo 2)" --target cargochase
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec ./build/release/cargochase --windowed "$@"
else
  exec ./build/release/cargochase --headless "$@"
fi
