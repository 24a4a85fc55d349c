#include "tests/game/world/world_fixture.hpp"

#include "engine/ads/ads_service.hpp"
#include "engine/ads/scripted_ad_sdk.hpp"
#include "engine/audio/audio_service.hpp"
#include "engine/audio/audio_types.hpp"
#include "engine/audio/clip_library.hpp"
#include "engine/audio/null_audio_device.hpp"
#include "engine/modules.hpp"
#include "engine/physics/physics_service.hpp"
#include "engine/physics/physics_types_registry.hpp"
#include "engine/platform/platform.hpp"
#include "engine/render/render_module.hpp"
#include "engine/ui/ui_types.hpp"
#include "engine/vehicle/vehicle_service.hpp"
#include "engine/vehicle/vehicle_types_registry.hpp"
#include "game/core/game_manager.hpp"
#include "game/frontend/mobile_controls.hpp"
#include "game/game_types.hpp"
#include "game/world/world_types.hpp"

namespace cc::test {

WorldFixture::WorldFixture() {
  resetGameStatics();
  engine = createEngine();
  Engine& e = *engine;
  e.platform().setLaunchUrls(false);
  Registry& reg = e.registry();
  if (!reg.find("AudioSource")) registerAudioTypes(reg);
  if (!reg.find("Text")) registerUiTypes(reg);
  if (!reg.find("MiniMap")) registerRenderTypes(reg);
  if (!reg.find("RigidBody")) registerPhysicsTypes(reg);
  if (!reg.find("VehicleController")) registerVehicleTypes(reg);
  if (!reg.find("gameControler")) registerGameTypes(reg);
  if (!reg.find("WorldBuilder")) registerWorldTypes(reg);
  if (!e.service<AudioService>()) {
    // Short stand-ins for the clips: synthesising the real music per test is slow.
    auto clips = std::make_shared<ClipLibrary>();
    for (const char* name : {"music_drive", "button_click", "fail_jingle", "win_jingle", "checkpoint_chime", "coin_pickup", "cheer"}) {
      clips->add(AudioClip{name, 1000, 1, std::vector<float>(200, 0.1f), false});
    }
    e.addService(std::make_unique<AudioService>(e, std::make_unique<NullAudioDevice>(), clips));
  }
  if (!e.service<PhysicsService>()) e.addService(std::make_unique<PhysicsService>(e));
  if (!e.service<VehicleService>()) e.addService(std::make_unique<VehicleService>(e));
  if (!e.service<AdsService>()) e.addService(std::make_unique<AdsService>(e, std::make_unique<ScriptedAdSdk>()));
  e.service<AdsService>()->setSdk(std::make_unique<ScriptedAdSdk>());
  MobileControls::install(e);
}

WorldFixture::~WorldFixture() {
  engine.reset();
  resetGameStatics();
}

void WorldFixture::open(const std::string& scene, int level, int truck) {
  store().setInt("currentLevel", level);
  if (store().getInt("Level") == 0) store().setInt("Level", 1);
  GameManager::Instance().carNumber = truck;
  ASSERT_EQ(engine->scenes().loadNow(scene), "");
}

void WorldFixture::frames(int n, float dt) {
  for (int i = 0; i < n; ++i) engine->frame(dt);
}

}  // namespace cc::test
