// The career world: building the driving scene (world, twenty levels, vehicles, traffic) and a
// frame of a level driven by the autopilot with traffic on (headless, null backends).
#include <benchmark/benchmark.h>

#include "engine/ads/ads_service.hpp"
#include "engine/ads/scripted_ad_sdk.hpp"
#include "engine/audio/audio_service.hpp"
#include "engine/audio/audio_types.hpp"
#include "engine/audio/clip_library.hpp"
#include "engine/audio/null_audio_device.hpp"
#include "engine/modules.hpp"
#include "engine/physics/physics_service.hpp"
#include "engine/physics/physics_types_registry.hpp"
#include "engine/render/render_module.hpp"
#include "engine/store/store.hpp"
#include "engine/ui/ui_types.hpp"
#include "engine/vehicle/vehicle_service.hpp"
#include "engine/vehicle/vehicle_types_registry.hpp"
#include "game/core/game_manager.hpp"
#include "game/frontend/mobile_controls.hpp"
#include "game/game_types.hpp"
#include "game/world/autopilot.hpp"
#include "game/world/world_types.hpp"

namespace {

std::unique_ptr<cc::Engine> careerEngine() {
  using namespace cc;
  resetGameStatics();
  auto e = createEngine();
  Registry& reg = e->registry();
  if (!reg.find("AudioSource")) registerAudioTypes(reg);
  if (!reg.find("Text")) registerUiTypes(reg);
  if (!reg.find("MiniMap")) registerRenderTypes(reg);
  if (!reg.find("RigidBody")) registerPhysicsTypes(reg);
  if (!reg.find("VehicleController")) registerVehicleTypes(reg);
  if (!reg.find("gameControler")) registerGameTypes(reg);
  if (!reg.find("WorldBuilder")) registerWorldTypes(reg);
  if (!e->service<AudioService>()) {
    auto clips = std::make_shared<ClipLibrary>();
    for (const char* name : {"music_drive", "button_click", "fail_jingle", "win_jingle", "checkpoint_chime", "coin_pickup", "cheer"}) {
      clips->add(AudioClip{name, 1000, 1, std::vector<float>(200, 0.1f), false});
    }
    e->addService(std::make_unique<AudioService>(*e, std::make_unique<NullAudioDevice>(), clips));
  }
  if (!e->service<PhysicsService>()) e->addService(std::make_unique<PhysicsService>(*e));
  if (!e->service<VehicleService>()) e->addService(std::make_unique<VehicleService>(*e));
  if (!e->service<AdsService>()) e->addService(std::make_unique<AdsService>(*e, std::make_unique<ScriptedAdSdk>()));
  MobileControls::install(*e);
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
