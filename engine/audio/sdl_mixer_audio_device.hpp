#pragma once
// Sound through SDL_mixer: opens the device with Mix_OpenAudio and feeds our own mixer through
// the music hook (SDL_mixer has no per-channel pitch, which the engine hum needs).
#include <memory>
#include <string>

#include "engine/audio/audio_device.hpp"
#include "engine/audio/software_mixer.hpp"

namespace cc {

class SdlMixerAudioDevice : public AudioDevice {
 public:
  // Null with the reason in `error` when no device can be opened (or SDL_mixer is already in
  // use by another device in this process).
  static std::unique_ptr<SdlMixerAudioDevice> open(std::string& error);
  ~SdlMixerAudioDevice() override;
  SdlMixerAudioDevice(const SdlMixerAudioDevice&) = delete;
  SdlMixerAudioDevice& operator=(const SdlMixerAudioDevice&) = delete;

  std::string_view name() const override { return "sdl_mixer"; }
  VoiceId start(std::shared_ptr<const AudioClip> clip, const VoiceParams& params) override;
  void set(VoiceId voice, const VoiceParams& params) override;
  void stop(VoiceId voice) override;
  bool active(VoiceId voice) const override;
  double position(VoiceId voice) const override;
  void update(float) override {}

  int outputRate() const { return mixer_.outputRate(); }
  int outputChannels() const { return channels_; }

 private:
  SdlMixerAudioDevice(int rate, int channels, unsigned format);
  static void hook(void* self, unsigned char* stream, int len);

  SoftwareMixer mixer_;
  int channels_;
  unsigned format_;
  std::unique_ptr<float[]> scratch_;
  int scratchFrames_ = 0;
};

}  // namespace cc
