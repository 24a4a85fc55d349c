/*
 * Builds the game engine for tests from a setup whose gaps it fills in, and wraps it in a fixture
 * that owns it.
 */
#include "tests/support/game_fixture.hpp"

#include "engine/ads/ads_service.hpp"
#include "engine/audio/clip_library.hpp"
#include "engine/platform/platform.hpp"
#include "game/audio/game_clips.hpp"

namespace cc::test {

std::shared_ptr<const ClipLibrary> sharedGameClips() {
  // Built on the first call; later engines share it through the pointer.
  static const auto clips = std::make_shared<const ClipLibrary>(gameClips(ClipLibrary::Synthesis::Lazy));
  return clips;
}

std::unique_ptr<Engine> makeGameEngine(GameSetup setup) {
  // Gaps are filled before the moves below hand the setup on. An SDK given by the test wins over
  // scriptedAds.
  if (!setup.modules.adSdk && setup.scriptedAds) setup.modules.adSdk = std::make_unique<ScriptedAdSdk>();
  if (!setup.game.clips) setup.game.clips = sharedGameClips();
  auto engine = createGameEngine(std::move(setup.engine), std::move(setup.modules), std::move(setup.game));
  engine->platform().setLaunchUrls(false);
  return engine;
}

GameFixture::GameFixture(GameSetup setup) {
  resetGameStatics();
  engine = makeGameEngine(std::move(setup));
}

GameFixture::~GameFixture() {
  // The engine goes first, so what its teardown leaves in the statics is wiped as well.
  engine.reset();
  resetGameStatics();
}

ScriptedAdSdk* GameFixture::scriptedSdk() {
  auto* ads = engine->service<AdsService>();
  return ads ? dynamic_cast<ScriptedAdSdk*>(&ads->sdk()) : nullptr;
}

void GameFixture::frames(int n, float dt) {
  for (int i = 0; i < n; ++i) engine->frame(dt);
}

}  // namespace cc::test
