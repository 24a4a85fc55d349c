#!/usr/bin/env bash
# Runs the fuzz targets of the fuzz preset (build it first: cmake --preset fuzz && cmake --build
# --preset fuzz), each for the given seconds, over a corpus seeded from assets/ and the golden
# sessions. A crash, a sanitizer report, a leak or a hang (a single input over 60 s) fails the run;
# the input is left beside the corpus as crash-*, leak-* or timeout-*.
# Usage: scripts/fuzz.sh [seconds per target] [target...]
#   targets: scene-loader level-tables automation store-open (default: all)
#   CC_FUZZ_WORK=<folder>  keeps the corpus there (default build/fuzz/corpus)
#   CC_FUZZ_RUNS=<n>       stops each target after n inputs instead of after the seconds
set -euo pipefail
cd "$(dirname "$0")/.."
secs=${1:-60}
shift || true
build=build/fuzz
work=${CC_FUZZ_WORK:-$build/corpus}
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(scene-loader level-tables automation store-open)
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tests/lsan.supp}
export SDL_AUDIODRIVER=dummy

seed() {  # target folder
  local t=$1 dir=$2
  mkdir -p "$dir"
  case $t in
    scene-loader) find assets/scenes assets/prefabs -name '*.json' ! -name scenes.json 2>/dev/null | while read -r f; do cp "$f" "$dir/$(echo "$f" | tr / _)"; done ;;
    level-tables) for f in assets/levels/*.json; do cp "$f" "$dir/$(basename "$f")"; done ;;
    automation) for f in tests/golden/*.jsonl; do cp "$f" "$dir/$(basename "$f")"; done ;;
    store-open) CC_FUZZ_PREPARE="$work/prepared" "$build/cargochase-store-open-fuzz" >/dev/null 2>&1
                cp "$work/prepared/store/"* "$dir/" ;;
  esac
}

status=0
for t in "${targets[@]}"; do
  exe=$build/cargochase-$t-fuzz
  [ -x "$exe" ] || { echo "fuzz: $exe is not built (cmake --preset fuzz && cmake --build --preset fuzz)" >&2; exit 2; }
  corpus=$work/$t
  seed "$t" "$corpus"
  args=("$corpus" -timeout=60 -rss_limit_mb=4096 -print_final_stats=1 -artifact_prefix="$work/$t-")
  if [ -n "${CC_FUZZ_RUNS:-}" ]; then args+=(-runs="$CC_FUZZ_RUNS"); else args+=(-max_total_time="$secs"); fi
  if [ "$t" = scene-loader ]; then
    CC_FUZZ_PREPARE="$work/prepared" "$exe" >/dev/null 2>&1
    args+=(-dict="$work/prepared/scene.dict")
  fi
  log=$work/$t.log
  if "$exe" "${args[@]}" >"$log" 2>&1; then
    echo "fuzz $t: $(grep -E '^stat::number_of_executed_units' "$log" | awk '{print $2}') inputs, no finding"
  else
    echo "fuzz $t: FAILED, see $log" >&2
    grep -E 'ERROR|SUMMARY|runtime error|Test unit written' "$log" | head -20 >&2
    status=1
  fi
done
exit $status
