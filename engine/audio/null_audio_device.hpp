#pragma once
// Silent backend: keeps each voice's play head on a clock advanced by update(), so is-playing
// and loops behave as with a real device, and records every start for tests and automation.
#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_device.hpp"

namespace cc {

class NullAudioDevice : public AudioDevice {
 public:
  struct Voice {
    std::shared_ptr<const AudioClip> clip;
    VoiceParams params;
    double position = 0;  // seconds into the clip
  };
  struct Start {
    VoiceId voice;
    std::string clip;
    VoiceParams params;
  };

  std::string_view name() const override { return "null"; }
  VoiceId start(std::shared_ptr<const AudioClip> clip, const VoiceParams& params) override;
  void set(VoiceId voice, const VoiceParams& params) override;
  void stop(VoiceId voice) override;
  bool active(VoiceId voice) const override;
  double position(VoiceId voice) const override;
  void update(float realDt) override;

  const Voice* voice(VoiceId id) const;
  const std::vector<Start>& starts() const { return starts_; }
  std::size_t activeCount() const { return voices_.size(); }

 private:
  std::map<VoiceId, Voice> voices_;
  std::vector<Start> starts_;
  VoiceId next_ = 1;
};

}  // namespace cc
