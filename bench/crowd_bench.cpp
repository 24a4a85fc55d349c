// The crowd modes' frame: the target plaza and the prison yard at their busiest levels (40 people
// on the navigation mesh, each a hierarchy of moving parts), two seconds into the autopilot's
// play, headless (null backends). BM_CrowdFrame is a whole frame; BM_CrowdRender only the render
// service's part of it (sampling the moving parts, culling and batching for the camera and the
// sun's shadow box).
#include <benchmark/benchmark.h>

#include "engine/modules.hpp"
#include "engine/render/render_service.hpp"
#include "game/game_types.hpp"
#include "game/world/autopilot.hpp"

namespace {

std::unique_ptr<cc::Engine> crowdEngine(benchmark::State& state) {
  using namespace cc;
  resetGameStatics();
  auto e = createEngine({}, ModuleOptions{});
  installGame(*e);
  const int scene = static_cast<int>(state.range(0));
  ProfileResult r = runProfile(*e, 120, 6, false, 0, scene);
  if (!r.error.empty()) state.SkipWithError(r.error.c_str());
  return e;
}

void BM_CrowdFrame(benchmark::State& state) {
  auto e = crowdEngine(state);
  for (auto _ : state) e->frame(1.0f / 60.0f);
}

void BM_CrowdRender(benchmark::State& state) {
  auto e = crowdEngine(state);
  auto* render = e->service<cc::RenderService>();
  if (!render) state.SkipWithError("no render service");
  for (auto _ : state) render->render();
}

}  // namespace

// Scenes 12 (stealth) and 13 (targets).
// A fixed 600 frames (ten seconds of play) so every run measures the same stretch of the level.
BENCHMARK(BM_CrowdFrame)->Arg(12)->Arg(13)->Iterations(600)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CrowdRender)->Arg(12)->Arg(13)->Unit(benchmark::kMicrosecond);
