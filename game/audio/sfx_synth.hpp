#pragma once
// The game's sound effects, synthesised (no audio files ship with the game).
#include "engine/audio/audio_clip.hpp"

namespace cc::sfx {

AudioClip engineHum();     // loop; play with pitch following the rpm
AudioClip policeSiren();   // loop; two-tone wail
AudioClip horn();
AudioClip buttonClick();
AudioClip coinPickup();
AudioClip checkpointChime();
AudioClip winJingle();
AudioClip failJingle();
AudioClip splash();
AudioClip crash();
AudioClip cheer();

}  // namespace cc::sfx
