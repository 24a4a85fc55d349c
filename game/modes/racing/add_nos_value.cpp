/*
 * Checks the tag of the touching object's root, restarts the shared collect sound and switches the
 * pickup off, even when the sound is missing and an error is logged.
 */
#include "game/modes/racing/add_nos_value.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"

namespace cc {

void AddNosValue::onTriggerEnter(const Contact& contact) {
  Object* root = contact.other ? contact.other->root() : nullptr;
  if (!root || !root->compareTag("Player")) return;
  Object* sound = engine().findByName("CollectSound", true);
  if (AudioSource* s = sound ? sound->getComponent<AudioSource>() : nullptr) {
    // Stopped first because pickups share this source.
    s->stop();
    s->play();
  } else {
    engine().log().error("AddNosValue: the scene has no object \"CollectSound\" with an AudioSource", "racing");
  }
  object().setActive(false);
}

}  // namespace cc
