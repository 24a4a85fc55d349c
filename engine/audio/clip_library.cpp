#include "engine/audio/clip_library.hpp"

#include <algorithm>
#include <future>

#include "engine/audio/music_synth.hpp"
#include "engine/audio/sfx_synth.hpp"

namespace cc {

namespace {

using Maker = AudioClip (*)();
struct Builtin {
  const char* name;
  Maker make;
};
constexpr Builtin kBuiltins[] = {
    {clips::EngineHum, sfx::engineHum},         {clips::PoliceSiren, sfx::policeSiren},
    {clips::Horn, sfx::horn},                   {clips::ButtonClick, sfx::buttonClick},
    {clips::CoinPickup, sfx::coinPickup},       {clips::CheckpointChime, sfx::checkpointChime},
    {clips::WinJingle, sfx::winJingle},         {clips::FailJingle, sfx::failJingle},
    {clips::Splash, sfx::splash},               {clips::Crash, sfx::crash},
    {clips::Cheer, sfx::cheer},                 {clips::MenuMusic, music::menuLoop},
    {clips::DrivingMusic, music::drivingLoop},
};

}  // namespace

ClipLibrary ClipLibrary::builtin(Synthesis mode) {
  ClipLibrary lib;
  if (mode == Synthesis::Lazy) {
    for (const Builtin& b : kBuiltins) lib.addGenerator(b.name, b.make);
    return lib;
  }
  if (mode == Synthesis::Background) {
    // The music loops on their own threads, the effects one after another on a third.
    auto effects = std::make_shared<std::vector<std::promise<AudioClip>>>();
    std::vector<std::function<AudioClip()>> makers;
    for (const Builtin& b : kBuiltins) {
      Entry e;
      if (b.make == music::menuLoop || b.make == music::drivingLoop) {
        e.pending = std::async(std::launch::async, b.make).share();
      } else {
        effects->emplace_back();
        e.pending = effects->back().get_future().share();
        makers.push_back(b.make);
      }
      lib.clips_[b.name] = std::move(e);
    }
    // Held by the library: its end waits for the work instead of leaving a thread running.
    lib.worker_ = std::make_shared<std::future<void>>(std::async(std::launch::async, [effects, makers = std::move(makers)] {
      for (std::size_t i = 0; i < makers.size(); ++i) (*effects)[i].set_value(makers[i]());
    }));
    return lib;
  }
  // The two music loops are most of the work: make them beside the effects.
  auto menu = std::async(std::launch::async, music::menuLoop);
  auto drive = std::async(std::launch::async, music::drivingLoop);
  for (const Builtin& b : kBuiltins) {
    if (b.make != music::menuLoop && b.make != music::drivingLoop) lib.add(b.make());
  }
  lib.add(menu.get());
  lib.add(drive.get());
  return lib;
}

void ClipLibrary::add(AudioClip clip) {
  std::string name = clip.name;
  clips_[name] = Entry{std::make_shared<const AudioClip>(std::move(clip)), {}, {}};
}

void ClipLibrary::addGenerator(std::string name, std::function<AudioClip()> make) {
  clips_[std::move(name)] = Entry{nullptr, std::move(make), {}};
}

std::shared_ptr<const AudioClip> ClipLibrary::find(const std::string& name) const {
  auto it = clips_.find(name);
  if (it == clips_.end()) return nullptr;
  const Entry& e = it->second;
  if (!e.clip && e.pending.valid()) {
    AudioClip c = e.pending.get();
    c.name = name;
    e.clip = std::make_shared<const AudioClip>(std::move(c));
    e.pending = {};
  }
  if (!e.clip && e.make) {
    AudioClip c = e.make();
    c.name = name;
    e.clip = std::make_shared<const AudioClip>(std::move(c));
  }
  return e.clip;
}

std::vector<std::string> ClipLibrary::names() const {
  std::vector<std::string> out;
  out.reserve(clips_.size());
  for (const auto& [name, clip] : clips_) out.push_back(name);
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace cc
