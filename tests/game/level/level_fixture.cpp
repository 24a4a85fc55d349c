/*
 * Builds a game engine with short audio clips, finds the sample scene's number and gives level
 * tests shortcuts for loading it, running frames and reading its state. openLevel() stores the
 * level and then reopen() loads the scene, since set-up takes the level from the store. The game's
 * static state is reset before the engine is built and again after it is destroyed, so tests do
 * not inherit each other's values.
 */
#include "tests/game/level/level_fixture.hpp"

#include "engine/ads/ads_service.hpp"
#include "engine/audio/audio_service.hpp"
#include "engine/audio/clip_library.hpp"
#include "engine/audio/null_audio_device.hpp"
#include "engine/ui/text.hpp"
#include "game/audio/game_clips.hpp"
#include "game/game_types.hpp"
#include "tests/support/game_fixture.hpp"
#include "tests/support/required.hpp"

namespace cc::test {

LevelFixture::LevelFixture() {
  resetGameStatics();
  GameSetup setup;
  // Short stand-ins for the clips the level plays: synthesising the real music per test is slow.
  auto clips = std::make_shared<ClipLibrary>();
  for (const char* name : {clips::EngineHum, clips::PoliceSiren, clips::Horn, clips::ButtonClick, clips::CoinPickup,
                           clips::CheckpointChime, clips::WinJingle, clips::FailJingle, clips::Splash, clips::Crash,
                           clips::Cheer, clips::MenuMusic, clips::DrivingMusic}) {
    clips->add(AudioClip{name, 1000, 1, std::vector<float>(200, 0.1f), false});
  }
  setup.game.clips = clips;
  engine = makeGameEngine(std::move(setup));
  sceneNumber = engine->scenes().indexOf("samples/driving_min");
}

LevelFixture::~LevelFixture() {
  // The engine goes first, so anything its teardown still writes to the statics is wiped by the
  // reset that follows.
  engine.reset();
  resetGameStatics();
}

void LevelFixture::openLevel(int level) {
  store().setInt("currentLevel", level);
  // An unset entry reads as 0 and becomes 1; a value a test stored beforehand is kept.
  if (store().getInt("Level") == 0) store().setInt("Level", 1);
  reopen();
}

void LevelFixture::reopen() {
  // loadNow() returns an error text, empty on success. A failure leaves this function before the
  // frame runs, but the calling test carries on.
  ASSERT_EQ(engine->scenes().loadNow(sceneNumber), "");
  frames(1);
}

void LevelFixture::frames(int n, float dt) {
  for (int i = 0; i < n; ++i) engine->frame(dt);
}

// Adding 0.5 rounds to the nearest frame, so a quotient that falls just under 288 for 4.8 s is not
// cut to 287.
void LevelFixture::seconds(float s, float dt) { frames(static_cast<int>(s / dt + 0.5f), dt); }

gameControler& LevelFixture::gc() { return required(gameControler::Instance.get(), "level controller"); }

Object& LevelFixture::at(const std::string& path) { return required(engine->find(path), "object " + path); }

bool LevelFixture::active(const std::string& path) { return at(path).activeSelf(); }

std::string LevelFixture::text(const std::string& path) {
  Text* t = at(path).getComponent<Text>();
  return t ? t->text : "<no text>";
}

int LevelFixture::popUpShown() const {
  int shown = -1;
  gameControler* g = gameControler::Instance.get();
  for (int i = 0; g && i < 9; ++i) {
    // The first pop-up found stores its number and any further one turns the result into -2, where
    // it stays. With 2 and 5 shown, the value goes from -1 to 2 to -2.
    if (g->popUpActive(static_cast<PopUp>(i))) shown = shown == -1 ? i : -2;
  }
  return shown;
}

std::size_t LevelFixture::starts(const std::string& clip) {
  // Counts what the null device has recorded so far, so tests compare against an earlier count.
  // With another kind of device the result is 0.
  auto* dev = dynamic_cast<NullAudioDevice*>(&engine->service<AudioService>()->system().device());
  if (!dev) return 0;
  std::size_t n = 0;
  for (const auto& s : dev->starts()) n += s.clip == clip ? 1 : 0;
  return n;
}

ScriptedAdSdk& LevelFixture::sdk() { return *engine->service<AdsService>()->scripted(); }

std::size_t LevelFixture::adCalls(const std::string& name, const std::string& format) {
  std::size_t n = 0;
  // An empty format matches calls of every format.
  for (const auto& c : sdk().calls()) n += (c.call == name && (format.empty() || c.format == format)) ? 1 : 0;
  return n;
}

}  // namespace cc::test
