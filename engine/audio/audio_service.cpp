#include "engine/audio/audio_service.hpp"

#include <algorithm>

#include "engine/audio/audio_source.hpp"
#include "engine/core/engine.hpp"

namespace cc {

AudioService::AudioService(Engine& engine, std::unique_ptr<AudioDevice> device, std::shared_ptr<const ClipLibrary> clips)
    : engine_(engine),
      system_(std::move(device), std::move(clips), [&engine](std::string_view line) { engine.log().error(line, "audio"); }) {}

std::unique_ptr<AudioService> AudioService::create(Engine& engine) {
  const bool headless = engine.options().headless;
  auto log = [&engine](std::string_view line) { engine.log().error(line, "audio"); };
  auto device = openAudioDevice(headless ? AudioBackend::Null : AudioBackend::Auto, log);
  return std::make_unique<AudioService>(engine, std::move(device), std::make_shared<const ClipLibrary>());
}

void AudioService::attach(AudioSource& source) {
  if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end()) sources_.push_back(&source);
}

void AudioService::detach(AudioSource& source) { std::erase(sources_, &source); }

void AudioService::beginFrame(float realDt) {
  // Play heads advance by the real time since the last frame, before behaviours look at them.
  system_.update(realDt);
}

void AudioService::update(float) {
  // Fields written this frame (by code, scene data or automation) reach the sound.
  for (AudioSource* s : sources_) s->sync();
}

}  // namespace cc
