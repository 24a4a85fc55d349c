// The career world: building the driving scene (world, twenty levels, vehicles, traffic) and a
// frame of a level driven by the autopilot with traffic on (headless, null backends).
#include <benchmark/benchmark.h>

#include "engine/modules.hpp"
#include "engine/store/store.hpp"
#include "game/game_types.hpp"
#include "game/world/autopilot.hpp"

namespace {

std::unique_ptr<cc::Engine> careerEngine() {
  using namespace cc;
  resetGameStatics();
  auto e = createEngine();
  installGame(*e);
  e->store().setInt("Level", 20);
  return e;
}

}  // namespace

static void BM_CareerSceneLoad(benchmark::State& state) {
  auto e = careerEngine();
  e->store().setInt("currentLevel", 12);
  for (auto _ : state) {
    if (!e->scenes().loadNow(3).empty()) state.SkipWithError("driving scene failed to load");
  }
}
BENCHMARK(BM_CareerSceneLoad)->Unit(benchmark::kMillisecond);

// One 1/60 s frame of level 12 (traffic band 1) a minute into the drive.
static void BM_CareerFrameWithTraffic(benchmark::State& state) {
  auto e = careerEngine();
  cc::ProfileResult r = cc::runProfile(*e, 3600, 12, false);
  if (!r.error.empty()) state.SkipWithError(r.error.c_str());
  for (auto _ : state) e->frame(1.0f / 60.0f);
}
BENCHMARK(BM_CareerFrameWithTraffic)->Unit(benchmark::kMicrosecond);
