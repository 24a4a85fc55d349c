#include "engine/audio/clip_library.hpp"

#include <algorithm>
#include <future>

namespace cc {

ClipLibrary ClipLibrary::fromMakers(std::span<const Maker> makers, Synthesis mode) {
  ClipLibrary lib;
  if (mode == Synthesis::Lazy) {
    for (const Maker& m : makers) lib.addGenerator(m.name, m.make);
    return lib;
  }
  std::vector<std::future<AudioClip>> slow;
  for (const Maker& m : makers)
    if (m.parallel) slow.push_back(std::async(std::launch::async, m.make));
  for (const Maker& m : makers) {
    if (!m.parallel) {
      AudioClip c = m.make();
      c.name = m.name;
      lib.add(std::move(c));
    }
  }
  std::size_t i = 0;
  for (const Maker& m : makers) {
    if (!m.parallel) continue;
    AudioClip c = slow[i++].get();
    c.name = m.name;
    lib.add(std::move(c));
  }
  return lib;
}

void ClipLibrary::add(AudioClip clip) {
  std::string name = clip.name;
  clips_[name] = Entry{std::make_shared<const AudioClip>(std::move(clip)), {}};
}

void ClipLibrary::addGenerator(std::string name, std::function<AudioClip()> make) {
  clips_[std::move(name)] = Entry{nullptr, std::move(make)};
}

std::shared_ptr<const AudioClip> ClipLibrary::find(const std::string& name) const {
  auto it = clips_.find(name);
  if (it == clips_.end()) return nullptr;
  const Entry& e = it->second;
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
