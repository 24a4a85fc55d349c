// Sound costs: synthesising every clip of the game at start, mixing one output block with many
// pitched voices (the sound card asks for one every 23 ms), and the per-frame push of source
// fields to the sound.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/audio/audio_service.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_types.hpp"
#include "engine/audio/clip_library.hpp"
#include "engine/audio/null_audio_device.hpp"
#include "engine/audio/software_mixer.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "game/audio/game_clips.hpp"

namespace {

void BM_AudioSynthesiseBuiltinClips(benchmark::State& state) {
  for (auto _ : state) {
    auto lib = cc::gameClips(cc::ClipLibrary::Synthesis::Eager);
    benchmark::DoNotOptimize(lib.size());
  }
}
BENCHMARK(BM_AudioSynthesiseBuiltinClips)->Unit(benchmark::kMillisecond)->Iterations(3);

// 1024 stereo frames with state.range(0) looping voices at varied pitch (engine hums, sirens,
// music).
void BM_AudioMixBlock(benchmark::State& state) {
  static const auto lib = cc::gameClips(cc::ClipLibrary::Synthesis::Lazy);
  const char* names[] = {cc::clips::EngineHum, cc::clips::PoliceSiren, cc::clips::DrivingMusic};
  cc::SoftwareMixer mixer(44100);
  for (int i = 0; i < state.range(0); ++i) {
    mixer.start(lib.find(names[i % 3]), {0.2f, 0.6f + 0.05f * static_cast<float>(i % 20), true, false});
  }
  std::vector<float> out(2048);
  for (auto _ : state) {
    mixer.render(out.data(), 1024, 2);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(state.iterations() * 1024);
}
BENCHMARK(BM_AudioMixBlock)->Arg(8)->Arg(32)->Unit(benchmark::kMicrosecond);

// One frame's field push for 500 live sources (nothing changed, and every volume changed).
void BM_AudioSyncSources(benchmark::State& state) {
  cc::Engine engine;
  cc::registerAudioTypes(engine.registry());
  auto lib = std::make_shared<cc::ClipLibrary>();
  lib->add(cc::AudioClip{"loop", 1000, 1, std::vector<float>(1000, 0.1f), true});
  auto& audio = engine.addService(std::make_unique<cc::AudioService>(engine, std::make_unique<cc::NullAudioDevice>(), lib));
  std::vector<cc::AudioSource*> sources;
  for (int i = 0; i < 500; ++i) {
    auto& o = engine.scene().createObject("s");
    o.setActive(false);
    auto& s = o.addComponent<cc::AudioSource>();
    s.clip = "loop";
    s.loop = true;
    o.setActive(true);
    sources.push_back(&s);
  }
  const bool changing = state.range(0) != 0;
  float v = 0;
  for (auto _ : state) {
    if (changing) {
      v = v > 0.5f ? 0.1f : v + 0.01f;
      for (auto* s : sources) s->volume = v;
    }
    audio.update(0);
  }
  state.SetItemsProcessed(state.iterations() * 500);
}
BENCHMARK(BM_AudioSyncSources)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
