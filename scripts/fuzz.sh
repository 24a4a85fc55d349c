#!/usr/bin/env bash
# Runs the fuzz targets of the fuzz preset (build it first: cmake --preset fuzz && cmake --build
# --preset fuzz), each for the given seconds, over a corpus seeded from assets/ and the golden
# sessions. A crash, a sanitizer report, a leak or a hang (a single input over 60 s) fails the run;
# the input is left beside the corpus as crash-*, leak-* or timeout-*.
# Usage: scripts/fuzz.sh [seconds per target] [target...]
#   targets: scene-loader level-tables automation store-open (default: all four), and two slower
#   corpora for long runs: scene-loader-assets (the scene loader over whole asset scenes and
#   prefabs; scene-loader itself starts from one small object per component type) and
#   automation-sessions (the line handler over the golden sessions, which load whole game scenes;
#   the automation target itself loads a small sample where a line asks for the career world)
#   CC_FUZZ_WORK=<folder>   keeps the corpus there (default build/fuzz/corpus)
#   CC_FUZZ_RUNS=<n>        stops each target after n inputs in all instead of after the seconds
#   CC_FUZZ_WORKERS=<n>     n processes per target on one corpus (they share what each finds)
#   CC_FUZZ_BUILD=<folder>  where the targets are (default build/fuzz)
#   CC_FUZZ_FLAGS="<flags>" more libFuzzer flags, e.g. -entropic=0 for long runs on a big corpus
#                           (the entropic scheduler's bookkeeping took 20-45 % of a worker's time)
set -euo pipefail
cd "$(dirname "$0")/.."
secs=${1:-60}
shift || true
build=${CC_FUZZ_BUILD:-build/fuzz}
work=${CC_FUZZ_WORK:-$build/corpus}
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(scene-loader level-tables automation store-open)
workers=${CC_FUZZ_WORKERS:-1}
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tests/lsan.supp}
export SDL_AUDIODRIVER=dummy
# The targets write their files (a store per input) into a scratch folder: memory, where there is one.
[ -d /dev/shm ] && [ -w /dev/shm ] && export TMPDIR=${TMPDIR:-/dev/shm}

seed() {  # target folder
  local t=$1 dir=$2
  mkdir -p "$dir"
  case $t in
    scene-loader) CC_FUZZ_PREPARE="$work/prepared" "$build/cargochase-scene-loader-fuzz" >/dev/null 2>&1
                  cp "$work/prepared/types/"* "$dir/" ;;
    scene-loader-assets)
                  CC_FUZZ_PREPARE="$work/prepared" "$build/cargochase-scene-loader-fuzz" >/dev/null 2>&1
                  for f in $(find assets/scenes $(ls -d assets/prefabs 2>/dev/null) -name '*.json' ! -name scenes.json); do
                    cp "$f" "$dir/$(echo "$f" | tr / _)"
                  done ;;
    level-tables) for f in assets/levels/*.json; do cp "$f" "$dir/$(basename "$f")"; done ;;
    automation-sessions) for f in tests/golden/*.jsonl; do cp "$f" "$dir/$(basename "$f")"; done ;;
    automation) # One short line per command, to mutate from, on the small sample scenes; the dictionary
                # names the game's scenes and commands for the mutations.
                CC_FUZZ_PREPARE="$work/prepared" "$build/cargochase-automation-fuzz" >/dev/null 2>&1
                printf '%s\n' '{"cmd":"load","scene":"samples/driving_min"}' '{"cmd":"step","frames":3}' '{"cmd":"drive","throttle":1,"steer":0.5}' \
                  '{"cmd":"autopilot","on":true}' '{"cmd":"find","component":"Vehicle"}' > "$dir/driving.jsonl"
                printf '%s\n' '{"cmd":"load","scene":"samples/core_min"}' '{"cmd":"step","frames":2,"dt":0.5}' \
                  '{"cmd":"object","path":"Root/Child"}' '{"cmd":"set","path":"Root","component":"Transform","field":"localScale","value":[1,2,3]}' \
                  '{"cmd":"call","path":"Root","component":"Transform","method":"x","args":[1]}' '{"cmd":"prefs.set","key":"Level","int":3}' \
                  '{"cmd":"prefs.get","key":"Level"}' '{"cmd":"log","since":0}' '{"cmd":"touch","x":10,"y":20,"phase":"began"}' \
                  '{"cmd":"key","key":"Escape","down":true}' '{"cmd":"tilt","x":0,"y":-1,"z":0}' '{"cmd":"screenshot","file":"a.png"}' \
                  '{"cmd":"find","component":"Button"}' '{"cmd":"time"}' '{"cmd":"reachability","value":1}' > "$dir/commands.jsonl" ;;
    store-open) CC_FUZZ_PREPARE="$work/prepared" "$build/cargochase-store-open-fuzz" >/dev/null 2>&1
                cp "$work/prepared/store/"* "$dir/" ;;
  esac
}

status=0
for t in "${targets[@]}"; do
  case $t in
    scene-loader-assets) exe=$build/cargochase-scene-loader-fuzz ;;
    automation-sessions) exe=$build/cargochase-automation-fuzz ;;
    *) exe=$build/cargochase-$t-fuzz ;;
  esac
  [ -x "$exe" ] || { echo "fuzz: $exe is not built (cmake --preset fuzz && cmake --build --preset fuzz)" >&2; exit 2; }
  corpus=$work/$t
  seed "$t" "$corpus"
  args=("$corpus" -timeout=60 -rss_limit_mb=4096 -print_final_stats=1 -artifact_prefix="$work/$t-")
  # shellcheck disable=SC2206
  [ -n "${CC_FUZZ_FLAGS:-}" ] && args+=($CC_FUZZ_FLAGS)
  if [ -n "${CC_FUZZ_RUNS:-}" ]; then args+=(-runs=$(( (CC_FUZZ_RUNS + workers - 1) / workers ))); else args+=(-max_total_time="$secs"); fi
  case $t in
    scene-loader*) args+=(-dict="$work/prepared/scene.dict") ;;
    automation*) [ -f "$work/prepared/automation.dict" ] || CC_FUZZ_PREPARE="$work/prepared" "$build/cargochase-automation-fuzz" >/dev/null 2>&1
                 args+=(-dict="$work/prepared/automation.dict") ;;
  esac
  whole=0
  [ "$t" = automation-sessions ] && whole=1
  # Worker 1 logs to <target>.log, the others to <target>.<n>.log.
  logs=() pids=()
  started=$(date +%s)
  for ((w = 1; w <= workers; ++w)); do
    log=$work/$t.log
    [ "$w" -gt 1 ] && log=$work/$t.$w.log
    logs+=("$log")
    CC_FUZZ_WHOLE_SCENES=$whole "$exe" "${args[@]}" >"$log" 2>&1 &
    pids+=($!)
  done
  # The first worker to find something stops the others.
  failed=0
  for _ in "${pids[@]}"; do
    if ! wait -n "${pids[@]}"; then
      [ "$failed" = 1 ] || kill "${pids[@]}" 2>/dev/null || true
      failed=1
    fi
  done
  elapsed=$(( $(date +%s) - started ))
  if [ "$failed" = 0 ]; then
    runs=$(cat "${logs[@]}" | awk '/^stat::number_of_executed_units/ {n += $2} END {print n + 0}')
    echo "fuzz $t: $runs inputs in ${elapsed} s ($(( runs / (elapsed > 0 ? elapsed : 1) )) a second, $workers worker(s)), no finding"
  else
    echo "fuzz $t: FAILED, see ${logs[*]}" >&2
    cat "${logs[@]}" | grep -E 'ERROR|SUMMARY|runtime error|Test unit written' | head -20 >&2
    status=1
  fi
done
exit $status
