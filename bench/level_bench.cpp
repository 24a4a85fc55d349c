// The level controller's frame update in a running driving level: its cost and the heap
// allocations it makes per frame (counted by the operator new hook below, for this bench).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/ads/ads_service.hpp"
#include "engine/audio/audio_service.hpp"
#include "engine/audio/audio_types.hpp"
#include "engine/modules.hpp"
#include "engine/physics/physics_service.hpp"
#include "engine/physics/physics_types_registry.hpp"
#include "engine/platform/platform.hpp"
#include "engine/render/render_module.hpp"
#include "engine/store/store.hpp"
#include "engine/tween/tween_service.hpp"
#include "engine/tween/tween_types.hpp"
#include "engine/ui/ui_types.hpp"
#include "engine/vehicle/vehicle_service.hpp"
#include "engine/vehicle/vehicle_types_registry.hpp"
#include "game/game_types.hpp"
#include "game/level/game_controler.hpp"

namespace {
std::atomic<long long> gAllocations{0};
}

// The replaced new takes its memory from malloc, so free is the right release; GCC cannot see that.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

void BM_LevelControllerFrame(benchmark::State& state) {
  cc::resetGameStatics();
  auto engine = cc::createGameEngine({});
  cc::Engine& e = *engine;
  e.platform().setLaunchUrls(false);
  e.store().setInt("currentLevel", 2);
  e.store().setInt("Level", 2);
  if (auto err = e.scenes().loadNow(e.scenes().indexOf("samples/driving_min")); !err.empty()) {
    state.SkipWithError(err.c_str());
    return;
  }
  e.frame(1.0f / 60);
  cc::gameControler* gc = cc::gameControler::Instance.get();
  if (!gc) {
    state.SkipWithError("no level controller in the scene");
    return;
  }
  gc->hidegamestory();
  gc->countdown.setLeft(1e9f);  // the countdown runs for the whole measurement
  for (int i = 0; i < 120; ++i) e.frame(1.0f / 60);

  long long frames = 0;
  const long long before = gAllocations.load(std::memory_order_relaxed);
  for (auto _ : state) {
    gc->update();
    ++frames;
  }
  const long long allocations = gAllocations.load(std::memory_order_relaxed) - before;
  state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0;
  engine.reset();
  cc::resetGameStatics();
}
BENCHMARK(BM_LevelControllerFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
