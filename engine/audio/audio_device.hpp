#pragma once
// The sound output behind the audio system: an SDL_mixer backend for the game and a null
// backend for headless runs and tests. A voice is one playing instance of a clip.
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/audio/audio_clip.hpp"

namespace cc {

using VoiceId = std::uint32_t;  // 0 = no voice

struct VoiceParams {
  float gain = 1;    // final linear gain (source volume times listener volume)
  float pitch = 1;   // playback rate, 1 = as recorded
  bool loop = false;
  bool paused = false;
};

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  virtual std::string_view name() const = 0;
  // Starts the clip from its beginning.
  virtual VoiceId start(std::shared_ptr<const AudioClip> clip, const VoiceParams& params) = 0;
  virtual void set(VoiceId voice, const VoiceParams& params) = 0;
  virtual void stop(VoiceId voice) = 0;
  // Until the voice is stopped or reaches its end (paused voices are still active).
  virtual bool active(VoiceId voice) const = 0;
  // Seconds into the clip.
  virtual double position(VoiceId voice) const = 0;
  // Called once a frame with real (unscaled) seconds.
  virtual void update(float realDt) = 0;
};

}  // namespace cc
