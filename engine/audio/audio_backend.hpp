#pragma once
// Chooses the sound output at start.
#include <functional>
#include <memory>
#include <string_view>

#include "engine/audio/audio_device.hpp"

namespace cc {

enum class AudioBackend { Auto, Null, SdlMixer };

// Auto and SdlMixer try SDL_mixer and fall back to the null backend, reporting why in one
// line through `log`; Null never touches the sound card.
std::unique_ptr<AudioDevice> openAudioDevice(AudioBackend backend,
                                             const std::function<void(std::string_view)>& log);

}  // namespace cc
