#pragma once
// The two music loops (chords, bass and drums), synthesised in stereo. Note tails wrap round
// the loop point, so each loop repeats without a seam.
#include "engine/audio/audio_clip.hpp"

namespace cc::music {

AudioClip menuLoop();     // 96 bpm, 4 bars, 10 s
AudioClip drivingLoop();  // 120 bpm, 8 bars, 16 s

}  // namespace cc::music
