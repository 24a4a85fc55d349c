#!/usr/bin/env bash
# Installs what is missing, builds the release preset and the clang fuzz preset, runs every test
# under both (the fuzz preset's tests run under clang's address, undefined and float-cast-overflow
# sanitizers), then each fuzz target for a minute and a two-minute monkey soak under the
# sanitizers. Idempotent: a second run only rebuilds what changed.
#   CC_TEST_PRESETS="release asan fuzz" adds GCC's sanitizer build (default: release fuzz)
#   CC_FUZZ_SECONDS (default 60) and CC_SOAK_MINUTES (default 2) size the short runs
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh test
jobs=$(nproc 2>/dev/null || echo 2)
export SDL_AUDIODRIVER=dummy
for preset in ${CC_TEST_PRESETS:-release fuzz}; do
  cmake --preset "$preset" -DBUILD_TESTING=ON >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
done
case " ${CC_TEST_PRESETS:-release fuzz} " in
  *" fuzz "*)
    bash scripts/fuzz.sh "${CC_FUZZ_SECONDS:-60}"
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp \
      build/fuzz/cargochase-soak --minutes "${CC_SOAK_MINUTES:-2}" --seed "${CC_SOAK_SEED:-1}"
    ;;
esac
