#!/usr/bin/env bash
# Installs what is missing, builds the release and sanitizer presets and runs every test under
# both. Idempotent: a second run only rebuilds what changed.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh test
jobs=$(nproc 2>/dev/null || echo 2)
export SDL_AUDIODRIVER=dummy
for preset in release asan; do
  cmake --preset "$preset" -DBUILD_TESTING=ON >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
done
