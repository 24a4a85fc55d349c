#pragma once
// A sound on a scene object: one clip (by name from the clip library) with its volume, pitch and
// loop. It plays when enabled if playOnAwake is set and stops when disabled or destroyed.
#include <string>

#include "engine/audio/audio_system.hpp"
#include "engine/core/component.hpp"

namespace cc {

class AudioService;

class AudioSource : public Component {
 public:
  std::string clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool playOnAwake = true;
  bool mute = false;
  bool ignoreListenerVolume = false;
  bool ignoreListenerPause = false;

  // From the start; does nothing while the source is disabled or its object inactive.
  void play();
  void stop();
  void pause();
  void unPause();
  bool isPlaying() const;
  bool isPaused() const;
  float time() const;
  // Another clip over this source's sound, at the source's volume times `volumeScale`.
  void playOneShot(const std::string& clipName, float volumeScale = 1);
  void playOneShot(std::string clipName) { playOneShot(clipName, 1.0f); }

  SourceSettings settings() const;
  // Error text for scene data: a clip name the library does not have.
  std::string check() const;
  // Pushes the fields to the sound; the service calls it once a frame.
  void sync();

  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  AudioService* service() const;
  AudioSystem::SourceId id_ = 0;
};

}  // namespace cc
