// Game logic of a driving course per frame: the controller's frame loop with a police chase on,
// and the course objects (checkpoints, pump, water, fall, camera and danger volumes, point chain,
// finish, arrow, fill bar, navigation follower), measured apart from physics.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "engine/ads/ads_service.hpp"
#include "engine/ads/scripted_ad_sdk.hpp"
#include "engine/audio/audio_backend.hpp"
#include "engine/audio/audio_service.hpp"
#include "engine/audio/audio_types.hpp"
#include "engine/audio/clip_library.hpp"
#include "engine/core/engine.hpp"
#include "engine/data/scene_loader.hpp"
#include "engine/nav/nav_service.hpp"
#include "engine/nav/nav_types.hpp"
#include "engine/physics/physics_service.hpp"
#include "engine/physics/physics_types_registry.hpp"
#include "engine/render/render_module.hpp"
#include "engine/render/render_service.hpp"
#include "engine/store/store.hpp"
#include "engine/ui/ui_types.hpp"
#include "engine/vehicle/vehicle_service.hpp"
#include "engine/vehicle/vehicle_types_registry.hpp"
#include "engine/vehicle/vehicle_controller.hpp"
#include "game/core/game_manager.hpp"
#include "game/game_types.hpp"
#include "game/level/game_controler.hpp"

namespace {

using Clock = std::chrono::steady_clock;

// Two markers bracket the behaviours' update pass: the first goes live before the scene's
// behaviours, the second after all of them, so the time between them is the pass itself.
struct PassTimer {
  Clock::time_point begin, end;
};

struct PassBegin : cc::Behaviour {
  PassTimer* timer = nullptr;
  void update() override { timer->begin = Clock::now(); }
};

struct PassEnd : cc::Behaviour {
  PassTimer* timer = nullptr;
  void update() override { timer->end = Clock::now(); }
};

// The game's engine, headless (null render and audio devices).
std::unique_ptr<cc::Engine> makeEngine() {
  cc::ModuleOptions modules;
  modules.adSdk = std::make_unique<cc::ScriptedAdSdk>();
  return cc::createGameEngine({}, std::move(modules));
}

void BM_CourseLogic(benchmark::State& state) {
  cc::resetGameStatics();
  auto engine = makeEngine();
  engine->registry().add<PassBegin>("BenchPassBegin");
  engine->registry().add<PassEnd>("BenchPassEnd");
  PassTimer timer;

  cc::Object& first = engine->scene().createObject("BenchFirst");
  first.addComponent<PassBegin>().timer = &timer;
  engine->dontDestroyOnLoad(first);
  engine->frame(1.0f / 60);

  engine->store().setInt("currentLevel", 1);
  engine->store().setInt("Level", 1);
  engine->store().setInt("tutorialWatched", 2);
  if (auto error = engine->scenes().loadNow("samples/driving_course"); !error.empty()) {
    state.SkipWithError(error.c_str());
    return;
  }
  engine->frame(1.0f / 60);
  cc::gameControler* gc = cc::gameControler::Instance.get();
  if (!gc) {
    state.SkipWithError("no level controller");
    return;
  }
  gc->hidegamestory();
  gc->countdown.setFull(1e6f);
  gc->countdown.setLeft(1e6f);
  // Any speed is too fast: the police chase runs for the whole measurement, its hits never end
  // the level, and after each 10 s hit lock the chase starts again.
  gc->playerData.LevelSpeedLimits[0] = -1;
  cc::GameManager::Instance().GameChances = 1 << 30;
  if (auto* truck = gc->truckObject()) {
    if (auto* v = truck->getComponent<cc::VehicleController>()) v->setDriverInput(1, 0.2f, 0);
  }
  // Past the agent's 5 s start and the police car's entry, so every behaviour is live.
  for (int i = 0; i < 6 * 60; ++i) engine->frame(1.0f / 60);
  cc::Object& last = engine->scene().createObject("BenchLast");
  last.addComponent<PassEnd>().timer = &timer;
  engine->frame(1.0f / 60);

  double logic = 0, whole = 0, kmh = 0, policeFrames = 0;
  auto* truckVc = gc->TruckScipt.get();
  for (auto _ : state) {
    const auto t0 = Clock::now();
    engine->frame(1.0f / 60);
    const auto t1 = Clock::now();
    const double pass = std::chrono::duration<double>(timer.end - timer.begin).count();
    state.SetIterationTime(pass);
    logic += pass;
    whole += std::chrono::duration<double>(t1 - t0).count();
    kmh += truckVc ? truckVc->speedKmh() : 0;
    for (const auto& car : gc->playerData.PoliceCars) policeFrames += (car && car->activeSelf()) ? 1 : 0;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["logic_ms"] = logic / n * 1e3;
  state.counters["frame_ms"] = whole / n * 1e3;
  state.counters["updating"] = static_cast<double>(engine->updateCount());
  state.counters["police_hits"] = static_cast<double>((1 << 30) - cc::GameManager::Instance().GameChances);
  state.counters["time_scale"] = engine->clock().timeScale;
  state.counters["truck_kmh"] = kmh / n;
  state.counters["police_share"] = policeFrames / n;
  engine.reset();
  cc::resetGameStatics();
}
BENCHMARK(BM_CourseLogic)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(1.0);

}  // namespace
