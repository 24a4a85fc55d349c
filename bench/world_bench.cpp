// The career world: building the driving scene (world, twenty levels, vehicles, traffic) and a
// frame of a level driven by the autopilot with traffic on (headless, null backends); and the
// same frame drawn with OpenGL at 1280x720 (SDL_VIDEODRIVER=offscreen needs no X server), the
// software-GL budget of the dressed world.
#include <benchmark/benchmark.h>
#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include "engine/modules.hpp"
#include "engine/render/render_service.hpp"
#include "engine/render/window.hpp"
#include "engine/store/store.hpp"
#include "game/game_types.hpp"
#include "game/world/autopilot.hpp"

namespace {

std::unique_ptr<cc::Engine> careerEngine(cc::Window* window = nullptr) {
  using namespace cc;
  resetGameStatics();
  ModuleOptions modules;
  modules.window = window;
  auto e = createEngine({}, std::move(modules));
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

// A frame of level L's world as the player sees it, ten seconds into the autopilot's drive:
// sky, terrain and the hills at the edge, roads, town or country dressing, traffic, shadows.
static void BM_CareerFrame_GL(benchmark::State& state) {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_DEFAULT);
  cc::WindowOptions o;
  o.hidden = true;
  o.vsync = false;
  std::string error;
  auto window = cc::Window::create(o, &error);
  if (!window) {
    state.SkipWithError(("no OpenGL context: " + error).c_str());
    for (auto _ : state) {}
    return;
  }
  {
    auto e = careerEngine(window.get());
    cc::ProfileResult r = cc::runProfile(*e, 600, static_cast<int>(state.range(0)), false);
    if (!r.error.empty()) state.SkipWithError(r.error.c_str());
    for (auto _ : state) {
      e->frame(1.0f / 60.0f);
      glFinish();
      window->swap();
    }
    if (auto* rs = e->service<cc::RenderService>()) {
      const cc::FrameStats& s = rs->lastFrameStats();
      state.counters["draw_calls"] = s.drawCalls;
      state.counters["triangles"] = static_cast<double>(s.triangles);
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  }
}
BENCHMARK(BM_CareerFrame_GL)->Arg(1)->Arg(12)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
