/*
 * Hands the caller sole ownership of a sound device that is never null, since the silent one
 * stands in when the mixer fails.
 */
#include "engine/audio/audio_backend.hpp"

#include <string>

#include "engine/audio/null_audio_device.hpp"
#include "engine/audio/sdl_mixer_audio_device.hpp"

namespace cc {

std::unique_ptr<AudioDevice> openAudioDevice(AudioBackend backend,
                                             const std::function<void(std::string_view)>& log) {
  if (backend == AudioBackend::Null) return std::make_unique<NullAudioDevice>();
  std::string error;
  if (auto dev = SdlMixerAudioDevice::open(error)) return dev;
  // An empty std::function throws when called, hence the test.
  if (log) log("no sound: " + error + "; playing silently");
  return std::make_unique<NullAudioDevice>();
}

}  // namespace cc
