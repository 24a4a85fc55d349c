/*
 * Describes AudioSource to the type registry in one chained call, so that code holding only
 * strings can reach its fields, play state and methods, and run its own check.
 */
#include "engine/audio/audio_types.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/registry.hpp"

namespace cc {

void registerAudioTypes(Registry& reg) {
  // In this chain the cast on playOneShot names the signature that takes a std::string, which is
  // what selects one function when a member name is overloaded.
  reg.add<AudioSource>("AudioSource")
      .field("clip", &AudioSource::clip)
      .field("volume", &AudioSource::volume)
      .field("pitch", &AudioSource::pitch)
      .field("loop", &AudioSource::loop)
      .field("playOnAwake", &AudioSource::playOnAwake)
      .field("mute", &AudioSource::mute)
      .field("ignoreListenerVolume", &AudioSource::ignoreListenerVolume)
      .field("ignoreListenerPause", &AudioSource::ignoreListenerPause)
      .readOnly("isPlaying", &AudioSource::isPlaying)
      .readOnly("time", &AudioSource::time)
      .method("play", &AudioSource::play)
      .method("stop", &AudioSource::stop)
      .method("pause", &AudioSource::pause)
      .method("unPause", &AudioSource::unPause)
      .method("playOneShot", static_cast<void (AudioSource::*)(std::string)>(&AudioSource::playOneShot))
      .validate([](const AudioSource& s) { return s.check(); });
}

}  // namespace cc
