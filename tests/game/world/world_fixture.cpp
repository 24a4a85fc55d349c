/*
 * Gives each scene test its own game engine, built the same way for the first asset folder and a
 * later one, then loads a scene and steps frames on it.
 */
#include "tests/game/world/world_fixture.hpp"

#include "engine/ads/ads_service.hpp"
#include "engine/ads/scripted_ad_sdk.hpp"
#include "engine/modules.hpp"
#include "engine/platform/platform.hpp"
#include "game/core/game_manager.hpp"
#include "game/game_types.hpp"
#include "tests/support/game_fixture.hpp"

namespace cc::test {

WorldFixture::WorldFixture() { useAssets(CC_ASSET_DIR); }

void WorldFixture::useAssets(const std::filesystem::path& assetDir) {
  // The old engine goes first, so whatever its teardown leaves in the statics is wiped before the
  // next one is built.
  engine.reset();
  resetGameStatics();
  GameSetup setup;
  setup.engine.assetDir = assetDir;
  engine = makeGameEngine(std::move(setup));
}

WorldFixture::~WorldFixture() {
  engine.reset();
  resetGameStatics();
}

void WorldFixture::open(const std::string& scene, int level, int truck) {
  store().setInt("currentLevel", level);
  if (store().getInt("Level") == 0) store().setInt("Level", 1);
  GameManager::Instance().carNumber = truck;
  // A failed load returns from open() only; the calling test body runs on.
  ASSERT_EQ(engine->scenes().loadNow(scene), "");
}

void WorldFixture::frames(int n, float dt) {
  for (int i = 0; i < n; ++i) engine->frame(dt);
}

}  // namespace cc::test
