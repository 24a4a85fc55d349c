#pragma once
// Sources and the global listener over one output device. A source plays one clip at a time;
// the listener's volume scales every source except those that ignore it, and pausing the
// listener holds every source except those that ignore the pause.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/audio/audio_device.hpp"
#include "engine/audio/clip_library.hpp"

namespace cc {

struct SourceSettings {
  std::string clip;
  float volume = 1;  // 0..1
  float pitch = 1;   // 0..3
  bool loop = false;
  bool mute = false;
  bool ignoreListenerVolume = false;
  bool ignoreListenerPause = false;
  bool operator==(const SourceSettings&) const = default;
};

class AudioSystem {
 public:
  using SourceId = std::uint32_t;
  using Log = std::function<void(std::string_view)>;

  AudioSystem(std::unique_ptr<AudioDevice> device, std::shared_ptr<const ClipLibrary> clips, Log errorLog = {});

  SourceId createSource();
  // Stops the source's sound.
  void destroySource(SourceId id);

  // From the start of the clip; false for an unknown clip name (one error line per name). A
  // clip still being made in the background starts once it is ready (the source counts as
  // playing meanwhile), so a frame never waits for synthesis.
  bool play(SourceId id, const SourceSettings& settings);
  void stop(SourceId id);
  void pause(SourceId id);
  void unPause(SourceId id);
  // Started and not yet ended, stopped or paused by itself. A listener pause holds the sound
  // but the source still counts as playing.
  bool isPlaying(SourceId id) const;
  bool isPaused(SourceId id) const;
  // Seconds into the clip being played.
  double time(SourceId id) const;
  // Takes new volume, pitch, loop and flags at once. A different clip name stops the sound
  // (the new clip plays at the next play()).
  void apply(SourceId id, const SourceSettings& settings);

  // Fire-and-forget sound, under the listener like any source.
  bool playOneShot(const std::string& clip, float volume = 1, bool ignoreListenerVolume = false);

  void setListenerVolume(float volume);
  float listenerVolume() const { return listenerVolume_; }
  void setListenerPaused(bool paused);
  bool listenerPaused() const { return listenerPaused_; }

  // Once a frame, with real seconds (sound runs in real time, whatever the time scale).
  void update(float realDt);

  AudioDevice& device() { return *device_; }
  const AudioDevice& device() const { return *device_; }
  const ClipLibrary& clips() const { return *clips_; }
  // Sounds already playing keep their clip.
  void setClips(std::shared_ptr<const ClipLibrary> clips) { if (clips) clips_ = std::move(clips); }
  std::size_t sourceCount() const { return sources_.size(); }

 private:
  struct Source {
    SourceSettings settings;
    VoiceId voice = 0;
    std::string playingClip;
    bool selfPaused = false;
    bool waiting = false;  // for its clip to be made
  };
  struct Shot {
    VoiceId voice;
    float volume;
    bool ignoreListenerVolume;
  };
  struct WaitingShot {
    std::string clip;
    float volume;
    bool ignoreListenerVolume;
  };
  VoiceParams paramsFor(const Source& s) const;
  void unknownClip(const std::string& name);
  void push(Source& s);
  void startVoice(Source& s);
  bool startShot(const std::string& clip, float volume, bool ignoreListenerVolume);
  Source* find(SourceId id);
  const Source* find(SourceId id) const;

  std::unique_ptr<AudioDevice> device_;
  std::shared_ptr<const ClipLibrary> clips_;
  Log log_;
  std::unordered_set<std::string> reported_;  // unknown clip names, told once each
  std::unordered_map<SourceId, Source> sources_;
  std::vector<Shot> shots_;
  std::vector<WaitingShot> waitingShots_;
  SourceId next_ = 1;
  float listenerVolume_ = 1;
  bool listenerPaused_ = false;
};

}  // namespace cc
