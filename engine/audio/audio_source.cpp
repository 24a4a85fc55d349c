/*
 * Ties a scene component to a playback slot in the audio system, held by id. Enabling creates the
 * slot on first use and attaches the component, so that the service syncs its public fields;
 * disabling stops the sound but keeps the slot, and destruction gives it back. Playback calls made
 * without a service do nothing, and queries then report idle values.
 */
#include "engine/audio/audio_source.hpp"

#include "engine/audio/audio_service.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"

namespace cc {

AudioService* AudioSource::service() const { return engine().service<AudioService>(); }

SourceSettings AudioSource::settings() const {
  // Filled by position: the order must match the members of SourceSettings, and swapped flags
  // would still compile.
  return {clip, volume, pitch, loop, mute, ignoreListenerVolume, ignoreListenerPause};
}

std::string AudioSource::check() const {
  AudioService* svc = service();
  if (clip.empty() || !svc || svc->clips().contains(clip)) return {};
  return "clip: no clip named \"" + clip + "\"";
}

void AudioSource::onEnable() {
  AudioService* svc = service();
  if (!svc) return;
  if (!id_) id_ = svc->system().createSource();
  svc->attach(*this);
  if (playOnAwake && !clip.empty()) play();
}

void AudioSource::onDisable() {
  if (AudioService* svc = service()) {
    svc->system().stop(id_);
    svc->detach(*this);
  }
}

void AudioSource::onDestroy() {
  if (AudioService* svc = service()) {
    // The service keeps raw pointers, so the component has to leave its list before it goes away.
    svc->detach(*this);
    if (id_) svc->system().destroySource(id_);
  }
  id_ = 0;
}

void AudioSource::play() {
  AudioService* svc = service();
  if (!svc || !id_ || !isActiveAndEnabled()) return;
  svc->system().play(id_, settings());
}

void AudioSource::stop() {
  if (AudioService* svc = service(); svc && id_) svc->system().stop(id_);
}

void AudioSource::pause() {
  if (AudioService* svc = service(); svc && id_) svc->system().pause(id_);
}

void AudioSource::unPause() {
  if (AudioService* svc = service(); svc && id_) svc->system().unPause(id_);
}

bool AudioSource::isPlaying() const {
  AudioService* svc = service();
  return svc && id_ && svc->system().isPlaying(id_);
}

bool AudioSource::isPaused() const {
  AudioService* svc = service();
  return svc && id_ && svc->system().isPaused(id_);
}

float AudioSource::time() const {
  AudioService* svc = service();
  return svc && id_ ? static_cast<float>(svc->system().time(id_)) : 0.0f;
}

void AudioSource::playOneShot(const std::string& clipName, float volumeScale) {
  AudioService* svc = service();
  if (!svc || !isActiveAndEnabled()) return;
  // The product is clamped only in the system: volume 0.5 with a scale of 3 gives 1.5 and plays at
  // 1, before the listener's share.
  svc->system().playOneShot(clipName, volume * volumeScale, ignoreListenerVolume);
}

void AudioSource::sync() {
  if (AudioService* svc = service(); svc && id_) svc->system().apply(id_, settings());
}

}  // namespace cc
