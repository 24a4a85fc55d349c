/*
 * Plays voices through SDL_mixer by filling its music stream from a SoftwareMixer. The game-side
 * calls forward to that mixer, while SDL's audio thread enters through hook, which renders float
 * blocks into a scratch buffer and converts them to the device's format. open acquires the
 * subsystem, the device and the hook in that order, and the destructor releases them in reverse.
 */
#include "engine/audio/sdl_mixer_audio_device.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace cc {

std::unique_ptr<SdlMixerAudioDevice> SdlMixerAudioDevice::open(std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = std::string("cannot start SDL audio: ") + SDL_GetError();
    return nullptr;
  }
  int rate = 0, channels = 0;
  Uint16 format = 0;
  // A non-zero result means the mixer has already been opened in this process. Only the subsystem
  // reference taken above is given back, leaving the other user's device open.
  if (Mix_QuerySpec(&rate, &format, &channels) != 0) {
    // One mixer per process: the music hook would be shared.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    error = "sound output is already in use";
    return nullptr;
  }
  if (Mix_OpenAudio(44100, AUDIO_F32SYS, 2, 1024) != 0) {
    error = std::string("cannot open sound output: ") + Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  // The device may settle on values other than those requested, so the real ones are read back.
  // The mixer resamples to this rate and hook writes this format.
  Mix_QuerySpec(&rate, &format, &channels);
  if ((format != AUDIO_F32SYS && format != AUDIO_S16SYS) || channels < 1) {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    error = "sound output has an unsupported sample format";
    return nullptr;
  }
  std::unique_ptr<SdlMixerAudioDevice> dev(new SdlMixerAudioDevice(rate, channels, format));
  // Registered last because the audio thread may call hook at once, and it needs a fully built
  // object behind the raw pointer.
  Mix_HookMusic(&SdlMixerAudioDevice::hook, dev.get());
  return dev;
}

SdlMixerAudioDevice::SdlMixerAudioDevice(int rate, int channels, unsigned format)
    : mixer_(rate), channels_(channels), format_(format) {
  // The hook can ask for any block size; keep room for a large one up front.
  scratchFrames_ = 8192;
  scratch_ = std::make_unique<float[]>(static_cast<size_t>(scratchFrames_) * static_cast<size_t>(std::max(2, channels)));
}

SdlMixerAudioDevice::~SdlMixerAudioDevice() {
  Mix_HookMusic(nullptr, nullptr);  // waits for a running callback to return
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlMixerAudioDevice::hook(void* self, unsigned char* stream, int len) {
  auto* dev = static_cast<SdlMixerAudioDevice*>(self);
  const int sampleBytes = dev->format_ == AUDIO_F32SYS ? 4 : 2;
  const int frameBytes = sampleBytes * dev->channels_;
  int frames = len / frameBytes;
  // Our mix is stereo (or mono); extra output channels stay silent.
  const int mixChannels = std::min(dev->channels_, 2);
  unsigned char* dst = stream;
  while (frames > 0) {
    // Requests larger than the scratch buffer are rendered in pieces: 20000 frames become 8192,
    // 8192 and 3616.
    int n = std::min(frames, dev->scratchFrames_);
    float* mix = dev->scratch_.get();
    dev->mixer_.render(mix, n, mixChannels);
    for (int f = 0; f < n; ++f) {
      for (int c = 0; c < dev->channels_; ++c) {
        float v = c < mixChannels ? mix[f * mixChannels + c] : 0.0f;
        if (sampleBytes == 4) {
          SDL_memcpy(dst, &v, 4);
        } else {
          // render clamps to -1..1, so the scaled value stays within -32767..32767 and fits 16
          // bits.
          auto s = static_cast<Sint16>(std::lround(v * 32767.0f));
          SDL_memcpy(dst, &s, 2);
        }
        dst += sampleBytes;
      }
    }
    frames -= n;
  }
}

VoiceId SdlMixerAudioDevice::start(std::shared_ptr<const AudioClip> clip, const VoiceParams& params) {
  return mixer_.start(std::move(clip), params);
}
void SdlMixerAudioDevice::set(VoiceId voice, const VoiceParams& params) { mixer_.set(voice, params); }
void SdlMixerAudioDevice::stop(VoiceId voice) { mixer_.stop(voice); }
bool SdlMixerAudioDevice::active(VoiceId voice) const { return mixer_.active(voice); }
double SdlMixerAudioDevice::position(VoiceId voice) const { return mixer_.position(voice); }

}  // namespace cc
