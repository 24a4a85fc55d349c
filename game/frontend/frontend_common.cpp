/*
 * Gives the screens shared access to sound, scene and balance state that the engine holds. The
 * helpers keep no state of their own, and the listener ones do nothing when there is no
 * AudioService.
 */
#include "game/frontend/frontend_common.hpp"

#include "engine/audio/audio_service.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/scene_manager.hpp"
#include "game/core/game_constants.hpp"
#include "game/frontend/bg_sound_controller.hpp"

namespace cc::frontend {

// The range is checked first because sceneNumber indexes sceneList(). The scene is then really
// read, and the message from read() is the answer; with no source to read from, the result is
// empty too.
std::string missingScene(Engine& engine, int sceneNumber) {
  SceneManager& scenes = engine.scenes();
  if (sceneNumber < 0 || sceneNumber >= scenes.sceneCount()) return "there is no scene " + std::to_string(sceneNumber);
  std::string text;
  return scenes.source() ? scenes.source()->read(scenes.sceneList()[static_cast<std::size_t>(sceneNumber)], text) : "";
}

void buttonSound(Engine& engine) {
  if (gameConstants::playBgSound) gameConstants::playBtnSound(engine);
}

// destroyLater() can leave a doomed copy findable, so a controller other than the kept one is
// swapped for the kept object, provided that is also named "bgSound". A missing object or
// AudioSource is logged and gives null.
AudioSource* musicSource(Engine& engine) {
  Object* o = engine.findByName("bgSound", true);
  if (o) {
    auto* ctl = o->getComponent<BgSoundController>();
    BgSoundController* kept = BgSoundController::Instance();
    if (ctl && kept && ctl != kept && kept->object().name() == "bgSound") o = &kept->object();
  }
  if (!o) {
    engine.log().error("frontend: the scene has no object \"bgSound\"", "frontend");
    return nullptr;
  }
  auto* s = o->getComponent<AudioSource>();
  if (!s) engine.log().error("frontend: \"bgSound\" has no AudioSource", "frontend");
  return s;
}

void setListenerVolume(Engine& engine, float volume) {
  if (auto* a = engine.service<AudioService>()) a->setListenerVolume(volume);
}

void unPauseListener(Engine& engine) {
  if (auto* a = engine.service<AudioService>()) a->setPaused(false);
}

std::string coinsTextValue(Engine& engine) { return std::to_string(gameConstants::getMoney(engine)); }

}  // namespace cc::frontend
