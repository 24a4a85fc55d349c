#pragma once
// The game's engine for tests, built the one way the executable builds it (createGameEngine:
// same modules, same service order), headless, with the scripted ad SDK and the game's sounds
// shared by every engine of the run. A test changes what it needs through GameSetup: leave a
// module out, hand in a backend, edit the scene list, give stand-in clips.
#include <memory>

#include "engine/ads/scripted_ad_sdk.hpp"
#include "engine/core/engine.hpp"
#include "engine/modules.hpp"
#include "game/game_types.hpp"

namespace cc::test {

struct GameSetup {
  EngineOptions engine;
  ModuleOptions modules;     // adSdk: a ScriptedAdSdk when none is given and scriptedAds is set
  GameOptions game;          // clips: sharedGameClips() when none are given
  bool scriptedAds = true;   // false: the desktop's simulated SDK, as the game outside automation
};

// The game's clips, each made on first use, once for the whole test run.
std::shared_ptr<const ClipLibrary> sharedGameClips();

// The engine alone (for fixtures that hold it themselves); launching addresses is off.
std::unique_ptr<Engine> makeGameEngine(GameSetup setup = {});

// Owns a game engine; the game's statics are reset before it is built and after it is gone.
class GameFixture {
 public:
  explicit GameFixture(GameSetup setup = {});
  virtual ~GameFixture();
  GameFixture(const GameFixture&) = delete;
  GameFixture& operator=(const GameFixture&) = delete;

  Store& store() { return engine->store(); }
  // The scripted SDK of the ads service (null when ads were left out or another SDK given).
  ScriptedAdSdk* scriptedSdk();
  void frames(int n, float dt = 1.0f / 60.0f);

  std::unique_ptr<Engine> engine;
};

}  // namespace cc::test
