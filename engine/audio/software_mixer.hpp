#pragma once
// Mixes voices into float frames: resampling for pitch (linear interpolation), looping, and
// gain ramps across each block so volume changes do not click. Thread-safe: the sound
// card's thread calls render() while the game thread starts and changes voices.
#include <mutex>
#include <vector>

#include "engine/audio/audio_device.hpp"

namespace cc {

class SoftwareMixer {
 public:
  explicit SoftwareMixer(int outputRate);

  int outputRate() const { return rate_; }
  VoiceId start(std::shared_ptr<const AudioClip> clip, const VoiceParams& params);
  void set(VoiceId voice, const VoiceParams& params);
  void stop(VoiceId voice);
  bool active(VoiceId voice) const;
  double position(VoiceId voice) const;
  std::size_t voiceCount() const;

  // Overwrites out (frames x channels, interleaved) with the mix, clamped to -1..1.
  void render(float* out, int frames, int channels);

 private:
  struct Voice {
    VoiceId id;
    std::shared_ptr<const AudioClip> clip;
    VoiceParams params;
    double pos = 0;     // in clip frames
    float gain = 0;     // gain reached at the end of the last block
  };
  bool mix(Voice& v, float* out, int frames, int channels);

  int rate_;
  mutable std::mutex mutex_;
  std::vector<Voice> voices_;
  VoiceId next_ = 1;
};

}  // namespace cc
