#pragma once
// The engine's sound: the audio system with its device and clips, the global listener (volume
// and pause) and the AudioSource components that are live. Sound runs in real time: the time
// scale does not slow or hold it (the listener pause does).
#include <memory>
#include <vector>

#include "engine/audio/audio_backend.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/service.hpp"

namespace cc {

class Engine;
class AudioSource;

class AudioService : public Service {
 public:
  AudioService(Engine& engine, std::unique_ptr<AudioDevice> device, std::shared_ptr<const ClipLibrary> clips);
  // No clips yet (the game gives its own, setClips); the null backend when the engine is
  // headless, else SDL_mixer (falling back to silence with one log line).
  static std::unique_ptr<AudioService> create(Engine& engine);

  AudioSystem& system() { return system_; }
  const ClipLibrary& clips() const { return system_.clips(); }
  void setClips(std::shared_ptr<const ClipLibrary> clips) { system_.setClips(std::move(clips)); }
  std::string_view backendName() const { return system_.device().name(); }

  // The listener.
  void setListenerVolume(float volume) { system_.setListenerVolume(volume); }
  float listenerVolume() const { return system_.listenerVolume(); }
  void setPaused(bool paused) { system_.setListenerPaused(paused); }
  bool paused() const { return system_.listenerPaused(); }

  bool playOneShot(const std::string& clip, float volume = 1) { return system_.playOneShot(clip, volume); }

  // Sources join while enabled on an active object.
  void attach(AudioSource& source);
  void detach(AudioSource& source);
  const std::vector<AudioSource*>& sources() const { return sources_; }

  void beginFrame(float realDt) override;
  void update(float dt) override;

 private:
  Engine& engine_;
  AudioSystem system_;
  std::vector<AudioSource*> sources_;
};

}  // namespace cc
