/*
 * Gives the wall an AudioSource at start with play-on-awake turned off, so it stays silent until
 * wallDetector's breakHurdle plays it through wallBreakSound.
 */
#include "game/modes/climb/sound_for_wall_break.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/registry.hpp"

namespace cc {

void soundForWallBreak::start() {
  object().addComponent<AudioSource>();
  wallBreakSound = object().getComponent<AudioSource>();
  if (AudioSource* a = wallBreakSound.get()) a->playOnAwake = false;
}

void soundForWallBreak::registerType(Registry& reg) {
  reg.add<soundForWallBreak>("soundForWallBreak").readOnly("wallBreakSound", [](const soundForWallBreak& s) { return s.wallBreakSound; });
}

}  // namespace cc
